#!/usr/bin/env bash
# Processor time the desktop game takes while its title screen waits for input, as a share of
# one core, measured over 10 s under a virtual X server, on the shipped games in a scratch play
# folder; with --panel the companion panel is shown beside the screen.
# Usage: bench/idle_cpu.sh [--panel] [GAME]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
panel=off
if [ "${1:-}" = --panel ]; then
  panel=on
  shift
fi
game="$(realpath "${1:-$root/build/src/host/sdl/quorvellan}")"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cp "$root"/data/* "$folder"/
printf '%s\r\n' "$panel" > "$folder/panel.txt"
cd "$folder"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$0" --folder . & pid=$!
  sleep 2  # the window opens and the title screen is drawn
  ticks() { awk "{ print \$14 + \$15 }" /proc/$pid/stat; }
  t0=$(ticks); s0=$(date +%s.%N)
  sleep 10
  t1=$(ticks); s1=$(date +%s.%N)
  kill -TERM $pid
  wait $pid || true
  awk -v t=$((t1 - t0)) -v hz="$(getconf CLK_TCK)" -v s0=$s0 -v s1=$s1 -v panel="$1" "BEGIN {
    printf \"title screen idle, panel %s: %.2f %% of one core over %.1f s\\n\", panel, 100 * t / hz / (s1 - s0), s1 - s0 }"
' "$game" "$panel"
