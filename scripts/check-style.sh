#!/usr/bin/env bash
# The checks a compiler run of the test command does not make: every C++ file of the repository
# as clang-format writes it (.clang-format), and the game, its tests and its benchmarks built with
# clang in build-clang/ with warnings as errors (GCC's build is the test command's).
# Usage: scripts/check-style.sh [format|clang]...   (default: both)
# Environment: JOBS=N limits the parallel compile jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
parts="${*:-format clang}"
scripts/install-packages.sh clang clang-format

if [[ " $parts " == *" format "* ]]; then
    files=()
    while IFS= read -r f; do files+=("$f"); done < <(git ls-files '*.cpp' '*.h')
    if ! clang-format --dry-run --Werror "${files[@]}"; then
        echo "check-style: files not as clang-format writes them (clang-format -i FILE mends one)" >&2
        exit 1
    fi
    echo "check-style: ${#files[@]} files formatted"
fi

if [[ " $parts " == *" clang "* ]]; then
    jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
    CC=clang CXX=clang++ cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DHOOPSHOT_BUILD_TESTS=ON -DHOOPSHOT_BUILD_BENCHMARKS=ON -DHOOPSHOT_WERROR=ON >/dev/null
    cmake --build build-clang -j "$jobs"
    echo "check-style: clang build clean"
fi
