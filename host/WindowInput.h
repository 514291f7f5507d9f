// Turns the window's SDL events into game input: the left mouse button is
// the finger, arrow keys / WASD and a controller's left stick tilt the
// phone, minimising or losing focus (or B) goes to the background and back
// (a touch the window loses that way, or by the pointer leaving it with the
// button held, is cancelled),
// L loses the GL context, Esc is the phone's Back key (the game decides:
// a pause, a question before quitting), closing the window quits; F11,
// F12, F3 and Ctrl+R go to the simulator's commands.
#pragma once

#include "host/InputSink.h"
#include "host/SdlGLContext.h"
#include "host/SimulatorCommands.h"
#include "host/TiltModel.h"

typedef struct _SDL_GameController SDL_GameController;

namespace host {

class WindowInput {
public:
    WindowInput(SdlGLContext& window, TiltModel& tilt, InputSink& sink, SimulatorCommands& commands);
    ~WindowInput();

    // Handles every pending event.
    void poll();
    // Off during a replay: the recording is the game's only input, so the
    // mouse, tilt keys, stick, Esc, B, L and the window's focus reach
    // nothing (Esc quits the replay; the simulator keys still work).
    void setGameInput(bool on) { m_gameInput = on; }
    // In the background nothing runs: waits for the next event (at most
    // timeoutMs) instead of spinning.
    void waitForEvent(int timeoutMs);

    // One event (a const SDL_Event*); poll() and waitForEvent() feed it.
    void handle(const void* event);

private:
    // During a replay: quitting and the simulator keys only.
    void handleOutsideGame(const void* event);
    void handleMouse(const void* event);
    void handleKey(const void* event);
    void handleController(const void* event);
    void handleWindow(const void* event);
    // The finger, if down, is gone without lifting.
    void cancelTouch();
    void updateKeys();
    void openController(int deviceIndex);
    // True when the key was a simulator key.
    bool handleSimulatorKey(int key, unsigned modifiers);

    SdlGLContext& m_window;
    TiltModel& m_tilt;
    InputSink& m_sink;
    SimulatorCommands& m_commands;
    bool m_gameInput = true;
    SDL_GameController* m_controller = nullptr;
    bool m_controllersOpen = false;
    bool m_fingerDown = false;
    float m_fingerX = 0.f;  // where the finger last was, frame pixels
    float m_fingerY = 0.f;
    bool m_backgroundByWindow = false;
    bool m_backgroundByKey = false;
};

}  // namespace host
