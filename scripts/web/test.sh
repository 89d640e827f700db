#!/usr/bin/env bash
# The browser build's checks, without a display:
# 1. the headless bot under Node plays seeded games whose per-game lines must equal the native
#    program's for the same seeds;
# 2. headless Chromium loads build/web from 127.0.0.1 and plays as a phone (browser-test.js).
# WEB_TEST_PART=node or browser runs one part only. NATIVE is the native program to compare
# with (default: the release build, else the asan one, else a release build is made).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
. "$ROOT/scripts/web/env.sh"
PART=${WEB_TEST_PART:-all}
OUT=$ROOT/build/web-test
mkdir -p "$OUT"
status=0

if [ "$PART" = all ] || [ "$PART" = node ]; then
  if [ -z "${NATIVE:-}" ]; then
    for preset in release asan; do
      [ -x "$ROOT/build/$preset/src/app/rollhaven" ] && { NATIVE=$ROOT/build/$preset/src/app/rollhaven; break; }
    done
  fi
  if [ -z "${NATIVE:-}" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release -j "${JOBS:-2}" --target rollhaven
    NATIVE=$ROOT/build/release/src/app/rollhaven
  fi
  echo "native program: ${NATIVE#$ROOT/}"
  NODE_PROGRAM=$ROOT/build/web-build/rollhaven_node.js
  for seed in ${WEB_TEST_SEEDS:-1 42 2026}; do
    native_dir=$(mktemp -d) web_dir=$(mktemp -d)
    args=(--headless --bot random --games 2 --seed "$seed" --instant-roll)
    "$NATIVE" "${args[@]}" --data-dir "$native_dir" 2>/dev/null | grep '^game ' > "$OUT/native-$seed.txt" || true
    node --no-experimental-fetch "$NODE_PROGRAM" "${args[@]}" --data-dir "$web_dir" \
      --content "$ROOT/content" 2>/dev/null | grep '^game ' > "$OUT/node-$seed.txt" || true
    rm -rf "$native_dir" "$web_dir"
    if [ -s "$OUT/native-$seed.txt" ] && cmp -s "$OUT/native-$seed.txt" "$OUT/node-$seed.txt"; then
      echo "ok   seed $seed: the Node build's game lines equal the native ones"
      sed 's/^/       /' "$OUT/node-$seed.txt"
    else
      echo "FAIL seed $seed: the game lines differ (native, then Node):"
      diff "$OUT/native-$seed.txt" "$OUT/node-$seed.txt" | sed 's/^/       /' || true
      status=1
    fi
  done
fi

if [ "$PART" = all ] || [ "$PART" = browser ]; then
  node "$ROOT/scripts/web/browser-test.js" "$ROOT/build/web" "$OUT" || status=1
  echo "screenshots in build/web-test/"
fi
exit $status
