#!/bin/sh
# WindowKeys.sh PLAYER PNG_CHECK DIR: under an X server (xvfb-run), drives
# the windowed player with real key events through xdotool: F3 shows the
# frame-time overlay, a resized window still gives F12 screenshots of the
# frame's own size, F11 goes fullscreen, Ctrl+R relaunches the package (a
# second first start in the same process), and Esc in the round that
# starts then is the phone's Back key: it pauses the round and does not
# quit (a signal ends the run).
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

"$player" --data-dir "$dir/data" --input "$4" \
  --exec-at "1:renwu_t.JiaoCheng_Tag = 1000 renwu_t.gift_taken = 1 local back = Keys.back Keys.back = function() back() engine.log('keys', (UI.hasDialog(UI.TAG_PAUSE) and engine.Director:getInstance():isPaused()) and 'paused by Esc' or 'Esc did not pause') end" \
  --exec-at "60:assert(RoundProbe:gameMode() == 1, 'no round') engine.log('keys', 'round on')" \
  >"$out" 2>&1 &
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
# Esc once the relaunched game's round runs (a title would ask to quit).
i=0
while ! sed -n '/relaunching/,$p' "$out" | grep -q 'round on' && [ $i -lt 300 ]; do
  sleep 0.1
  i=$((i + 1))
done
xdotool windowfocus --sync "$wid"
xdotool key Escape
i=0
while ! grep -q "by Esc\|did not pause" "$out" && kill -0 "$pid" 2>/dev/null && [ $i -lt 150 ]; do
  sleep 0.1
  i=$((i + 1))
done
kill -0 "$pid" 2>/dev/null || fail "Esc quit the game"
grep -q "paused by Esc" "$out" || fail "no pause after Esc"
kill -TERM "$pid"
wait "$pid" || fail "the player failed"

for line in "frame-time overlay on" "screenshot saved to" "fullscreen on" "relaunching"; do
  grep -q "player: $line" "$out" || fail "no '$line'"
done
[ "$(grep -c 'first start' "$out")" -eq 2 ] || fail "Ctrl+R did not start the package again"
shot=$(ls "$dir"/data/screenshots/*.png 2>/dev/null | head -1)
[ -n "$shot" ] || fail "F12 wrote no screenshot"
"$png_check" "$shot" | grep -q " 854x480," || fail "the screenshot is not the frame's 854x480"
echo "window keys: all as expected"
