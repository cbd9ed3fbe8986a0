#!/usr/bin/env bash
# Sets up, builds the game alone and starts it. Extra arguments go to the game (see --help).
# JOBS=N limits the parallel compile jobs on a small machine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh game
exec build/hoopshot "$@"
