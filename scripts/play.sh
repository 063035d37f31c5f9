#!/usr/bin/env bash
# Builds the game (release) and starts it in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
# BLOCKSTEP_JOBS limits the compile jobs (default: every core).
cmake --build --preset release -j"${BLOCKSTEP_JOBS:-$(nproc)}" --target blockstep
exec ./build/release/src/blockstep "$@"
