#!/usr/bin/env bash
# fetch.sh <cache dir> <source package>=<upstream version>...
# Fetches Debian source packages through an apt configuration of its own
# (sources list, lists and archives under <cache dir>/apt, never the
# machine's /etc/apt), so apt checks the archive's signed checksums, then
# unpacks each with dpkg-source (which checks them against the .dsc and
# applies Debian's patches) into <cache dir>/src/<package>-<version>.
# The newest Debian revision of the named upstream version is taken: the
# archive keeps only the latest security update of a release.
# A package already unpacked is not fetched again.
set -euo pipefail
cache=$1
shift
apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/etc/sources.list.d" "$apt_dir/etc/preferences.d" \
  "$cache/src" "$cache/downloads"

suite=${DEBIAN_SUITE:-bookworm}
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
security=${DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
keyring=${DEBIAN_KEYRING:-/usr/share/keyrings/debian-archive-keyring.gpg}
cat > "$apt_dir/etc/sources.list" <<SOURCES
deb-src [signed-by=$keyring] $mirror $suite main
deb-src [signed-by=$keyring] $mirror $suite-updates main
deb-src [signed-by=$keyring] $security $suite-security main
SOURCES

apt_opts=(
  -o "Dir::Etc::SourceList=$apt_dir/etc/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/etc/sources.list.d"
  -o "Dir::Etc::Preferences=$apt_dir/etc/preferences"
  -o "Dir::Etc::PreferencesParts=$apt_dir/etc/preferences.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
  -o "Dir::Cache::Archives=$apt_dir/archives"
  -o "Debug::NoLocking=1"
  -o "APT::Sandbox::User=$(id -un)"
  -o "Acquire::Languages=none"
  -o "Acquire::IndexTargets::deb::Packages::DefaultEnabled=false"
)

missing=()
for pin in "$@"; do
  [ -f "$cache/src/${pin/=/-}/.unpacked" ] || missing+=("$pin")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "web deps: fetching ${missing[*]} from Debian's archive"
apt-get "${apt_opts[@]}" -q update >/dev/null
# The newest revision of <package>'s upstream version <upstream>, or nothing.
newest_revision() {
  local best=""
  for v in $(apt-cache "${apt_opts[@]}" showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p'); do
    local up=${v#*:}
    up=${up%-*}
    [ "$up" = "$2" ] || continue
    if [ -z "$best" ] || dpkg --compare-versions "$v" gt "$best"; then best=$v; fi
  done
  echo "$best"
}

for pin in "${missing[@]}"; do
  name=${pin%%=*}
  upstream=${pin#*=}
  version=$(newest_revision "$name" "$upstream")
  if [ -z "$version" ]; then
    echo "web deps: Debian's archive ($suite) has no source package $name of version $upstream" >&2
    exit 1
  fi
  work=$cache/downloads/$name-$upstream
  rm -rf "$work"
  mkdir -p "$work"
  (cd "$work" && apt-get "${apt_opts[@]}" -q --download-only source "$name=$version" >/dev/null)
  dest=$cache/src/$name-$upstream
  rm -rf "$dest"
  # The .dsc's own signature is its uploader's (not on this machine); the
  # files were checked against the archive's signed index by apt, and
  # dpkg-source checks them again against the .dsc.
  if ! dpkg-source --require-strong-checksums --no-copy -x "$work"/*.dsc "$dest" >"$work/unpack.log" 2>&1; then
    cat "$work/unpack.log" >&2
    exit 1
  fi
  echo "$version" >"$dest/.debian-version"
  touch "$dest/.unpacked"
  rm -rf "$work"
done
