#!/bin/sh
# Regenerates every game record and the catalogue rategame.txt from the annotated PGN files.
# Page one lists the games of page1.list, page two those of page2.list (one name a line);
# the games are numbered 01 to 40 in that order.
#   build.sh [AUTHOR]          write data/NAME.txt and data/rategame.txt
#   build.sh --check [AUTHOR]  build into a scratch folder and compare with data/
#   build.sh --lines [AUTHOR]  write data/NAME.lines too: each candidate's line from the engine
#                              at depth 24 (LINES_DEPTH), over LINES_THREADS engines (4); the
#                              searches are kept in the authoring tool's cache, so a rerun
#                              searches only the questions that changed
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
check=0 lines=0
while :; do
  case ${1:-} in
    --check) check=1; shift ;;
    --lines) lines=1; shift ;;
    *) break ;;
  esac
done
author=${1:-$root/build/src/author/quorvellan-author}
[ -x "$author" ] || { echo "build.sh: no authoring tool at $author" >&2; exit 2; }

out=$root/data
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
[ $check = 1 ] && out=$scratch

: > "$scratch/rategame"
number=0
for list in "$here/page1.list" "$here/page2.list"; do
  [ -f "$list" ] || continue
  while read -r name; do
    [ -n "$name" ] || continue
    number=$((number + 1))
    nn=$(printf '%02d' $number)
    set -- --number "$nn"
    [ $lines = 1 ] && set -- "$@" --lines "$out/$name.lines" --depth "${LINES_DEPTH:-24}" \
      --threads "${LINES_THREADS:-4}"
    "$author" make "$@" "$here/$name.pgn" > "$out/$name.txt" 2> "$scratch/desc" ||
      { cat "$scratch/desc" >&2; echo "build.sh: make failed for $name" >&2; exit 1; }
    desc=$(head -n 1 "$scratch/desc")
    case $desc in
      *,*) desc="\"$desc\"" ;;
    esac
    printf '%s\r\n%s\r\n' "$name.txt" "$desc" >> "$scratch/rategame"
  done < "$list"
done
cp "$scratch/rategame" "$out/rategame.txt"

if [ $check = 1 ]; then
  status=0
  for f in "$out"/*.txt "$out"/*.lines; do
    [ -f "$f" ] || continue
    cmp -s "$f" "$root/data/$(basename "$f")" ||
      { echo "build.sh: data/$(basename "$f") differs from what make gives" >&2; status=1; }
  done
  exit $status
fi
