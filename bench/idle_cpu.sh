#!/usr/bin/env bash
# Processor time the game takes while it waits, as a share of one core: on the title screen
# (10 s) and while a game plays its own moves after an answer (6 s, game 10 of the shipped
# catalogue, whose first answer is followed by 29 moves), on the desktop under a virtual X
# server and in the browser (Debian's Chromium, bench/idle_cpu.mjs); on the desktop with
# --panel the companion panel is shown beside the screen.
#   bench/idle_cpu.sh [--panel] [desktop|browser|both] [GAME] [WEB_DIR]
# GAME defaults to build/src/host/sdl/quorvellan, WEB_DIR to build-web/src/host/web. The time
# is the kernel's count of each thread's run time, summed over the game's threads.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
panel=off
if [ "${1:-}" = --panel ]; then
  panel=on
  shift
fi
what=${1:-both}
game="$(realpath "${2:-$root/build/src/host/sdl/quorvellan}")"
web="$(realpath "${3:-$root/build-web/src/host/web}")"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cp "$root"/data/* "$folder/"
printf '%s\r\n' "$panel" > "$folder/panel.txt"

desktop() {
  cd "$folder"
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    "$0" --folder . & pid=$!
    panel=$1
    # Run time in nanoseconds of all the game'\''s threads.
    runtime() { cat /proc/$pid/task/*/schedstat | awk "{ t += \$1 } END { printf \"%d\", t }"; }
    share() {  # share SECONDS LABEL
      local t0 s0 t1 s1
      t0=$(runtime); s0=$(date +%s%N)
      sleep "$1"
      t1=$(runtime); s1=$(date +%s%N)
      awk -v t=$((t1 - t0)) -v s=$((s1 - s0)) -v label="$2" -v panel="$panel" "BEGIN {
        printf \"desktop, panel %s, %s: %.3f %% of one core over %.1f s\\n\", panel, label,
               100 * t / s, s / 1e9 }"
    }
    window=$(xdotool search --sync --name "^Quorvellan$" | head -n 1)
    key() { xdotool windowfocus --sync "$window" key "$1"; sleep "${2:-0.3}"; }
    sleep 2  # the title screen is drawn
    share 10 "title screen"
    key n 1.5
    key 4 1.5
    for _ in 1 2 3 4 5 6 7 8 9; do key Down; done
    key Return 1.5
    for _ in $(seq 16); do key space; done  # the opening, then the first question
    key 1 1
    share 6 "own moves after an answer"
    kill -TERM $pid
    wait $pid || true
  ' "$game" "$panel"
}

browser() {
  node "$root/bench/idle_cpu.mjs" "$web"
}

case $what in
  desktop) desktop ;;
  browser) browser ;;
  both) desktop; browser ;;
  *) echo "usage: bench/idle_cpu.sh [--panel] [desktop|browser|both] [GAME] [WEB_DIR]" >&2; exit 2 ;;
esac
