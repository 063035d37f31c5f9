#!/usr/bin/env bash
# The browser build of the game, from the same C++ with emscripten.
#
#   bash scripts/web.sh          builds build/web/ and its deploy folder build/web/site/
#                                (the dependency prefix first, once)
#   bash scripts/web.sh serve    builds, then serves build/web/site/ on 127.0.0.1 (PORT, default 8080)
#   bash scripts/web.sh test     builds, then plays the page in headless Chromium (tests/web)
#   bash scripts/web.sh audit    builds, then runs Lighthouse (pinned, from npm) on the served site
#   bash scripts/web.sh figures  measures a cold and a cached build, the page and the audit, into docs/web.md
#   bash scripts/web.sh bench    builds, then times level 1 at pixel ratios 1, 2, 3 against a floor page
#                                (scripts/webbench.py), into its own section of docs/performance.md
#
# The dependencies (SDL2 and its companions, Box2D, SQLite, zlib, libpng,
# freetype, nlohmann/json) are built from Debian's source packages into a
# static prefix under the user's cache folder, keyed by scripts/web-prefix.sh, the
# compiler and the source versions; a later run with the same key reuses it.
# Timings go to build/web/figures.env (docs/web.md quotes them).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
cmd="${1:-build}"

export NODE_PATH=/usr/share/nodejs  # emcc's optimizer needs Debian's acorn, not the node on PATH
jobs=${BLOCKSTEP_JOBS:-$(nproc)}
[ "$jobs" -gt 8 ] && jobs=8
export BLOCKSTEP_JOBS=$jobs
figures="$root/build/web/figures.env"

say() { echo "web: $*"; }
die() {
  echo "web: FAILED: $*" >&2
  exit 1
}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# --- packages -------------------------------------------------------------

packages=(emscripten chromium python3-websocket dpkg-dev tcl build-essential cmake pkg-config
  fonts-dejavu-core gzip brotli python3-fonttools optipng sox)

install_packages() {
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  say "installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -q
  as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# apt ships no source lines; add them beside the binary ones, once.
ensure_source_index() {
  if grep -rqs '^\(deb-src\|Types:.*deb-src\)' /etc/apt/sources.list /etc/apt/sources.list.d/; then return 0; fi
  say "adding source lines to apt"
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed 's/^Types: deb$/Types: deb-src/' "$f" | as_root tee "/etc/apt/sources.list.d/blockstep-src-$(basename "$f")" >/dev/null
  done
  if [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | as_root tee /etc/apt/sources.list.d/blockstep-src.list >/dev/null
  fi
  as_root apt-get update -q
}

# The dependency prefix: build_prefix sets P (scripts/web-prefix.sh).
source "$root/scripts/web-prefix.sh"

# --- the game ----------------------------------------------------------------

build_game() {
  local start=$SECONDS
  cmake --preset web -DBLOCKSTEP_WEB_PREFIX="$P" >build/web-configure.log 2>&1 ||
    { cat build/web-configure.log; die "configure of the web build failed"; }
  cmake --build --preset web -j"$jobs" || die "web build failed"
  echo "game_seconds=$((SECONDS - start))" >>"$figures.tmp"
  say "built build/web/ in $((SECONDS - start)) s; open index.html through: bash scripts/web.sh serve"
}

# Only what a player downloads, hashed and precompressed (web/make_site.py).
build_site() {
  /usr/bin/python3 web/make_site.py build/web build/web/site || die "the deploy folder could not be made"
}

record_sizes() {
  local f key site
  for f in blockstep.wasm blockstep.js blockstep.data later.js later.data; do
    key=${f#blockstep.}
    key=${key/./_}
    site=$(ls build/web/site/"${f%.*}".*."${f##*.}")
    echo "${key}_bytes=$(stat -c %s "$site")"
    echo "${key}_gzip_bytes=$(stat -c %s "$site.gz")"
    echo "${key}_br_bytes=$(stat -c %s "$site.br")"
  done >>"$figures.tmp"
  /usr/bin/python3 web/make_site.py --sizes build/web/site >>"$figures.tmp"
}

build_all() {
  install_packages
  ensure_source_index
  mkdir -p build/web
  : >"$figures.tmp"
  build_prefix
  build_game
  build_site
  record_sizes
  mv "$figures.tmp" "$figures"
}

# The figures docs/web.md quotes: a cold prefix in an empty cache folder, the
# same again cached, the game from an empty build folder, the sizes, and what
# the browser test measures. Run it on the machine the figures describe
# (taskset -c 0,1 for two cores).
write_figures() {
  local cache_dir cold
  cache_dir=$(mktemp -d)
  cold=$(mktemp)
  rm -rf build/web
  XDG_CACHE_HOME="$cache_dir" build_all
  rm -rf "$cache_dir"
  cp "$figures" "$cold"
  # Then as a player's machine has it: the prefix from the user's cache.
  build_all
  cat "$cold" >>"$figures"  # the cold build's times win (figures.py keeps a key's last line)
  rm -f "$cold"
  /usr/bin/python3 tests/web/browser_test.py --site build/web/site --out build/web/test --figures "$figures" ||
    die "the browser test failed (screenshots and log in build/web/test/)"
  run_audit
  /usr/bin/python3 tests/web/timing.py build/web/site --figures "$figures" --out build/web/timing ||
    die "the timing runs failed"
  {
    echo "jobs=$jobs"
    echo "load=$(cut -d' ' -f1 /proc/loadavg)"
    echo "emcc=$(emcc --version | head -1 | grep -o '[0-9]*\.[0-9]*\.[0-9]*' | head -1)"
    echo "chromium=$(chromium --version 2>/dev/null | awk '{print $2}')"
  } >>"$figures"
  /usr/bin/python3 tests/web/figures.py "$figures" docs/web.md
  say "figures written to docs/web.md"
}

# Lighthouse, pinned (13 wants a newer Node than Debian's), installed once
# from npm into the cache folder; run with Debian's chromium.
lighthouse_version=12.2.3
run_audit() {
  local dir="${XDG_CACHE_HOME:-$HOME/.cache}/blockstep/lighthouse-$lighthouse_version"
  command -v npm >/dev/null || { packages+=(npm); install_packages; }
  if [ ! -x "$dir/node_modules/.bin/lighthouse" ]; then
    say "installing lighthouse $lighthouse_version from npm"
    mkdir -p "$dir"
    npm install --prefix "$dir" --no-audit --no-fund --save-exact "lighthouse@$lighthouse_version" >"$dir.log" 2>&1 ||
      { cat "$dir.log"; die "npm could not install lighthouse $lighthouse_version"; }
  fi
  /usr/bin/python3 tests/web/audit.py "$dir/node_modules/.bin/lighthouse" build/web/site --figures "$figures" \
    --out build/web/audit || die "the audit failed (build/web/audit/)"
}

case "$cmd" in
  build) build_all ;;
  serve)
    build_all
    port="${PORT:-8080}"
    say "serving build/web/site/ (from a phone on this network: HOST=0.0.0.0, then this machine's address)"
    exec /usr/bin/python3 web/serve.py build/web/site --port "$port" --host "${HOST:-127.0.0.1}"
    ;;
  test)
    build_all
    /usr/bin/python3 tests/web/browser_test.py --site build/web/site --out build/web/test --figures "$figures" ||
      die "the browser test failed (screenshots and log in build/web/test/)"
    say "browser test passed; screenshots in build/web/test/"
    ;;
  audit)
    build_all
    run_audit
    ;;
  figures) write_figures ;;
  bench)
    build_all
    /usr/bin/python3 scripts/webbench.py build/web/site --doc docs/performance.md --out build/web/bench ||
      die "the browser bench failed (build/web/bench/)"
    ;;
  *) die "unknown command '$cmd' (build, serve, test, audit, figures or bench)" ;;
esac
