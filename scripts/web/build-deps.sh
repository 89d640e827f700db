#!/usr/bin/env bash
# Builds the third-party libraries of the browser build for wasm from Debian's source packages
# (unpacked with their Debian patches applied) into the web cache's sysroot. Each library is
# built once per machine; a stamp file records it. JOBS limits the parallel compiles.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/env.sh"
JOBS=${JOBS:-2}
SRC=$WEB_CACHE/src
mkdir -p "$SRC" "$WEB_CACHE/stamps"
export EMCC_CFLAGS="-O2"

# unpack PACKAGE: prints the unpacked source folder of Debian's source package PACKAGE.
unpack() {
  local pkg=$1 dir
  dir=$(ls -d "$SRC/$pkg"-[0-9]*/ 2>/dev/null | head -n 1 || true)
  if [ -z "$dir" ]; then
    (cd "$SRC" && apt-get source -qq "$pkg" >&2)
    dir=$(ls -d "$SRC/$pkg"-[0-9]*/ | head -n 1)
  fi
  echo "${dir%/}"
}

# cmake_lib NAME PACKAGE [CMAKE ARGS...]: configure, build and install one library.
cmake_lib() {
  local name=$1 pkg=$2; shift 2
  local stamp=$WEB_CACHE/stamps/$name
  [ -f "$stamp" ] && return 0
  local dir; dir=$(unpack "$pkg")
  echo "== $name from $(basename "$dir")"
  rm -rf "$dir/build-wasm"
  emcmake cmake -S "$dir" -B "$dir/build-wasm" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF "${WEB_CMAKE_ARGS[@]}" "$@" > "$WEB_CACHE/$name.log" 2>&1 ||
    { tail -n 30 "$WEB_CACHE/$name.log"; exit 1; }
  cmake --build "$dir/build-wasm" -j "$JOBS" >> "$WEB_CACHE/$name.log" 2>&1 ||
    { tail -n 30 "$WEB_CACHE/$name.log"; exit 1; }
  cmake --install "$dir/build-wasm" >> "$WEB_CACHE/$name.log" 2>&1 ||
    { tail -n 30 "$WEB_CACHE/$name.log"; exit 1; }
  touch "$stamp"
}

# Bullet: only the three libraries the dice need; headers as Debian installs them.
bullet() {
  local stamp=$WEB_CACHE/stamps/bullet
  [ -f "$stamp" ] && return 0
  local dir; dir=$(unpack bullet)
  echo "== bullet from $(basename "$dir")"
  rm -rf "$dir/build-wasm"
  emcmake cmake -S "$dir" -B "$dir/build-wasm" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF "${WEB_CMAKE_ARGS[@]}" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
    -DBUILD_BULLET3=OFF -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF \
    > "$WEB_CACHE/bullet.log" 2>&1 || { tail -n 30 "$WEB_CACHE/bullet.log"; exit 1; }
  cmake --build "$dir/build-wasm" -j "$JOBS" --target LinearMath BulletCollision BulletDynamics \
    >> "$WEB_CACHE/bullet.log" 2>&1 || { tail -n 30 "$WEB_CACHE/bullet.log"; exit 1; }
  local inc=$WEB_PREFIX/include/bullet
  mkdir -p "$inc" "$WEB_PREFIX/lib/pkgconfig"
  (cd "$dir/src" && find . -name '*.h' -exec install -D -m 644 {} "$inc/{}" \;)
  find "$dir/build-wasm/src" -name 'lib*.a' -exec cp {} "$WEB_PREFIX/lib/" \;
  cat > "$WEB_PREFIX/lib/pkgconfig/bullet.pc" <<PC
prefix=$WEB_PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include/bullet

Name: bullet
Description: Bullet physics (LinearMath, BulletCollision, BulletDynamics) for wasm
Version: $(basename "$dir" | sed 's/^bullet-//')
Libs: -L\${libdir} -lBulletDynamics -lBulletCollision -lLinearMath
Cflags: -I\${includedir}
PC
  touch "$stamp"
}

# Header-only libraries come from the host's packages (they hold no machine code), with a
# small package configuration each so the project's find_package calls work unchanged.
headers() {
  mkdir -p "$WEB_PREFIX/include"
  for d in nlohmann CLI; do
    [ -e "$WEB_PREFIX/include/$d" ] || cp -r "/usr/include/$d" "$WEB_PREFIX/include/$d"
  done
  header_package nlohmann_json nlohmann_json::nlohmann_json \
    "$(dpkg-query -W -f='${Version}' nlohmann-json3-dev | sed 's/[-+].*//')"
  header_package CLI11 CLI11::CLI11 "$(dpkg-query -W -f='${Version}' libcli11-dev | sed 's/[-+].*//')"
}

# header_package NAME TARGET VERSION: a CMake package of headers in the sysroot's include folder.
header_package() {
  local dir=$WEB_PREFIX/lib/cmake/$1
  mkdir -p "$dir"
  cat > "$dir/$1Config.cmake" <<CFG
if(NOT TARGET $2)
  add_library($2 INTERFACE IMPORTED)
endif()
CFG
  cat > "$dir/$1ConfigVersion.cmake" <<CFG
set(PACKAGE_VERSION "$3")
if(PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
else()
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
endif()
CFG
}

headers
bullet
cmake_lib pugixml pugixml -DPUGIXML_BUILD_TESTS=OFF
[ "${1:-}" = "--engine-only" ] && exit 0
cmake_lib sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF
cmake_lib freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_lib sdl2-ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
cmake_lib sdl2-image libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
  -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
# Only the mixer itself: the game's sounds are made at run time, so no decoder is needed.
cmake_lib sdl2-mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
  -DSDL2MIXER_WAVE=ON
echo "build-deps: done ($WEB_PREFIX)"
