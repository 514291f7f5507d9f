#!/bin/sh
# The soak run: a bot session of FRAMES frames at 60 a second (108000: 30
# minutes of game time) under the sanitizers; it passes with no sanitizer
# report and no leak. Prints the player's resident memory once a minute.
# Usage: BotSoak.sh PLAYER DIR SANITIZED(0|1) FRAMES
set -u
player=$1 dir=$2 sanitized=$3 frames=$4
if [ "$sanitized" != "1" ]; then
  echo "the soak run needs a sanitizer build: cmake -DSANITIZE=ON (see the README)"
  exit 77
fi
rm -rf "$dir" && mkdir -p "$dir"
# Mesa's GL driver is unloaded when the EGL display ends, before the leak
# check at exit: blocks its globals still held then look leaked, from an
# "<unknown module>" no suppression can name. Loaded up front (after the
# sanitizer runtime, which must come first) it stays mapped to the end.
preload=$(ldd "$player" | awk '$1 ~ /^libasan/ { print $3 }')
for driver in /usr/lib/*/libgallium*.so /usr/lib/*/dri/swrast_dri.so; do
  [ -e "$driver" ] && preload="$preload $driver"
done
LD_PRELOAD="$preload" \
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:exitcode=23 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions=$(dirname "$0")/soak-lsan.supp:print_suppressions=0 \
  "$player" --headless --fixed-dt 0.016667 --seed 13 --data-dir "$dir/data" --frames "$frames" \
    --bot --bot-revives 1000000 --bot-report "$dir/soak.csv" --stats >"$dir/out.txt" 2>"$dir/err.txt"
status=$?
cat "$dir/out.txt"
echo "resident memory (KiB) by game time, once a minute:"
awk -F, '$1 == "sample" && ($5 + 0) % 60 == 0 { printf "  round %s  %6.0f s  %s\n", $4, $5, $18 }' "$dir/soak.csv"
if grep -E "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$dir/err.txt"; then
  echo "sanitizer report in $dir/err.txt"
  exit 1
fi
[ "$status" -eq 0 ] || { echo "player exit $status (see $dir/err.txt)"; exit 1; }
echo "soak: no sanitizer report, no leak"
