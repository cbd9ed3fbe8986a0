#!/usr/bin/env bash
# Shows every level on every court as a round's camera sees it: one screenshot per level and
# court, taken at the peak of a perfect throw, and a montage of them all (a row per court,
# levels left to right) in OUTDIR/court-montage.png. Each run starts from a fresh data
# directory with the level and court stored, closes the app-open ad at its X (508, 40) and
# throws once when the meter is in the green.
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
# The app-open ad closed, one perfect throw; the picture is taken near the top of its arc.
printf '5.6 down 508 40\n5.65 up 508 40\n10.5 tap 270 480\n' > "$work/throw.txt"
peak=${SHOT_SECONDS:-11.25}

pictures=()
for court in indoor outdoor; do
  for ((level = 0; level < levels; ++level)); do
    name="$court-level$((level + 1))"
    data="$work/data-$name"
    mkdir -p "$data"
    "$bin" prefs set Levels "$level" --data-dir "$data" >/dev/null
    "$bin" prefs set OutDoor "$([ $court = outdoor ] && echo 1 || echo 0)" --data-dir "$data" >/dev/null
    if ! "$bin" --scene 1 --seconds "$peak" --script "$work/throw.txt" --screenshot "$out/$name.png" \
      --data-dir "$data" >"$work/log" 2>&1; then
      cat "$work/log" >&2
      echo "court-montage: $name failed" >&2
      exit 1
    fi
    pictures+=("$out/$name.png")
  done
done
python3 "$root/scripts/montage.py" "$out/court-montage.png" --scale 0.5 --columns "$levels" "${pictures[@]}"
echo "$out/court-montage.png"
