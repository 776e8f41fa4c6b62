#!/usr/bin/env python3
"""Plays every game of the catalogue in the headless runner, from the title screen to the
hall of fame, always choosing the right candidate, and checks the full score, the top band
and the new-best line. Usage: play_all.py [--any-count] RUNNER DATA_DIR [GAME_NUMBER...]
(--any-count: a catalogue of fewer than 40 games, as quiz makes them, is no failure)"""
import os, re, shutil, subprocess, sys, tempfile, time


def read_items(path):
    # The program's item reader: the text ends at a Ctrl-Z; items end at a comma, CR or a lone
    # LF (LF after CR is eaten with it); leading blanks skipped; quoted items run to the closing
    # quote and drop their LFs.
    data = open(path, 'rb').read().decode('latin-1').split('\x1a')[0]
    items, i, n = [], 0, len(data)
    while i < n:
        while i < n and data[i] in ' \t':
            i += 1
        text = ''
        if i < n and data[i] == '"':
            j = data.find('"', i + 1)
            j = n if j < 0 else j
            text = data[i + 1:j].replace('\n', '')
            i = j + 1
            while i < n and data[i] not in ',\r\n':
                i += 1
        else:
            while i < n and data[i] not in ',\r\n':
                text += data[i]
                i += 1
            text = text.rstrip(' ')
        if i < n and data[i] == '\r' and i + 1 < n and data[i + 1] == '\n':
            i += 1
        i += 1
        items.append(text)
    return items


def questions(record):
    lines = read_items(record)
    found = []
    for k, line in enumerate(lines):
        if len(line) >= 5 and line[4] in '123456789':
            found.append(dict(line=k + 1, points=int(line[4]), answer=line[5:9].rstrip(),
                              explanation=lines[k + 1]))
    return found


class Runner:
    def __init__(self, runner, folder):
        self.folder = folder
        self.count = 0
        self.proc = subprocess.Popen([runner, '-'], cwd=folder, stdin=subprocess.PIPE,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)

    def send(self, line):
        self.proc.stdin.write(line + '\n')
        self.proc.stdin.flush()

    def snap(self):
        # The runner asks for the line after a snap only once the snap is written, so the
        # second snap's file shows that the first is complete.
        self.count += 1
        name, probe = f'snap{self.count}', f'probe{self.count}'
        self.send(f'snap {name}')
        self.send(f'snap {probe}')
        probe_path = os.path.join(self.folder, probe + '.txt')
        deadline = time.time() + 30
        while not os.path.exists(probe_path):
            if self.proc.poll() is not None or time.time() > deadline:
                raise AssertionError(f'runner stopped before snapshot {name}: '
                                     + self.proc.stderr.read())
            time.sleep(0.005)
        text = open(os.path.join(self.folder, name + '.txt')).read().split('\n')
        return text + [''] * (25 - len(text))

    def finish(self):
        self.proc.stdin.close()
        return self.proc.wait(timeout=60)


def slot_of(screen, answer):
    for k in range(1, 5):
        m = re.match(r'^\s*\((\d)\) (.*)$', screen[2 * k - 1][:25])
        if m and int(m.group(1)) == k and m.group(2).rstrip() == answer:
            return k
    raise AssertionError(f'answer {answer!r} not among the choices:\n' + '\n'.join(screen[1:9]))


def expect(screen, row, text, what):
    if text not in screen[row - 1]:
        raise AssertionError(f'{what}: row {row} reads {screen[row - 1]!r}, expected {text!r}')


def play(runner, data, number, name):
    record = questions(os.path.join(data, name))
    with tempfile.TemporaryDirectory() as folder:
        for f in os.listdir(data):
            shutil.copy(os.path.join(data, f), folder)
        r = Runner(runner, folder)
        r.send('key n')       # title screen
        r.send('key 4')       # PLAY
        page_row = number if number <= 20 else number - 20
        if number > 20:
            r.send('key n')   # the Olympiad page
        for _ in range(page_row - 1):
            r.send('key down')
        r.send('key enter')
        for _ in range(record[0]['line']):
            r.send('key space')
        score = 0
        for q in record:
            screen = r.snap()
            r.send(f'key {slot_of(screen, q["answer"])}')
            score += q['points']
            screen = r.snap()
            expect(screen, 11, 'Correct!', f'game {number} line {q["line"]}')
            unit = 'points)' if q['points'] > 1 else 'point)'
            expect(screen, 22, f'The correct choice was {q["answer"]}', f'game {number}')
            expect(screen, 22, f'({q["points"]} {unit}', f'game {number}')
            expect(screen, 23, q['explanation'] + '.', f'game {number} line {q["line"] + 1}')
        screen = r.snap()
        expect(screen, 19, 'YOU HAVE FINISHED!', f'game {number}')
        r.send('key n')
        screen = r.snap()
        expect(screen, 3, f'Your total score was {score}', f'game {number}')
        expect(screen, 4, 'out of a possible 50', f'game {number}')
        expect(screen, 20, 'You achieved a international master', f'game {number}')
        r.send('key n')
        screen = r.snap()
        if not screen[22].rstrip().endswith(f' {score} was the highest score for game {number}'):
            raise AssertionError(f'game {number}: hall of fame row 23 reads {screen[22]!r}')
        r.send('key x')
        status = r.finish()
        if status != 0:
            raise AssertionError(f'game {number}: runner ended with status {status}')
        fame = open(os.path.join(folder, 'fame.txt'), 'rb').read().decode().split('\r\n')
        if fame[2 * number - 2] != f' {score}':
            raise AssertionError(f'game {number}: fame.txt line {2 * number - 1} is '
                                 f'{fame[2 * number - 2]!r}')
    if score != 50:
        raise AssertionError(f'game {number} ({name}): {score} points, not 50')


def main():
    args = sys.argv[1:]
    any_count = args[:1] == ['--any-count']
    if any_count:
        args = args[1:]
    runner, data = os.path.abspath(args[0]), os.path.abspath(args[1])
    catalogue = read_items(os.path.join(data, 'rategame.txt'))
    games = [(k // 2 + 1, catalogue[k]) for k in range(0, len(catalogue) - 1, 2) if catalogue[k]]
    wanted = {int(a) for a in args[2:]}
    failures = 0
    for number, name in games:
        if wanted and number not in wanted:
            continue
        try:
            play(runner, data, number, name)
            print(f'game {number:2d} {name}: 50 out of a possible 50')
        except AssertionError as e:
            failures += 1
            print(f'FAILED {e}')
    if len(games) != 40 and not (any_count and games):
        print(f'FAILED the catalogue holds {len(games)} games, not 40')
        failures += 1
    sys.exit(1 if failures else 0)


if __name__ == '__main__':
    main()
