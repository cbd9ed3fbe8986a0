#!/usr/bin/env bash
# Makes the pictures of a round into OUTDIR (default docs/) with BINARY (default build/hoopshot):
# the throw montages on both courts, the opening and win cut-scenes, the revive offer, the loss
# cut-scene and the win and loss panels. Every picture comes from a fresh data directory, with
# scripted presses (and, for the win, the built-in perfect player), so each run makes the same
# pixels. The app-open ad that covers the screen at 5 s is closed at its X (508, 40).
# Usage: scripts/round-shots.sh [BINARY] [OUTDIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(readlink -f "${1:-$root/build/hoopshot}")
out=$(mkdir -p "${2:-$root/docs}" && cd "${2:-$root/docs}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# shot NAME SECONDS SCRIPT [outdoor] [more options...]: one screenshot of scene 1.
shot() {
  local name=$1 seconds=$2 script=$3
  shift 3
  local data="$work/data-$name"
  mkdir -p "$data"
  if [ "${1:-}" = outdoor ]; then
    "$bin" prefs set OutDoor 1 --data-dir "$data" >/dev/null
    shift
  fi
  "$bin" --scene 1 --seconds "$seconds" --script "$script" --screenshot "$work/$name.png" \
    --data-dir "$data" "$@" >/dev/null 2>&1
}

printf '5.6 down 508 40\n5.65 up 508 40\n' > "$work/close.txt"
# One perfect throw (the meter is in the green half a second after the ball is ready).
{ cat "$work/close.txt"; echo '10.5 tap 270 480'; } > "$work/throw.txt"
# A round of misses: six throws, the revive offer declined, the loss.
{ cat "$work/close.txt"; printf '%s tap 270 480\n' 10.2 11.4 12.6 13.8 15.0 16.2
  echo '21.0 click ReviveDeclineButton'; } > "$work/miss.txt"
# Three perfect throws win; the interstitial after the win panel is closed at its X.
{ cat "$work/close.txt"; printf '%s tap 270 480\n' 10.5 12.0 13.5
  printf '21.6 down 508 40\n21.65 up 508 40\n'; } > "$work/win.txt"

# The throw, from the release to the ring, every 0.3 s, on both courts.
frames=(10.55 10.9 11.25 11.6 11.95 12.3 12.6)
for court in indoor outdoor; do
  pictures=()
  for t in "${frames[@]}"; do
    shot "$court-$t" "$t" "$work/throw.txt" $([ $court = outdoor ] && echo outdoor)
    pictures+=("$work/$court-$t.png")
  done
  python3 "$root/scripts/montage.py" "$out/screenshot-throw-$court.png" --crop 40,84,380,876 --scale 0.6 \
    "${pictures[@]}"
done

shot opening 4.5 "$work/close.txt"
shot revive 20.5 "$work/miss.txt"
shot loss-cutscene 24.5 "$work/miss.txt"
shot loss-panel 28.0 "$work/miss.txt"
shot win-cutscene 18.5 "$work/win.txt"
shot win-panel 22.5 "$work/win.txt"
for name in opening revive loss-cutscene loss-panel win-cutscene win-panel; do
  cp "$work/$name.png" "$out/screenshot-$name.png"
done
sha256sum "$out"/screenshot-throw-*.png "$out"/screenshot-{opening,revive,loss-cutscene,loss-panel,win-cutscene,win-panel}.png
