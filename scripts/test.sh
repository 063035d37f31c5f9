#!/usr/bin/env bash
# Builds everything (debug) and runs every test. With "asan" as the first
# argument it does the same under address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
bash scripts/setup.sh
# BLOCKSTEP_JOBS limits the compile and test jobs (default: the cores, at most 4).
jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4
jobs=${BLOCKSTEP_JOBS:-$jobs}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$jobs"
# Headless SDL for every test: no display, no audio device.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset "$preset" -j"$jobs"
