#!/usr/bin/env bash
# Plays the web page in Debian's headless Chromium (tests/web/web_test.mjs), or measures it
# (tests/web/bench.mjs with --bench). Builds or updates build-web/ with scripts/web.sh first,
# installs Chromium and Node from Debian when they are missing, and installs the npm packages of
# package-lock.json with `npm ci` outside the checkout.
# Usage: tests/web/run.sh [--bench] [--desktop BINARY] [--work DIR] [--source DIR]
#   --desktop  the desktop game whose picture the page must match (default build/hoopshot)
#   --work     where the npm packages, pictures and console logs go (default
#              ${XDG_CACHE_HOME:-~/.cache}/hoopshot-web)
# Environment: HOOPSHOT_CHROMIUM, HOOPSHOT_WEB_PAGE (a page folder to test as it is, instead of
# building build-web/), and the limits web_test.mjs reads.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
mode=test desktop="" work=""
while (($#)); do
    case "$1" in
        --bench) mode=bench ;;
        --desktop) desktop=$2; shift ;;
        --work) work=$2; shift ;;
        --source) source_dir=$(cd "$2" && pwd); shift ;;
        *) echo "usage: tests/web/run.sh [--bench] [--desktop BINARY] [--work DIR] [--source DIR]" >&2; exit 2 ;;
    esac
    shift
done
work=${work:-${XDG_CACHE_HOME:-$HOME/.cache}/hoopshot-web}
desktop=${desktop:-$source_dir/build/hoopshot}
page=${HOOPSHOT_WEB_PAGE:-$source_dir/build-web}

# Chromium and Node from Debian, when they are not there.
missing=()
command -v "${HOOPSHOT_CHROMIUM:-chromium}" >/dev/null || missing+=(chromium)
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
((${#missing[@]} == 0)) || "$source_dir/scripts/install-packages.sh" "${missing[@]}"

# The page is built (or brought up to date: a few seconds when it is) unless another is named.
if [ -z "${HOOPSHOT_WEB_PAGE:-}" ]; then
    echo "web: building the page with scripts/web.sh (the first build also builds its libraries)"
    "$source_dir/scripts/web.sh"
elif [ ! -f "$page/hoopshot.html" ]; then
    echo "web: $page/hoopshot.html is missing" >&2
    exit 1
fi

# The npm packages, installed again only when the lock file changed.
npm_dir="$work/npm"
mkdir -p "$npm_dir"
if ! cmp -s "$here/package-lock.json" "$npm_dir/package-lock.json" || [ ! -d "$npm_dir/node_modules" ]; then
    cp "$here/package.json" "$here/package-lock.json" "$npm_dir/"
    (cd "$npm_dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi
export NODE_PATH="$npm_dir/node_modules"

if [ "$mode" = bench ]; then
    exec node "$here/bench.mjs" --page "$page" --source "$source_dir" --work "$work"
fi
[ -x "$desktop" ] || { echo "web: the desktop game $desktop is missing (cmake --build build)" >&2; exit 1; }
out="$work/test"
rm -rf "$out"
mkdir -p "$out"
exec node "$here/web_test.mjs" --source "$source_dir" --desktop "$desktop" --page "$page" --work "$out"
