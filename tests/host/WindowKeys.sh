#!/bin/sh
# WindowKeys.sh PLAYER PNG_CHECK DIR: under an X server (xvfb-run), drives
# the windowed player with real key events through xdotool: F3 shows the
# frame-time overlay, a resized window still gives F12 screenshots of the
# frame's own size, F11 goes fullscreen, Ctrl+R relaunches the package (a
# second first start in the same process) and Esc then quits.
player=$1
png_check=$2
dir=$3
rm -rf "$dir"
mkdir -p "$dir"
out=$dir/out.txt
fail() {
  echo "$1"
  cat "$out"
  kill "$pid" 2>/dev/null
  exit 1
}
window() {
  timeout 30 xdotool search --sync --onlyvisible --name "Old Woman" | head -1
}

"$player" --data-dir "$dir/data" >"$out" 2>&1 &
pid=$!
wid=$(window)
[ -n "$wid" ] || fail "no window"
sleep 1
xdotool windowfocus --sync "$wid"
xdotool key F3
xdotool windowsize --sync "$wid" 1000 700
sleep 0.5
xdotool key F12
xdotool key F11
sleep 1
xdotool key ctrl+r
sleep 2
wid=$(window)
[ -n "$wid" ] || fail "no window after Ctrl+R"
sleep 1
xdotool windowfocus --sync "$wid"
xdotool key Escape
i=0
while kill -0 "$pid" 2>/dev/null && [ $i -lt 100 ]; do
  sleep 0.1
  i=$((i + 1))
done
kill -0 "$pid" 2>/dev/null && fail "Esc did not quit"
wait "$pid" || fail "the player failed"

for line in "frame-time overlay on" "screenshot saved to" "fullscreen on" "relaunching"; do
  grep -q "player: $line" "$out" || fail "no '$line'"
done
[ "$(grep -c 'first start' "$out")" -eq 2 ] || fail "Ctrl+R did not start the package again"
shot=$(ls "$dir"/data/screenshots/*.png 2>/dev/null | head -1)
[ -n "$shot" ] || fail "F12 wrote no screenshot"
"$png_check" "$shot" | grep -q " 854x480," || fail "the screenshot is not the frame's 854x480"
echo "window keys: all as expected"
