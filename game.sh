#!/usr/bin/env bash
# One entry point for a fresh Debian machine:
#   ./game.sh play [player flags]   install dependencies, build what playing
#                                   needs (player, libgame.so, sample package,
#                                   the balancing tool), run
#   ./game.sh test                  build everything and run every test
#   ./game.sh deps | build          the single steps (build builds everything)
# JOBS=N sets the build's and the tests' job count (default: every core).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${BUILD_DIR:-$here/build}
jobs=${JOBS:-$(nproc)}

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
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
}

# build [target...]: the named targets, or everything.
build() {
  configure
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build "$build" -j "$jobs" "${targets[@]}"
}

cmd=${1:-play}
shift || true
case "$cmd" in
  deps) deps ;;
  build) deps; build ;;
  play) deps; build player game demo_package balance; exec "$build/host/player" "$@" ;;
  # The soak run (label soak, a sanitizer build) is not part of it: see the README.
  test) deps; build; ctest --test-dir "$build" --output-on-failure -j "$jobs" -LE soak ;;
  *) echo "usage: $0 play [player flags] | test | deps | build" >&2; exit 2 ;;
esac
