#!/usr/bin/env bash
# The browser build of the game, from the same C++ with emscripten.
#
#   bash scripts/web.sh          builds build/web/ (the dependency prefix first, once)
#   bash scripts/web.sh serve    builds, then serves build/web/ on 127.0.0.1 (PORT, default 8080)
#   bash scripts/web.sh test     builds, then plays the page in headless Chromium (tests/web)
#   bash scripts/web.sh figures  measures a cold and a cached build and the page, into docs/web.md
#
# The dependencies (SDL2 and its companions, Box2D, SQLite, zlib, libpng,
# freetype, nlohmann/json) are built from Debian's source packages into a
# static prefix under the user's cache folder, keyed by this script, the
# compiler and the source versions; a later run with the same key reuses it.
# Timings go to build/web/figures.env (docs/web.md quotes them).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
cmd="${1:-build}"

export NODE_PATH=/usr/share/nodejs  # emcc's optimizer needs Debian's acorn, not the node on PATH
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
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
  fonts-dejavu-core gzip)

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

# --- the dependency prefix -------------------------------------------------

# Debian source package of each dependency, in build order (zlib before
# libpng and freetype; SDL2 before its companions).
sources=(libsdl2 zlib libpng1.6 freetype box2d nlohmann-json3 sqlite3 libsdl2-image libsdl2-ttf libsdl2-mixer)

source_versions() {
  local s dsc
  for s in "${sources[@]}"; do
    # The release's version: the security index lists sources the mirror lacks.
    dsc=$(apt-get source --print-uris -q "$s/bookworm" 2>/dev/null | grep -o "'[^']*\.dsc'" | tr -d "'") ||
      die "apt knows no source package $s/bookworm"
    basename "$dsc"
  done
}

prefix_key() {
  local versions
  versions=$(source_versions) || exit 1
  { sha256sum "$root/scripts/web.sh" | cut -d' ' -f1; emcc --version | head -1; echo "$versions"; } | sha256sum | cut -c1-16
}

# Unpacks Debian's source of $1 into the current folder and prints its folder.
fetch() {
  apt-get source -q --download-only "$1/bookworm" >/dev/null 2>&1 || die "cannot download the source of $1"
  local dsc
  dsc=$(ls "$1"_*.dsc 2>/dev/null | head -1)
  [ -n "$dsc" ] || dsc=$(ls ./*.dsc | xargs grep -l "^Source: $1\$" | head -1)
  dpkg-source --no-check -x "$dsc" "src-$1" >/dev/null 2>&1 || die "cannot unpack $dsc"
  echo "src-$1"
}

em_cmake() {  # folder, then cmake options
  local dir="$1"
  shift
  emcmake cmake -S "$dir" -B "$dir/_build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$P" \
    -DCMAKE_PREFIX_PATH="$P" -DCMAKE_FIND_ROOT_PATH="$P" -DBUILD_SHARED_LIBS=OFF "$@" >"$dir.log" 2>&1 ||
    die "configure of $dir failed (see $dir.log)"
  cmake --build "$dir/_build" -j"$jobs" >>"$dir.log" 2>&1 || die "build of $dir failed (see $dir.log)"
  cmake --install "$dir/_build" >>"$dir.log" 2>&1 || die "install of $dir failed (see $dir.log)"
}

build_sdl2() {
  local d
  d=$(fetch libsdl2)
  (cd "$d" && emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$P" --disable-shared --enable-static \
    --disable-assembly --disable-threads --disable-cpuinfo --enable-video-emscripten --disable-video-x11 \
    --disable-video-wayland --disable-pulseaudio --disable-alsa --disable-jack --disable-pipewire \
    --disable-sndio --disable-esd --disable-arts --disable-nas --disable-libudev --disable-dbus --disable-ibus \
    --disable-hidapi >"../$d.log" 2>&1 && emmake make -j"$jobs" >>"../$d.log" 2>&1 &&
    emmake make install >>"../$d.log" 2>&1) || die "SDL2 failed (see $W/$d.log)"
}

build_zlib() {
  local d
  d=$(fetch zlib)
  (cd "$d" && CHOST= emconfigure ./configure --static --prefix="$P" >"../$d.log" 2>&1 &&
    emmake make -j"$jobs" libz.a >>"../$d.log" 2>&1 && emmake make install >>"../$d.log" 2>&1) ||
    die "zlib failed (see $W/$d.log)"
}

build_sqlite() {
  local d
  d=$(fetch sqlite3)
  # Debian ships the full tree: make the one-file amalgamation natively, then compile that.
  (cd "$d" && mkdir -p _native && cd _native && ../configure >"../../$d.log" 2>&1 &&
    make sqlite3.c >>"../../$d.log" 2>&1) || die "sqlite3.c failed (see $W/$d.log)"
  mkdir -p "$P/include" "$P/lib"
  # A small log keeps each write's sync to the browser's storage small.
  emcc -O2 -c "$d/_native/sqlite3.c" -o "$d/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DEFAULT_WAL_AUTOCHECKPOINT=32 -DSQLITE_DEFAULT_JOURNAL_SIZE_LIMIT=131072 >>"$d.log" 2>&1 ||
    die "sqlite3 failed (see $W/$d.log)"
  emar rcs "$P/lib/libsqlite3.a" "$d/sqlite3.o"
  cp "$d/_native/sqlite3.h" "$d/_native/../sqlite3ext.h" "$P/include/" 2>/dev/null || cp "$d/_native/sqlite3.h" "$P/include/"
}

build_prefix() {
  local key started=$SECONDS
  key=$(prefix_key) || exit 1
  local cache="${XDG_CACHE_HOME:-$HOME/.cache}/blockstep"
  P="$cache/web-prefix-$key"
  if [ -f "$P/.done" ]; then
    say "dependency prefix $P (cached)"
    echo "prefix_seconds_cached=$((SECONDS - started))" >>"$figures.tmp"
    return 0
  fi
  mkdir -p "$cache"
  exec 9>"$cache/web-prefix.lock"
  flock 9
  if [ -f "$P/.done" ]; then return 0; fi
  say "building the dependency prefix into $P (about 2.5 minutes on 2 cores)"
  local start=$SECONDS
  rm -rf "$P" "$P.work"
  W="$P.work"
  mkdir -p "$W" "$P"
  cd "$W"
  # SDL2's configure is the long serial part: start it first, build the rest beside it.
  build_sdl2 &
  local sdl=$!
  build_zlib
  local d
  d=$(fetch libpng1.6)
  em_cmake "$d" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF
  d=$(fetch freetype)
  em_cmake "$d" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON
  d=$(fetch box2d)
  em_cmake "$d" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
  d=$(fetch nlohmann-json3)
  em_cmake "$d" -DJSON_BuildTests=OFF -DJSON_Install=ON
  build_sqlite
  wait "$sdl" || die "SDL2 failed (see $W/src-libsdl2.log)"
  d=$(fetch libsdl2-image)
  em_cmake "$d" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
    -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
  d=$(fetch libsdl2-ttf)
  em_cmake "$d" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
  d=$(fetch libsdl2-mixer)
  em_cmake "$d" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=OFF
  cd "$root"
  rm -rf "$W"
  touch "$P/.done"
  say "dependency prefix built in $((SECONDS - start)) s"
  echo "prefix_seconds_cold=$((SECONDS - start))" >>"$figures.tmp"
}

# --- the game ----------------------------------------------------------------

build_game() {
  local start=$SECONDS
  cmake --preset web -DBLOCKSTEP_WEB_PREFIX="$P" >build/web-configure.log 2>&1 ||
    { cat build/web-configure.log; die "configure of the web build failed"; }
  cmake --build --preset web -j"$jobs" || die "web build failed"
  echo "game_seconds=$((SECONDS - start))" >>"$figures.tmp"
  say "built build/web/ in $((SECONDS - start)) s; open index.html through: bash scripts/web.sh serve"
}

record_sizes() {
  local f
  for f in blockstep.wasm blockstep.js blockstep.data; do
    local key=${f#blockstep.}
    echo "${key}_bytes=$(stat -c %s "build/web/$f")"
    echo "${key}_gzip_bytes=$(gzip -9 -c "build/web/$f" | wc -c)"
  done >>"$figures.tmp"
}

build_all() {
  install_packages
  ensure_source_index
  mkdir -p build/web
  : >"$figures.tmp"
  build_prefix
  build_game
  record_sizes
  mv "$figures.tmp" "$figures"
}

# The figures docs/web.md quotes: a cold prefix in an empty cache folder, the
# same again cached, the game from an empty build folder, the sizes, and what
# the browser test measures. Run it on the machine the figures describe
# (taskset -c 0,1 for two cores).
write_figures() {
  local cache_dir
  cache_dir=$(mktemp -d)
  rm -rf build/web
  XDG_CACHE_HOME="$cache_dir" build_all
  XDG_CACHE_HOME="$cache_dir" build_prefix_again
  /usr/bin/python3 tests/web/browser_test.py --site build/web --out build/web/test --figures "$figures" ||
    die "the browser test failed (screenshots and log in build/web/test/)"
  rm -rf "$cache_dir"
  {
    echo "cores=$(nproc)"
    echo "emcc=$(emcc --version | head -1 | sed 's/ (.*//; s/.* //')"
    echo "chromium=$(chromium --version 2>/dev/null | awk '{print $2}')"
  } >>"$figures"
  /usr/bin/python3 tests/web/figures.py "$figures" docs/web.md
  say "figures written to docs/web.md"
}

build_prefix_again() {
  : >"$figures.tmp"
  build_prefix
  cat "$figures.tmp" >>"$figures"
  rm -f "$figures.tmp"
}

case "$cmd" in
  build) build_all ;;
  serve)
    build_all
    port="${PORT:-8080}"
    say "serving build/web/ at http://127.0.0.1:$port/ (from a phone on this network: HOST=0.0.0.0, then this machine's address)"
    exec /usr/bin/python3 -m http.server "$port" --bind "${HOST:-127.0.0.1}" --directory build/web
    ;;
  test)
    build_all
    /usr/bin/python3 tests/web/browser_test.py --site build/web --out build/web/test --figures "$figures" ||
      die "the browser test failed (screenshots and log in build/web/test/)"
    say "browser test passed; screenshots in build/web/test/"
    ;;
  figures) write_figures ;;
  *) die "unknown command '$cmd' (build, serve, test or figures)" ;;
esac
