# The headless player keeps the audio engine's request log, so scripts and
# tools reading RoundProbe see what would have sounded: the title music.
add_player_test(headless_audio_log
  ARGS ${HEADLESS} --frames 60
    "--exec-at" "60:local n = 0 for _, r in ipairs(RoundProbe:audioRequests()) do if r.op == 'playMusic' and r.path:find('musice/youxifengmian.mp3', 1, true) and r.loop then n = n + 1 end end assert(n == 1, 'no title music in the log')")

# A cancelled touch goes into the recording as such and plays back from
# it; the finger is free again after it.
add_player_test(touch_cancel_recorded
  ARGS ${HEADLESS} --frames 40 --input ${HOST_FIXTURES}/touch-cancel.txt --record @DIR@/session.txt)
add_player_test(touch_cancel_replayed AFTER touch_cancel_recorded
  ARGS --headless --data-dir @DIR@/data --replay @DIR@/session.txt
    "--exec-at" "1:local f = assert(io.open('@DIR@/session.txt')) local t = f:read('*a') f:close() assert(t:find('\\n34 touch%-cancel 430 242\\n') and t:find('\\n38 touch%-up 10 10\\n'), t)")
