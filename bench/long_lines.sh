#!/usr/bin/env bash
# Run time and peak memory of the headless runner on very long lines: a document line of 3 MB,
# a catalogue description of 3.9 MB played through a 40-move game, and headless scripts of
# 40 MB (short lines, and one single line). Usage: bench/long_lines.sh [RUNNER]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runner="$(realpath "${1:-$root/build/src/host/headless/quorvellan-headless}")"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cd "$folder"
cp "$root"/data/* .

measure() {  # NAME SCRIPT
  local status=0
  /usr/bin/time -f "%e %M" -o time.txt "$runner" "$2" >/dev/null 2>runner.err || status=$?
  read -r seconds kilobytes < <(tail -1 time.txt)
  printf '%-44s %7.2f s %8d MB  exit %d\n' "$1" "$seconds" $((kilobytes / 1024)) "$status"
}

python3 - <<'EOF'
def lines(name, items):
    open(name, "wb").write("".join(i + "\r\n" for i in items).encode("latin1"))

lines("hints.txt", ["x" * 3_000_000, "the next line"])
catalogue = open("rategame.txt", "rb").read().decode("latin1").split("\r\n")
catalogue[0] = "long.txt"
catalogue[1] = "01 " + "A" * 3_900_000 + "  1-0"  # one word of the heading
lines("rategame.txt", catalogue[:-1])
moves = ["e2e4", "e7e5", "g1f3", "b8c6", "f3g1", "c6b8"] * 7
lines("long.txt", moves[:40])
with open("document.script", "w") as f:
    f.write("key n\nkey 3\nsnap document\nkey x\n")
with open("catalogue.script", "w") as f:
    f.write("key n\nkey 4\nkey enter\n" + "key space\n" * 41 + "snap catalogue\nkey x\n")
with open("lines.script", "w") as f:
    f.write("key n\n" + "key 9\n" * 6_700_000 + "key 5\n")  # 9 is no choice of the menu
with open("oneline.script", "w") as f:
    f.write("key n\ntype " + "9" * 40_000_000 + "\nkey 5\n")
EOF

measure "document line of 3 MB" document.script
measure "catalogue description of 3.9 MB, 40 moves" catalogue.script
measure "script of 40 MB in 6.7 million lines" lines.script
measure "script of 40 MB in one line" oneline.script
