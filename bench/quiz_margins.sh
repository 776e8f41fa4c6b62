#!/usr/bin/env bash
# How a quiz's margins hold at a deeper look: reviews the folder at DEPTH and counts the wrong
# candidates that lose less than 10 win-% points against the answer there, and the answers
# more than 3 points behind the engine's best move. Usage: bench/quiz_margins.sh FOLDER DEPTH
# [THREADS] [AUTHOR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="$1" depth="$2" threads="${3:-3}"
author="$(realpath "${4:-$root/build/src/author/quorvellan-author}")"
"$author" review --depth "$depth" --threads "$threads" "$folder"/[0-9o]*.txt |
  awk -v depth="$depth" '
    $1 == "other" { wrong++; for (i = 1; i < NF; i++) if ($i == "loss") if ($(i + 1) < 10) weak++ }
    $1 == "answer" { answers++; for (i = 1; i < NF; i++) if ($i == "loss") if ($(i + 1) > 3) behind++ }
    END { printf "depth %s: %d of %d wrong candidates lose less than 10 (%.1f %%), %d of %d answers more than 3 behind (%.1f %%)\n",
                 depth, weak, wrong, 100 * weak / wrong, behind, answers, 100 * behind / answers }'
