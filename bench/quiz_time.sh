#!/usr/bin/env bash
# The engine's work of a quiz made from the shipped games stripped of their comments, as a
# collection nobody annotated: wall time, the CPU time of the tool and its engines, the
# searches made, and the games and questions written; from an empty cache. FIRST=N takes the
# first N games only, KEEP=FOLDER keeps the scratch folder (the quiz, its log and cache).
# Usage: bench/quiz_time.sh [DEPTH] [THREADS] [AUTHOR] [QUIZ OPTIONS...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
depth="${1:-20}"
threads="${2:-3}"
author="$(realpath "${3:-$root/build/src/author/quorvellan-author}")"
shift $(($# < 3 ? $# : 3))
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
python3 - "$root/data-src" "$scratch/games.pgn" "${FIRST:-0}" <<'PY'
import glob, os, re, sys
first = int(sys.argv[3])
with open(sys.argv[2], 'w', encoding='latin-1') as out:
    paths = sorted(glob.glob(os.path.join(sys.argv[1], '*.pgn')))
    for path in paths[:first] if first else paths:
        text = re.sub(r'\{[^}]*\}', '', open(path, encoding='latin-1').read())
        out.write(re.sub(r';[^\n]*', '', text) + '\n\n')
PY
status=0
XDG_CACHE_HOME="$scratch/cache" /usr/bin/time -f "%e %U %S" -o "$scratch/time.txt" \
  "$author" quiz "$scratch/games.pgn" --out "$scratch/quiz" --depth "$depth" \
  --threads "$threads" "$@" 2>"$scratch/log.txt" || status=$?
read -r wall user system < <(tail -1 "$scratch/time.txt")
searches=$(grep '^quiz: ' "$scratch/log.txt" | grep -oE ': [0-9]+ search(es)?' |
  awk '{s += $2} END {print s + 0}')
games=$(grep -oE 'quiz: [0-9]+ games? written' "$scratch/log.txt" | grep -oE '[0-9]+' || echo 0)
questions=$(grep -oE '^game [0-9]+ of [0-9]+: .*: [0-9]+ questions' "$scratch/log.txt" |
  grep -oE '[0-9]+ questions' | awk '{s += $1} END {print s + 0}')
printf 'depth %s, %s engines: %.0f s wall, %.0f s CPU, %s searches, %s games, %s questions, exit %d\n' \
  "$depth" "$threads" "$wall" "$(echo "$user + $system" | bc)" "$searches" "$games" "$questions" \
  "$status"
grep '^engine work: all games' "$scratch/log.txt" || true
if [ -n "${KEEP:-}" ]; then rm -rf "$KEEP"; cp -r "$scratch" "$KEEP"; fi
