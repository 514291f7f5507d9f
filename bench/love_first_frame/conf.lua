function love.conf(t)
    t.window.width = 854
    t.window.height = 480
    t.window.title = "startup bench"
end
