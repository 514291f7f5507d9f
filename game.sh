#!/usr/bin/env bash
# One entry point for a fresh Debian machine:
#   ./game.sh play [player flags]   install dependencies, build what playing
#                                   needs (player, libgame.so, sample package,
#                                   the balancing tool), run
#   ./game.sh test                  build everything (the page too) and run every test
#   ./game.sh web [--serve]         build the game as a web page (build-web/www/);
#                                   --serve then serves it on 127.0.0.1
#   ./game.sh deps | build          the single steps (build builds everything)
# JOBS=N sets the build's and the tests' job count (default: every core).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${BUILD_DIR:-$here/build}
jobs=${JOBS:-$(nproc)}
web_build=${WEB_BUILD_DIR:-$here/build-web}

deps() {
  local missing=()
  while read -r pkg; do
    [ -z "$pkg" ] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done < "$here/.ci/packages.txt"
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "game.sh: these Debian packages are missing: ${missing[*]}" >&2
      echo "game.sh: install them as root (apt-get install ...) or install sudo, then run again" >&2
      exit 1
    fi
    sudo="sudo"
  fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

configure() {
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWEB_PAGE_DIR="$web_build/www"
}

# build [target...]: the named targets, or everything.
build() {
  configure
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build "$build" -j "$jobs" "${targets[@]}"
}

# The page: the native build's sample package, the C libraries built by
# web/deps (cached outside the build trees), then emscripten's build of the
# same tree.
web() {
  # Its JS steps need acorn; a node that is not Debian's finds it only so.
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  # emcc builds its own C library into its cache on first use.
  [ -w /usr/share/emscripten/cache ] || export EM_CACHE=${EM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/oldwoman-web/emcache}
  build demo_package
  local prefix
  prefix=$(JOBS=$jobs "$here/web/deps/deps.sh")
  emcmake cmake -S "$here" -B "$web_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DWEB_DEPS_PREFIX="$prefix" -DWEB_PACKAGE_DIR="$build/demo-package" >/dev/null
  # The package data is packed at link time: link again so it is current.
  rm -f "$web_build/www/index.html"
  cmake --build "$web_build" -j "$jobs" --target oldwoman
}

cmd=${1:-play}
shift || true
case "$cmd" in
  deps) deps ;;
  build) deps; build ;;
  play) deps; build player game demo_package balance; exec "$build/host/player" "$@" ;;
  # The soak run (label soak, a sanitizer build) is not part of it: see the README.
  web)
    deps
    web
    if [ "${1:-}" = "--serve" ]; then exec python3 "$here/web/serve.py" "$web_build/www"; fi
    echo "game.sh: the page is in $web_build/www (serve it with: ./game.sh web --serve)"
    ;;
  test) deps; build; web; ctest --test-dir "$build" --output-on-failure -j "$jobs" -LE soak ;;
  *) echo "usage: $0 play [player flags] | test | web [--serve] | deps | build" >&2; exit 2 ;;
esac
