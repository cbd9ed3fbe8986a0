#!/usr/bin/env bash
# Makes the README's pictures in docs/ with build/hoopshot, each from a fresh data directory,
# off screen. The runs are deterministic: the same build draws the same bytes. A test ad covers
# the screen at 5 s and after the Play and Career presses; the scripts close it at its X (508, 40).
# Usage: scripts/screenshots.sh [OUTDIR]   (default docs/)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$(mkdir -p "${1:-docs}" && cd "${1:-docs}" && pwd)
bin="$PWD/build/hoopshot"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

shoot() {  # shoot NAME ARGS...: one run from a fresh data directory, writing docs/screenshot-NAME.png
    local name=$1
    shift
    run "$@" --screenshot "$out/screenshot-$name.png" --data-dir "$(mktemp -d -p "$work")"
}
run() {  # the game, quiet unless it fails
    if ! "$bin" "$@" >"$work/out" 2>&1; then
        cat "$work/out" >&2
        echo "screenshots: hoopshot $* failed" >&2
        exit 1
    fi
}
# The first launch: consent, profile, the day's reward and the privacy box.
cat > first.txt <<'END'
0.5 click ConsentYesButton
1.0 click Avatar2
1.5 click AvatarNextButton
2.0 click NameInput
2.2 type Jordan
2.5 click SaveNameButton
2.8 click DailyCloseButton
3.0 click PrivacyOkButton
END
closeAd='5.6 down 508 40\n5.65 up 508 40\n'

shoot level --scene 1 --autoplay --seconds 14
shoot menu --seconds 4.5 --script first.txt
{ cat first.txt; printf "$closeAd"'6.0 click PlayButton\n6.5 down 508 40\n6.55 up 508 40\n7.0 click CareerButton\n7.4 down 508 40\n7.45 up 508 40\n'; } > levels.txt
shoot levels --seconds 8.5 --script levels.txt
{ cat first.txt; printf "$closeAd"'6.0 click DailyRewardButton\n'; } > daily.txt
shoot daily --seconds 6.5 --script daily.txt

# A full-screen test ad as it covers the first menu, its X shown.
shoot ad --seconds 5.5 --script first.txt

# The timed rewards, at a fixed moment of the local clock. The daily bonus: Day 1 claimed, and
# a day later the reward panel opens by itself on Day 2.
{ head -6 first.txt; printf '2.8 click Day1\n3.1 click DailyCloseButton\n3.4 click PrivacyOkButton\n'; } > day1.txt
later=$(mktemp -d -p "$work")
run --seconds 4 --script day1.txt --now 2026-12-24T09:00 --data-dir "$later"
run --seconds 2.5 --now 2026-12-25T10:00 --screenshot "$out/screenshot-bonus.png" --data-dir "$later"
{ cat day1.txt; printf '3.8 click ChestButton\n'; } > chest.txt
shoot chest --seconds 4.8 --script chest.txt --now 2026-12-24T09:00
printf '1.0 click SpinButton\n' > spin.txt
shoot wheel --scene 2 --seed 3 --script spin.txt --seconds 3.2 --now 2026-12-24T09:00
printf '1.0 click SpinButton\n'"$closeAd" > win.txt
shoot wheel-win --scene 2 --seed 2 --script win.txt --seconds 7.6 --now 2026-12-24T09:00

# The shops: the kit and ball screen on the shirts, then each screen it leads to.
{ cat first.txt; printf "$closeAd"'6.0 click CustomizeButton\n'; } > shop.txt
{ cat shop.txt; printf '6.3 click KitTabButton\n6.6 click ShirtTabButton\n6.9 click ShirtItem4\n'; } > kit.txt
shoot shop --seconds 7.5 --script kit.txt
for screen in "style StyleShopButton StyleShirtTab" "locker LockerButton LockerShoesTab" \
              "roster RosterButton RosterRight" "stars StarsButton StarCard2"; do
    read -r name entrance tab <<<"$screen"
    { cat shop.txt; printf '6.4 click %s\n6.8 click %s\n' "$entrance" "$tab"; } > "$name.txt"
    shoot "$name" --seconds 7.5 --script "$name.txt"
done

# The bag opened, and the menu on a second start showing the profile saved on the first.
{ cat first.txt; printf "$closeAd"'6.0 click BagButton\n6.5 click OpenBagButton\n'; } > bag.txt
shoot bag --seconds 8 --script bag.txt
sed -e 's/Avatar2/Avatar4/' -e 's/Jordan/Riley/' first.txt > profile.txt
again=$(mktemp -d -p "$work")
run --seconds 3.5 --script profile.txt --data-dir "$again"
printf '0.5 click DailyCloseButton\n' > return.txt
run --seconds 2 --script return.txt --screenshot "$out/screenshot-menu-return.png" --data-dir "$again"

# A round: the throw montages, the cut-scenes and the panels.
"$root/scripts/round-shots.sh" "$bin" "$out"

# Every level on both courts as the round's camera sees it, and level 6 outdoors on its own.
"$root/scripts/court-montage.sh" "$work/courts" "$bin" >/dev/null
cp "$work/courts/court-montage.png" "$out/screenshot-courts.png"
cp "$work/courts/outdoor-level6-peak.png" "$out/screenshot-level6.png"

ls "$out"/screenshot-*.png
