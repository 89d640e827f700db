#!/usr/bin/env bash
# Installs the Debian packages Rollhaven builds, runs and tests with.
# This is the one list of them. Idempotent: only missing packages are installed.
set -euo pipefail

PACKAGES=(
  # toolchain
  g++ cmake make pkg-config clang libclang-rt-14-dev
  # engine layer
  libbullet-dev nlohmann-json3-dev libpugixml-dev
  # front end
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev librsvg2-dev
  fontconfig libfontconfig-dev fonts-dejavu-core
  # command line
  libcli11-dev
  # tests, benchmarks
  googletest libgtest-dev libgmock-dev librapidcheck-dev libbenchmark-dev jq
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#PACKAGES[@]} packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "install-deps: not root and no sudo; please install: ${missing[*]}" >&2
    exit 1
  fi
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "install-deps: done"
