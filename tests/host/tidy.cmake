# The headless player keeps the audio engine's request log, so scripts and
# tools reading RoundProbe see what would have sounded: the title music.
add_player_test(headless_audio_log
  ARGS ${HEADLESS} --frames 60
    "--exec-at" "60:local n = 0 for _, r in ipairs(RoundProbe:audioRequests()) do if r.op == 'playMusic' and r.path:find('musice/youxifengmian.mp3', 1, true) and r.loop then n = n + 1 end end assert(n == 1, 'no title music in the log')")
