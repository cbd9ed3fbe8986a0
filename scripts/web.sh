#!/usr/bin/env bash
# Builds the game as a web page into build-web/ (hoopshot.html with its .js, .wasm and .data),
# or serves that folder on 127.0.0.1 for a browser to open.
#   scripts/web.sh                 build (installs emscripten and the build tools when missing;
#                                  the libraries are built from Debian's sources once, into a
#                                  cache outside the checkout, by scripts/web-deps.sh)
#   scripts/web.sh --serve [PORT]  serve build-web/ at http://127.0.0.1:PORT/hoopshot.html (8080)
# Environment: JOBS=N limits the parallel compile jobs; HOOPSHOT_WEB_CACHE moves the cache.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = --serve ]; then
    port="${2:-8080}"
    [ -f build-web/hoopshot.html ] || { echo "web: build-web/hoopshot.html is missing; run scripts/web.sh first" >&2; exit 1; }
    echo "Hoopshot: open http://127.0.0.1:$port/hoopshot.html (Ctrl+C stops)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web
fi
if [ $# -gt 0 ]; then
    echo "usage: scripts/web.sh [--serve [PORT]]" >&2
    exit 2
fi

scripts/install-packages.sh emscripten cmake ninja-build python3 fonts-dejavu-core

prefix=$(scripts/web-deps.sh | tail -n 1)
# emscripten's JavaScript tools need Debian's acorn, which a node from elsewhere does not look for.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DHOOPSHOT_WEB_PREFIX="$prefix" \
    -DHOOPSHOT_BUILD_TESTS=OFF -DHOOPSHOT_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-web -j "$jobs" --target hoopshot
echo "web: built build-web/hoopshot.html; scripts/web.sh --serve opens it on 127.0.0.1"
