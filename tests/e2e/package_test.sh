#!/usr/bin/env bash
# Makes the Debian package from this build tree, extracts it into a temporary root as dpkg
# would install it, and checks that the installed game runs from there on its installed content,
# that Debian's lintian finds no error or warning in it, that its man page renders without
# warnings at 80 columns with every option, and that its desktop entry and metainfo are valid.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/hoopshot_*_*.deb)
dbgsym=$(ls "$work"/out/hoopshot-dbgsym_*_*.deb)
# Read the control data once: `grep -q` on a pipe may end the writer early, which pipefail
# would report as a failure.
control=$(dpkg -I "$deb")
grep -q "Package: hoopshot" <<<"$control"
depends=$(grep "Depends:" <<<"$control")
[[ "$depends" != *-dev* ]] || fail "the package depends on a -dev package"

# lintian: any error or warning fails (informational notes are printed, not judged).
command -v lintian >/dev/null || fail "lintian is not installed (scripts/setup.sh all installs it)"
command -v man >/dev/null || fail "man is not installed (scripts/setup.sh all installs man-db)"
lint=$(lintian --info "$deb" "$dbgsym" 2>&1 | grep -v "running with root privileges" || true)
[ -z "$lint" ] || echo "$lint"
! grep -qE "^[EW]: " <<<"$lint" || fail "lintian found errors or warnings"

dpkg -x "$deb" "$work/root"
# The debug symbols are the installed binary's: found by its build id.
id=$(readelf -n "$work/root/usr/games/hoopshot" | sed -n 's/.*Build ID: \([0-9a-f]*\).*/\1/p')
debug_files=$(dpkg -c "$dbgsym")
grep -q "usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" <<<"$debug_files" ||
  fail "the -dbgsym package has no debug file for build id $id"
bin="$work/root/usr/games/hoopshot"
share="$work/root/usr/share"
test -x "$bin" || fail "no /usr/games/hoopshot"

"$bin" --headless --frames 5 --data-dir "$work/data" >/dev/null
# Usage errors: --version does not hide a bad option beside it.
code=0; "$bin" --version --bogus >/dev/null 2>&1 || code=$?
[ "$code" = 2 ] || fail "--version --bogus exited $code, not 2"
# No HOME and no XDG folder: a clear error, and nothing is written into the current folder.
mkdir "$work/cwd"
code=0
(cd "$work/cwd" && env -i PATH=/usr/bin:/bin "$bin" --headless --frames 5 2> "$work/err" >/dev/null) || code=$?
[ "$code" = 2 ] || fail "with no HOME the game exited $code, not 2"
grep -q -- "--data-dir" "$work/err" || fail "with no HOME the error does not say what to do: $(cat "$work/err")"
[ -z "$(ls -A "$work/cwd")" ] || fail "with no HOME the game wrote into the current folder: $(ls -A "$work/cwd")"

# The installed binary must read the installed content: spoil that copy and it must say so.
echo '{ broken' > "$share/hoopshot/content/game.json"
if "$bin" --headless --frames 5 --data-dir "$work/data" 2> "$work/err"; then
  fail "the installed binary did not read its installed content"
fi
grep -q "$share/hoopshot/content/game.json" "$work/err"

for size in 48 64 128 256; do
  test -s "$share/icons/hicolor/${size}x${size}/apps/com.qox.hoopshot.png"
done
test -s "$share/icons/hicolor/scalable/apps/com.qox.hoopshot.svg"
test -s "$share/doc/hoopshot/copyright"
test -s "$share/doc/hoopshot/changelog.gz"

# The man page: no groff warnings, nothing wider than 80 columns, its sections, and every
# option --help lists.
page="$share/man/man6/hoopshot.6.gz"
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man failed: $warnings"
[ -z "$warnings" ] || fail "man page warnings: $warnings"
rendered=$(MANWIDTH=80 MAN_KEEP_FORMATTING=0 man -l "$page" 2>/dev/null | col -b)
wide=$(awk 'length > 80' <<<"$rendered")
[ -z "$wide" ] || fail "man page lines wider than 80 columns: $wide"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS ENVIRONMENT FILES "EXIT STATUS"; do
  grep -q "^$section" <<<"$rendered" || fail "the man page has no $section section"
done
for word in XDG_DATA_HOME XDG_CONFIG_HOME XDG_STATE_HOME TZ SDL_VIDEODRIVER SDL_AUDIODRIVER LP_NUM_THREADS \
            window.conf crashes/ prefs.sqlite3 screenshot F11 F12 Escape; do
  grep -qF -- "$word" <<<"$rendered" || fail "the man page does not mention $word"
done
help=$("$bin" --help)
for option in $(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u); do
  grep -qF -- "$option" <<<"$rendered" || fail "the man page does not describe $option"
done

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$share/applications/com.qox.hoopshot.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$share/metainfo/com.qox.hoopshot.metainfo.xml" >"$work/as" ||
    { cat "$work/as"; fail "the metainfo does not validate"; }
fi
echo "package ok: $(basename "$deb")"
