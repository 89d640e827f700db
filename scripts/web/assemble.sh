#!/usr/bin/env bash
# Gathers the page into build/web as static files: the page, its program and content bundle,
# the manifest and icons for the home screen, and the service worker for an offline start.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
FROM=$ROOT/build/web-build/src/app
OUT=$ROOT/build/web
mkdir -p "$OUT"
for f in index.html index.js index.wasm index.data; do
  [ -f "$FROM/$f" ] || { echo "assemble: $FROM/$f is missing; build first" >&2; exit 1; }
  cp "$FROM/$f" "$OUT/$f"
done
cp "$ROOT/web/shell.js" "$ROOT/web/manifest.webmanifest" "$OUT/"
for size in 192 512; do
  [ "$OUT/icon-$size.png" -nt "$ROOT/scripts/web/make-icons.py" ] ||
    python3 "$ROOT/scripts/web/make-icons.py" "$OUT" "$size"
done
FILES=(index.html index.js index.wasm index.data shell.js manifest.webmanifest icon-192.png icon-512.png)
BUILD_ID=$(cd "$OUT" && cat "${FILES[@]}" | sha256sum | cut -c1-16)
LIST=$(printf '"./"'; printf ', "%s"' "${FILES[@]}")
sed -e "s/@BUILD_ID@/$BUILD_ID/" -e "s|@FILES@|[$LIST]|" "$ROOT/web/sw.js" > "$OUT/sw.js"
raw=$(cd "$OUT" && cat index.wasm index.data index.js | wc -c)
gz=0
for f in index.wasm index.data index.js index.html shell.js; do
  gz=$((gz + $(gzip -9 -c "$OUT/$f" | wc -c)))
done
awk -v raw="$raw" -v gz="$gz" 'BEGIN {
  printf "web: build/web ready (program and content %.2f MB, %.2f MB gzipped)\n", raw / 1048576, gz / 1048576 }'
