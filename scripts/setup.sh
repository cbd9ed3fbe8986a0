#!/usr/bin/env bash
# Installs the Debian packages Hoopshot builds and runs with (only those that are missing),
# then configures and builds it in ./build. Used by play.sh ("game": the game alone) and
# test.sh ("all": the game, the tests and the benchmarks).
#
# Environment: JOBS=N limits the parallel compile jobs (default: every core; a small machine
# with little memory builds more reliably with JOBS=2), BUILD_TYPE picks the CMake build type
# (default RelWithDebInfo), HOOPSHOT_WERROR=ON turns compiler warnings into errors (CI does).
set -euo pipefail
cd "$(dirname "$0")/.."
what="${1:-all}"

packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev
  libbullet-dev libsqlite3-dev nlohmann-json3-dev libcli11-dev libglm-dev libstb-dev
  fonts-dejavu-core libgl1-mesa-dri libegl-mesa0 dpkg-dev libdw-dev
)
if [ "$what" = all ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth desktop-file-utils appstream chromium
             lintian man-db openbox x11-utils)
fi

scripts/install-packages.sh "${packages[@]}"

jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
if [ "$what" = all ]; then extras=ON; else extras=OFF; fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DHOOPSHOT_BUILD_TESTS="$extras" -DHOOPSHOT_BUILD_BENCHMARKS="$extras" \
  -DHOOPSHOT_WERROR="${HOOPSHOT_WERROR:-OFF}" >/dev/null
if [ "$what" = all ]; then
  cmake --build build -j "$jobs"
else
  cmake --build build -j "$jobs" --target hoopshot
fi
