#!/usr/bin/env bash
# Sets up, builds the game, the tests and the benchmarks, and runs every test.
# JOBS=N limits the parallel compile and test jobs on a small machine; extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh all
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
ctest --test-dir build --output-on-failure -j "$jobs" "$@"
