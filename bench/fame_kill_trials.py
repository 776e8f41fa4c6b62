#!/usr/bin/env python3
"""Kills the headless runner with SIGKILL while it saves the hall of fame, again and again, and
checks that fame.txt is always one whole table: the old one or the new one, never a mix or a
part. Each trial plays a two-question game to the rating screen, sends the key that leads to the
hall of fame (which saves at once) and kills the runner after a random delay.

Usage: fame_kill_trials.py RUNNER [TRIALS [MAX_DELAY_MS]]"""
import os, random, shutil, signal, subprocess, sys, tempfile, time

RECORD = ["e2e4", "e7e5", "g1f35Nf3 Nc3 Bc4 d4", "Develops the knight", "b8c6",
          "f1b57Bb5 Bc4 Be2 d4", "The Spanish opening", "g8f6"]
OLD = [""] * 80
OLD[2], OLD[3] = "9", "02-02-1992"


def write_lines(path, lines):
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode())


def make_folder():
    folder = tempfile.mkdtemp(prefix="quorvellan-kill-")
    catalogue = []
    for g in range(1, 21):
        catalogue += ["game.txt", "%02d Alpha-Beta Town 1990  1-0" % g]
    for g in range(1, 21):
        catalogue += ["ogame.txt", "%02d Red-Blue Land 1956  1-0" % g]
    write_lines(os.path.join(folder, "rategame.txt"), catalogue)
    write_lines(os.path.join(folder, "game.txt"), RECORD)
    write_lines(os.path.join(folder, "ogame.txt"), RECORD)
    return folder


def snap(proc, folder, name):
    path = os.path.join(folder, name + ".txt")
    if os.path.exists(path):
        os.remove(path)
    proc.stdin.write("snap %s\n" % name)
    proc.stdin.flush()
    deadline = time.time() + 30
    while not os.path.exists(path):
        if time.time() > deadline:
            raise RuntimeError("no snapshot " + name)
        time.sleep(0.002)
    return open(path, encoding="utf-8").read().split("\n")


def answer(proc, folder, right):
    screen = snap(proc, folder, "question")
    for k in range(1, 5):
        if screen[2 * k - 1][7:].startswith("(%d) %s" % (k, right)):
            proc.stdin.write("key %d\n" % k)
            return
    raise RuntimeError("no choice " + right)


def trial(runner, folder, delay):
    write_lines(os.path.join(folder, "fame.txt"), OLD)
    proc = subprocess.Popen([runner, "-"], cwd=folder, stdin=subprocess.PIPE,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, text=True)
    for line in ["clock 10:00:00", "date 07-04-1998", "key n", "key 4", "key enter",
                 "key space", "key space", "key space"]:
        proc.stdin.write(line + "\n")
    answer(proc, folder, "Nf3")
    answer(proc, folder, "Bb5")
    proc.stdin.write("key n\n")  # past "YOU HAVE FINISHED! "
    snap(proc, folder, "rating")
    proc.stdin.write("key n\n")  # to the hall of fame, which saves
    proc.stdin.flush()
    time.sleep(delay)
    proc.send_signal(signal.SIGKILL)
    proc.wait()
    try:
        proc.stdin.close()
    except BrokenPipeError:
        pass
    data = open(os.path.join(folder, "fame.txt"), "rb").read()
    new = list(OLD)
    new[0], new[1] = " 12", "07-04-1998"
    if data == "".join(l + "\r\n" for l in OLD).encode():
        return "old"
    if data == "".join(l + "\r\n" for l in new).encode():
        return "new"
    return "broken"


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    runner = os.path.abspath(sys.argv[1])
    trials = int(sys.argv[2]) if len(sys.argv) > 2 else 500
    max_delay = float(sys.argv[3]) / 1000 if len(sys.argv) > 3 else 0.02
    folder = make_folder()
    counts = {"old": 0, "new": 0, "broken": 0}
    leftovers = 0
    random.seed(1)
    try:
        for _ in range(trials):
            counts[trial(runner, folder, random.uniform(0, max_delay))] += 1
            leftovers += os.path.exists(os.path.join(folder, "fame.txt.new"))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    whole = counts["old"] + counts["new"]
    print("%d trials: %d whole files (%d old table, %d new table), %d broken; "
          "a temporary left behind after %d" % (trials, whole, counts["old"], counts["new"],
                                                counts["broken"], leftovers))
    sys.exit(0 if counts["broken"] == 0 else 1)


if __name__ == "__main__":
    main()
