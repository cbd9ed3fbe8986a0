#!/usr/bin/env bash
# Builds a Release of the game and makes build-package/hoopshot_<version>_<arch>.deb
# (binary, content, desktop entry, icons, metainfo, man page). JOBS=N limits the build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh game
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DHOOPSHOT_BUILD_TESTS=OFF -DHOOPSHOT_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-package -j "$jobs"
(cd build-package && cpack -G DEB >/dev/null)
ls build-package/hoopshot_*.deb
