#!/usr/bin/env bash
# Configures and builds the game for wasm in build/web-build (JOBS parallel compiles), after
# the third-party libraries are in the web cache. FRONTEND=OFF builds only the Node program;
# WEB_BUILD_DIR moves the build folder.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
. "$ROOT/scripts/web/env.sh"
JOBS=${JOBS:-2}
FRONTEND=${FRONTEND:-ON}
BUILD=${WEB_BUILD_DIR:-$ROOT/build/web-build}
emcmake cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DROLLHAVEN_TESTS=OFF -DROLLHAVEN_BENCH=OFF -DROLLHAVEN_FRONTEND="$FRONTEND" \
  -DROLLHAVEN_WERROR=OFF "${WEB_CMAKE_ARGS[@]}" > "$BUILD.configure.log" 2>&1 ||
  { cat "$BUILD.configure.log"; exit 1; }
cmake --build "$BUILD" -j "$JOBS" ${TARGETS:+--target $TARGETS}
