#!/bin/sh
# Regenerates every game record and the catalogue rategame.txt from the annotated PGN files.
# Page one lists the games of page1.list, page two those of page2.list (one name a line);
# the games are numbered 01 to 40 in that order.
#   build.sh [AUTHOR]          write data/NAME.txt and data/rategame.txt
#   build.sh --check [AUTHOR]  build into a scratch folder and compare with data/
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi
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
    "$author" make --number "$nn" "$here/$name.pgn" > "$out/$name.txt" 2> "$scratch/desc" ||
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
  for f in "$out"/*.txt; do
    cmp -s "$f" "$root/data/$(basename "$f")" ||
      { echo "build.sh: data/$(basename "$f") differs from what make gives" >&2; status=1; }
  done
  exit $status
fi
