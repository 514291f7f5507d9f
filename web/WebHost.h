// The phone's side in a browser: boots the game library as the desktop
// player does (the same bridge calls, PLAYER_ARGS and seed), then runs one
// director frame per requestAnimationFrame with the canvas's WebGL 1
// context, mouse and touch as the finger, keys and the orientation sensor as
// tilt, the page hidden and shown as background and foreground, and a lost
// WebGL context as the phone's lost GL surface.
#pragma once

#include <emscripten/html5.h>

#include <string>

#include "host/FrameStats.h"
#include "host/InputTimeline.h"
#include "host/PlayerOptions.h"
#include "host/TiltModel.h"

namespace web {

class WebHost {
public:
    static constexpr const char* kProjectDir = "/package";
    static constexpr const char* kDataDir = "/data";
    static constexpr const char* kCanvas = "#canvas";

    explicit WebHost(host::PlayerOptions options);

    // False with a message when the package or the timeline cannot be used
    // or no WebGL context can be made.
    bool start(std::string& error);
    // One requestAnimationFrame.
    void frame();

    long frameCount() const { return m_framesRun; }
    bool finished() const { return m_finished; }
    bool inBackground() const { return m_background; }
    // The player's --stats fields and the round's counters, as one JSON object.
    std::string statsJson();

private:
    bool createContext(std::string& error);
    void installCallbacks();
    void applyTimeline(long frame);
    void runExecs(long frame);
    void deliverTilt(float dt);
    double nextDt();
    void finish();

    void touchDown(float x, float y);
    void touchMove(float x, float y);
    void touchUp(float x, float y, bool cancelled);
    void enterBackground();
    void enterForeground();
    void contextLost();
    void contextRestored();
    // Client (CSS) pixels to frame pixels: the canvas is stretched to the window.
    void toFrame(double clientX, double clientY, float& x, float& y) const;
    void keyChanged(const char* code, bool down);

    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static EM_BOOL onOrientation(int type, const EmscriptenDeviceOrientationEvent* event, void* self);
    static EM_BOOL onVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
    static EM_BOOL onContextLost(int type, const void* reserved, void* self);
    static EM_BOOL onContextRestored(int type, const void* reserved, void* self);

    host::PlayerOptions m_options;
    host::InputTimeline m_timeline;
    host::TiltModel m_tilt;
    host::FrameStats m_stats;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE m_context = 0;
    long m_framesRun = 0;
    float m_dtOverride = -1.f;
    double m_lastFrameStart = -1.0;
    double m_gameClock = 0.0;
    bool m_fingerDown = false;
    int m_touchId = -1;  // the touch that is the finger, -1: the mouse or none
    bool m_background = false;
    bool m_contextLost = false;
    bool m_finished = false;
    bool m_keys[4] = {false, false, false, false};  // left, right, down, up
    bool m_sensor = false;                          // an orientation reading came: it tilts until a key does
    float m_sensorX = 0.f;
    float m_sensorY = 0.f;
};

}  // namespace web
