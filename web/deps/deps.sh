#!/usr/bin/env bash
# deps.sh [cache dir]: makes sure the web build's C libraries are built and
# prints their prefix. They live in the cache dir (default
# ${XDG_CACHE_HOME:-~/.cache}/oldwoman-web), outside any build tree, under a
# name made of the package list, the recipes and the compiler's version, so
# a second build (or a fresh build tree) fetches and compiles nothing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/oldwoman-web}
mkdir -p "$cache"
packages=()
while read -r line; do
  line=${line%%#*}
  [ -n "${line// /}" ] && packages+=("$line")
done <"$here/packages.txt"

key=$( (cat "$here/packages.txt" "$here/build.sh"; emcc --version | head -1) | sha256sum | cut -c1-16)
prefix=$cache/prefix-$key
if [ ! -f "$prefix/.complete" ]; then
  "$here/fetch.sh" "$cache" "${packages[@]}" >&2
  "$here/build.sh" "$cache/src" "$prefix" >&2
  touch "$prefix/.complete"
fi
echo "$prefix"
