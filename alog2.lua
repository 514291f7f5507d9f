local seen = 0
engine.ScriptTimer:schedule(function()
  local n = RoundProbe:audioRequestCount()
  for i = seen, n - 1 do
    if RoundProbe:audioRequestOp(i) ~= 'stopEffect' then
      engine.log('alog', string.format('%d %s %s', engine.Director:getInstance():getTotalFrames(), RoundProbe:audioRequestOp(i), RoundProbe:audioRequestPath(i)))
    end
  end
  seen = n
end, 0, false)
