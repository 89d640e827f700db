# Sourced by the web build scripts: a writable emscripten configuration and cache of our own
# (Debian's is frozen), outside the clone, built once per machine.
# ROLLHAVEN_WEB_CACHE overrides the place; default $XDG_CACHE_HOME/rollhaven-web.
WEB_CACHE=${ROLLHAVEN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rollhaven-web}
# Third-party libraries are installed into a prefix of their own (not the toolchain's sysroot,
# whose include folder must not be named with -isystem ahead of the C++ library's).
WEB_PREFIX=$WEB_CACHE/prefix
EM_SYSTEM_ROOT=${EM_SYSTEM_ROOT:-/usr/share/emscripten}
mkdir -p "$WEB_CACHE" "$WEB_PREFIX"
export EM_CACHE=$WEB_CACHE/em-cache
export EM_CONFIG=$WEB_CACHE/emscripten-config.py
if [ ! -f "$EM_CONFIG" ] || [ "$EM_SYSTEM_ROOT/.emscripten" -nt "$EM_CONFIG" ]; then
  sed -e 's/^FROZEN_CACHE *=.*/FROZEN_CACHE = False/' "$EM_SYSTEM_ROOT/.emscripten" > "$EM_CONFIG.tmp"
  printf "\nCACHE = '%s'\n" "$EM_CACHE" >> "$EM_CONFIG.tmp"
  mv "$EM_CONFIG.tmp" "$EM_CONFIG"
fi
if [ ! -f "$EM_CACHE/sysroot_install.stamp" ]; then
  # Start from the system libraries the package ships, so nothing is rebuilt for them.
  rm -rf "$EM_CACHE.tmp"
  cp -a "$EM_SYSTEM_ROOT/cache" "$EM_CACHE.tmp"
  mv "$EM_CACHE.tmp" "$EM_CACHE"
fi
# Node from another source does not look in Debian's module folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# What emcmake needs to find the libraries in the prefix, and pkg-config to find only them.
export PKG_CONFIG_LIBDIR=$WEB_PREFIX/lib/pkgconfig:$WEB_PREFIX/share/pkgconfig
export PKG_CONFIG_PATH=
WEB_CMAKE_ARGS=(-DCMAKE_PREFIX_PATH="$WEB_PREFIX" -DCMAKE_FIND_ROOT_PATH="$WEB_PREFIX"
  -DCMAKE_INSTALL_PREFIX="$WEB_PREFIX")
