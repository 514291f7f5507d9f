-- LÖVE's side of bench/startup_time.py: one frame drawn and shown, then the
-- monotonic clock at that moment on stdout (the same clock the player's
-- --stats reports), then quit.
local ffi = require("ffi")
ffi.cdef [[
typedef struct { long tv_sec; long tv_nsec; } bench_timespec;
int clock_gettime(int clock, bench_timespec* out);
]]
local CLOCK_MONOTONIC = 1

function love.run()
    return function()
        love.event.pump()
        love.graphics.origin()
        love.graphics.clear(0, 0, 0)
        love.graphics.rectangle("fill", 10, 10, 100, 100)
        love.graphics.present()
        local t = ffi.new("bench_timespec")
        ffi.C.clock_gettime(CLOCK_MONOTONIC, t)
        io.write(string.format("first_frame_clock_s %.6f\n", tonumber(t.tv_sec) + tonumber(t.tv_nsec) * 1e-9))
        io.flush()
        return 0
    end
end
