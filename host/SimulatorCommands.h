// What the window's simulator keys ask of the player (F11 fullscreen, F12
// screenshot, F3 frame-time overlay, Ctrl+R relaunch): nothing the game
// itself sees, so a replay takes them too.
#pragma once

namespace host {

class SimulatorCommands {
public:
    virtual ~SimulatorCommands() = default;
    virtual void toggleFullscreen() = 0;
    virtual void saveScreenshot() = 0;
    virtual void toggleFrameTimeOverlay() = 0;
    virtual void relaunch() = 0;
};

}  // namespace host
