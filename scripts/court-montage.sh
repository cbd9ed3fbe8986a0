#!/usr/bin/env bash
# Shows every level on every court as the round's camera sees it: for each level and court a
# screenshot of the ball waiting in the hands and one at the top of a perfect throw, and a
# montage of them all in OUTDIR/court-montage.png (a row of waiting balls and a row of peaks per
# court, levels left to right). Each run starts from a fresh data directory with the level and
# the court stored, closes the app-open ad at its X (508, 40) and throws once, in the green.
# Usage: scripts/court-montage.sh OUTDIR [BINARY]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:?usage: scripts/court-montage.sh OUTDIR [BINARY]}" && cd "$1" && pwd)
bin=$(readlink -f "${2:-$root/build/hoopshot}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

levels=$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["levels"]))' \
  "$root/content/game.json")
# The app-open ad closed, one perfect throw at 10.5 s; the ball waits at 10.4 s and is at the
# top of its flight at 11.25 s.
printf '5.6 down 508 40\n5.65 up 508 40\n10.5 tap 270 480\n' > "$work/throw.txt"

pictures=()
for court in indoor outdoor; do
  for moment in wait:10.4 peak:11.25; do
    for ((level = 0; level < levels; ++level)); do
      name="$court-level$((level + 1))-${moment%%:*}"
      data="$work/data-$name"
      mkdir -p "$data"
      "$bin" prefs set Levels "$level" --data-dir "$data" >/dev/null
      "$bin" prefs set OutDoor "$([ $court = outdoor ] && echo 1 || echo 0)" --data-dir "$data" >/dev/null
      if ! "$bin" --scene 1 --seconds "${moment#*:}" --script "$work/throw.txt" \
        --screenshot "$out/$name.png" --data-dir "$data" >"$work/log" 2>&1; then
        cat "$work/log" >&2
        echo "court-montage: $name failed" >&2
        exit 1
      fi
      pictures+=("$out/$name.png")
    done
  done
done
python3 "$root/scripts/montage.py" "$out/court-montage.png" --scale 0.4 --columns "$levels" "${pictures[@]}"
echo "$out/court-montage.png"
