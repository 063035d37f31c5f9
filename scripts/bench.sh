#!/usr/bin/env bash
# Builds the release preset, runs every benchmark and the window and memory
# measurements, and writes docs/performance.md from what they printed. This is
# how the figures in that file were made; run it again to check them here.
#   bash scripts/bench.sh            all of it (about five minutes)
#   BENCH_OUT=dir bash scripts/bench.sh   keep the raw outputs in dir
#   bash scripts/bench.sh window     only the first frame and memory in a window,
#                                    BENCH_ROUNDS times (10), printed as medians;
#                                    docs/performance.md is left as it is
set -euo pipefail
only="${1:-}"
cd "$(dirname "$0")/.."
bash scripts/setup.sh python3 xvfb time
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
cmake --preset release >/dev/null
if [ "$only" = window ]; then
  cmake --build --preset release -j"$jobs" --target blockstep MinimalWindow FirstPresent
else
  cmake --build --preset release -j"$jobs" --target blockstep LevelBench RenderBench PhysicsBench PacingBench \
    PrefStoreBench EngineBench MinimalWindow FirstPresent FloorWindow
fi

out="${BENCH_OUT:-$(mktemp -d)}"
mkdir -p "$out"
bin=build/release
game="$bin/src/blockstep"
# One core when it can be had, so a run competes with itself only.
pin=()
command -v taskset >/dev/null && pin=(taskset -c "$(( $(nproc) - 1 ))")

data="$out/data"
mkdir -p "$data"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
if [ "$only" != window ]; then
for b in LevelBench PhysicsBench RenderBench PrefStoreBench EngineBench; do
  echo "bench: $b"
  "${pin[@]}" "$bin/bench/$b" --benchmark_out="$out/$b.json" --benchmark_out_format=json >/dev/null
done
# Sleeps and wake-ups: on a core of its own choosing.
"$bin/bench/PacingBench" --benchmark_out="$out/PacingBench.json" --benchmark_out_format=json >/dev/null

# Headless peak memory with and without a screenshot, each level at frame 600.
for level in 1 2 3; do
  for shot in no yes; do
    args=(--headless --data "$data" --scene "$level" --frames 600
          --script "tests/fixtures/replays/level$level.txt")
    [ "$shot" = yes ] && args+=(--screenshot "$out/level$level.png")
    /usr/bin/time -f "%M %e" -o "$out/mem-$level-$shot.txt" "$game" "${args[@]}" >/dev/null
  done
done
fi

# The first frame in a real window under Xvfb, against the bare SDL program in
# the same run: exec to first present (10 runs each, interleaved), and peak
# memory over 120 frames.
display=":$(( 90 + RANDOM % 9 ))"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1
export DISPLAY="$display" SDL_VIDEODRIVER=x11
shim="$PWD/$bin/bench/libFirstPresent.so"
first() {  # name, 1 to time only a frame with content (not one colour), then the command
  local name=$1 content=$2
  shift 2
  local t0 t1
  t0=$(date +%s%N)
  FIRST_PRESENT_CONTENT="$content" FIRST_PRESENT_FILE="$out/present.txt" LD_PRELOAD="$shim" "$@" >/dev/null 2>&1 || true
  t1=$(cat "$out/present.txt")
  echo "$name $(( (t1 - t0) / 1000 ))" >>"$out/first-present.txt"
}
: >"$out/first-present.txt"
rss() {  # name, then the command: peak resident set in kB, one line a run
  local name=$1
  shift
  /usr/bin/time -f "%M" -o "$out/rss.tmp" "$@" >/dev/null 2>&1 || true
  tail -n 1 "$out/rss.tmp" >>"$out/rss-$name.txt"
}
: >"$out/rss-baseline.txt"
: >"$out/rss-game.txt"
rounds=10
memory_rounds=1
[ "$only" = window ] && rounds="${BENCH_ROUNDS:-10}" memory_rounds="$rounds"
for i in $(seq "$rounds"); do
  first baseline 0 "$bin/bench/MinimalWindow"
  first game 0 "$game" --data "$data" --scene 0 --size 1920x1080
  # The first present with the start scene drawn, whichever present it is.
  first content 1 "$game" --data "$data" --scene 0 --size 1920x1080
  # What one full-window textured quad costs here before its first present.
  first floor 1 "$bin/bench/FloorWindow" 1
  if [ "$i" -le "$memory_rounds" ]; then
    rss baseline "$bin/bench/MinimalWindow" 120
    rss game "$game" --data "$data" --scene 1 --frames 120 --size 1920x1080
  fi
done
if [ "$only" = window ]; then
  python3 - "$out" <<'PY'
import statistics, sys
from collections import defaultdict
out = sys.argv[1]
times = defaultdict(list)
for line in open(f"{out}/first-present.txt"):
    name, us = line.split()
    times[name].append(int(us) / 1000)
rss = {n: [int(l) / 1024 for l in open(f"{out}/rss-{n}.txt") if l.strip()] for n in ("baseline", "game")}
base = statistics.median(times["baseline"])
for name in ("baseline", "game", "content", "floor"):
    m = statistics.median(times[name])
    print(f"exec to first present, {name}: {m:.1f} ms ({m / base:.2f}x) over {len(times[name])} runs")
mb, mg = statistics.median(rss["baseline"]), statistics.median(rss["game"])
print(f"peak memory, 120 frames: bare {mb:.1f} MB, game {mg:.1f} MB ({mg / mb:.2f}x) over {len(rss['game'])} runs")
PY
  exit 0
fi

# CPU per second of play in the window (every thread: llvmpipe draws on all
# cores), the game on level 1 played by its replay against FloorWindow, one
# opaque full-screen textured quad a frame. Each runs a short and a long
# stretch; the difference leaves out start-up, so what remains is play.
: >"$out/window-cpu.txt"
cpu() {  # name, frames, then the command
  local name=$1 frames=$2
  shift 2
  /usr/bin/time -f "%U %S %e" -o "$out/cpu.tmp" "$@" >/dev/null 2>&1 || true
  echo "$name $frames $(tail -n 1 "$out/cpu.tmp")" >>"$out/window-cpu.txt"
}
for round in 1 2 3; do
  for frames in 240 960; do
    cpu floor "$frames" "$bin/bench/FloorWindow" "$frames"
    cpu game "$frames" "$game" --data "$data" --scene 1 --frames "$frames" --size 1920x1080 \
      --script tests/fixtures/replays/level1.txt
  done
done
kill "$xvfb" 2>/dev/null || true

# The browser bench's section (scripts/web.sh bench) is its own: kept as it is.
web_section=$(sed -n '/^<!-- browser bench:/,/^<!-- end of browser bench -->/p' docs/performance.md 2>/dev/null || true)
python3 scripts/bench_report.py "$out" >docs/performance.md
if [ -n "$web_section" ]; then printf '\n%s\n' "$web_section" >>docs/performance.md; fi
echo "bench: wrote docs/performance.md (raw outputs in $out)"
