#!/usr/bin/env bash
# Makes the Debian package from this build tree, extracts it into a temporary root as dpkg
# would install it, and checks that the installed game runs from there on its installed content
# and that its desktop entry and metainfo are valid. Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/hoopshot_*_*.deb)
# Read the control data once: `grep -q` on a pipe may end the writer early, which pipefail
# would report as a failure.
control=$(dpkg -I "$deb")
grep -q "Package: hoopshot" <<<"$control"
depends=$(grep "Depends:" <<<"$control")
if [[ "$depends" == *-dev* ]]; then
  echo "the package depends on a -dev package"; exit 1
fi
dpkg -x "$deb" "$work/root"
bin=$(find "$work/root" -path '*/bin/hoopshot' -type f)
share=$(dirname "$(dirname "$bin")")/share

"$bin" --headless --frames 5 --data-dir "$work/data" >/dev/null
# The installed binary must read the installed content: spoil that copy and it must say so.
echo '{ broken' > "$share/hoopshot/content/game.json"
if "$bin" --headless --frames 5 --data-dir "$work/data" 2> "$work/err"; then
  echo "the installed binary did not read its installed content"; exit 1
fi
grep -q "$share/hoopshot/content/game.json" "$work/err"

for size in 64 128 256; do
  test -s "$share/icons/hicolor/${size}x${size}/apps/com.qox.hoopshot.png"
done
test -s "$share/man/man6/hoopshot.6"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$share/applications/com.qox.hoopshot.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$share/metainfo/com.qox.hoopshot.metainfo.xml" >/dev/null
fi
echo "package ok: $(basename "$deb")"
