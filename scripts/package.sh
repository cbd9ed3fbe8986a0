#!/usr/bin/env bash
# Builds a Release of the game as Debian builds its packages (dpkg-buildflags: hardening on, the
# checkout's folder mapped out of the binary) and makes build-package/hoopshot_<version>_<arch>.deb
# (binary, content, desktop entry, icons, metainfo, man page, copyright, changelog) and
# build-package/hoopshot-dbgsym_<version>_<arch>.deb (its debug symbols, by build id). The
# packages are reproducible: the same commit gives the same bytes in any folder, every time stamp
# being the commit's (SOURCE_DATE_EPOCH, unless set already).
# Environment: JOBS=N limits the build; HOOPSHOT_PACKAGE_SETUP=0 skips scripts/setup.sh (the
# reproducibility test, whose copies have their packages already).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${HOOPSHOT_PACKAGE_SETUP:-1}" != 0 ]; then scripts/setup.sh game; fi
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) ||
    { echo "package.sh: not a git checkout; set SOURCE_DATE_EPOCH"; exit 1; }
fi
export SOURCE_DATE_EPOCH

# Run here, in the checkout's root, dpkg-buildflags maps this folder to "." (fixfilepath).
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cflags="$(dpkg-buildflags --get CFLAGS) $cppflags"
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $cppflags"
ldflags=$(dpkg-buildflags --get LDFLAGS)

cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DHOOPSHOT_BUILD_TESTS=OFF -DHOOPSHOT_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-package -j "$jobs"
(cd build-package && cpack -G DEB >/dev/null)
ls build-package/hoopshot_*.deb build-package/hoopshot-dbgsym_*.deb
