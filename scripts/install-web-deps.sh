#!/usr/bin/env bash
# Installs what the browser build needs: Debian's emscripten toolchain, the tools that unpack
# Debian source packages, and a headless Chromium for `make web-test`. Also makes the source
# packages of the archive this machine already uses reachable: the deb-src entry is derived at
# run time from the machine's own sources file, so no archive address is kept here.
# Idempotent.
set -euo pipefail

PACKAGES=(emscripten binaryen dpkg-dev xz-utils chromium node-ws python3 gzip fonts-dejavu-core)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "install-web-deps: not root and no sudo" >&2; exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive

# deb-src: copy each "Types: deb" stanza of the existing deb822 sources as "Types: deb-src".
SRC_LIST=/etc/apt/sources.list.d/rollhaven-deb-src.sources
updated=0
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/*.sources &&
   ! grep -qs '^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/*.list; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -e 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      $SUDO tee "$SRC_LIST" >/dev/null
  elif [ -f /etc/apt/sources.list ]; then
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      $SUDO tee /etc/apt/sources.list.d/rollhaven-deb-src.list >/dev/null
  else
    echo "install-web-deps: no apt sources to derive a deb-src entry from" >&2; exit 1
  fi
  $SUDO apt-get update -qq; updated=1
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "install-web-deps: installing ${missing[*]}"
  [ $updated -eq 1 ] || $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
echo "install-web-deps: done"
