#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz": clang-14 with address and
# undefined-behaviour sanitizers) and runs each one for a set time, default
# 60 s, as many at once as there are cores (at most 4, or BLOCKSTEP_JOBS). Each starts from its
# seeds (the game's assets and the test fixtures) and the regression inputs
# of earlier findings in tests/fuzz/regressions/<target>/, which are also
# replayed once first. Any crash, leak, timeout or sanitizer report fails the
# run and names the input that caused it; add that input to the regressions.
#   bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash scripts/setup.sh
# BLOCKSTEP_JOBS limits the compile jobs and the targets run at once, as in test.sh.
jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4
jobs=${BLOCKSTEP_JOBS:-$jobs}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"

bin=build/fuzz/tests/fuzz
work=build/fuzz/run
rm -rf "$work"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

seeds() {
  case "$1" in
    scene) ls assets/scenes/*.json tests/fixtures/*/scenes/*.json assets/build.json ;;
    template) ls assets/templates/*.json tests/fixtures/*/templates/*.json ;;
    layout) ls assets/levels/*.txt tests/fixtures/*/levels/*.txt ;;
    script) ls tests/fixtures/replays/*.txt ;;
  esac
}

# One target: the regressions once, then fuzzing for the set time.
fuzz_one() {
  local name="$1" dir="$work/$1"
  mkdir -p "$dir/corpus"
  local regressions=(tests/fuzz/regressions/"$name"/*) f
  # Named by their path: fixtures of different suites share file names.
  for f in $(seeds "$name") "${regressions[@]}"; do cp "$f" "$dir/corpus/${f//\//_}"; done
  if ! "$bin/${name}_fuzz" -artifact_prefix="$dir/" "${regressions[@]}" >"$dir/regressions.log" 2>&1; then
    echo "fuzz: $name: a regression input fails again (see $dir/regressions.log)"
    tail -n 40 "$dir/regressions.log"
    return 1
  fi
  if ! "$bin/${name}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 -max_len=65536 \
      -artifact_prefix="$dir/" "$dir/corpus" >"$dir/fuzz.log" 2>&1; then
    echo "fuzz: $name: found a crash: $(ls "$dir"/crash-* "$dir"/leak-* "$dir"/timeout-* "$dir"/oom-* 2>/dev/null | tr '\n' ' ')"
    grep -v '^blockstep:' "$dir/fuzz.log" | tail -n 60
    return 1
  fi
  echo "fuzz: $name: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$dir/fuzz.log" | tail -n 1), no crash"
}

targets=(scene template layout script)
failed=0
running=0
pids=()
for t in "${targets[@]}"; do
  fuzz_one "$t" &
  pids+=($!)
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
    running=$((running - 1))
  fi
done
for p in "${pids[@]}"; do wait "$p" || failed=1; done
exit "$failed"
