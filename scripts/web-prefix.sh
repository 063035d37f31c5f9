# The browser build's dependency prefix, sourced by scripts/web.sh (which
# sets root, jobs, figures, say and die). Its key hashes this file, so an edit
# here, and only here, builds the prefix again.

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
  { sha256sum "$root/scripts/web-prefix.sh" | cut -d' ' -f1; emcc --version | head -1; echo "$versions"; } | sha256sum | cut -c1-16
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
