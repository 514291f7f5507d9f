/*
 * Drains SDL's event queue and turns the events into calls on the input sink, the tilt model and
 * the simulator's commands. handle() routes an event by its type, and while game input is off it
 * passes on just quitting and the simulator keys. Tilt does not come from events: poll() reads the
 * held keys and the stick once the queue is empty. Flags for the finger and for the two ways into
 * the background carry state from one event to the next.
 */
#include "host/WindowInput.h"

#include <SDL2/SDL.h>

namespace host {

WindowInput::WindowInput(SdlGLContext& window, TiltModel& tilt, InputSink& sink, SimulatorCommands& commands)
    : m_window(window), m_tilt(tilt), m_sink(sink), m_commands(commands)
{
    // A failure here costs the controller alone; mouse and keys work on. SDL counts subsystem
    // inits, so the destructor quits it just when this one succeeded.
    m_controllersOpen = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (m_controllersOpen) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i) openController(i);
    }
}

WindowInput::~WindowInput()
{
    // The controller is closed while its subsystem is still up.
    if (m_controller) SDL_GameControllerClose(m_controller);
    if (m_controllersOpen) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void WindowInput::openController(int deviceIndex)
{
    // The first controller opened is kept and later ones are ignored until it is removed.
    if (m_controller || !SDL_IsGameController(deviceIndex)) return;
    m_controller = SDL_GameControllerOpen(deviceIndex);
}

void WindowInput::poll()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(&event);
    // The queue is drained even with game input off, so quitting and F11 still work, but the tilt
    // is left to the replay.
    if (!m_gameInput) return;
    updateKeys();
    if (m_controller) {
        // SDL's axes run from -32768 to 32767, so a full push gives about -1 or 1. Its y grows
        // downwards while setStick wants y up, hence the minus.
        float x = SDL_GameControllerGetAxis(m_controller, SDL_CONTROLLER_AXIS_LEFTX) / 32767.f;
        float y = -SDL_GameControllerGetAxis(m_controller, SDL_CONTROLLER_AXIS_LEFTY) / 32767.f;
        m_tilt.setStick(x, y);
    }
}

void WindowInput::waitForEvent(int timeoutMs)
{
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeoutMs)) handle(&event);
    // The wait takes one event off the queue; poll() handles the rest and refreshes the tilt,
    // after a timeout too.
    poll();
}

void WindowInput::updateKeys()
{
    // SDL owns this array and updates it as events are pumped, so it is read after the queue was
    // drained. Scancodes are key positions: WASD stays in place on other layouts.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    m_tilt.setKeys(keys[SDL_SCANCODE_LEFT] || keys[SDL_SCANCODE_A], keys[SDL_SCANCODE_RIGHT] || keys[SDL_SCANCODE_D],
                   keys[SDL_SCANCODE_DOWN] || keys[SDL_SCANCODE_S], keys[SDL_SCANCODE_UP] || keys[SDL_SCANCODE_W]);
}

bool WindowInput::handleSimulatorKey(int key, unsigned modifiers)
{
    switch (key) {
    case SDLK_F11:
        m_commands.toggleFullscreen();
        return true;
    case SDLK_F12:
        m_commands.saveScreenshot();
        return true;
    case SDLK_F3:
        m_commands.toggleFrameTimeOverlay();
        return true;
    case SDLK_r:
        // KMOD_CTRL covers both Ctrl keys. R without Ctrl is reported as not taken.
        if ((modifiers & KMOD_CTRL) == 0) return false;
        m_commands.relaunch();
        return true;
    default:
        return false;
    }
}

void WindowInput::handle(const void* raw)
{
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    if (!m_gameInput) {
        handleOutsideGame(raw);
        return;
    }
    switch (event.type) {
    case SDL_QUIT:
        m_sink.quit();
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP:
        handleMouse(raw);
        break;
    case SDL_KEYDOWN:
        handleKey(raw);
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
        handleController(raw);
        break;
    case SDL_WINDOWEVENT:
        handleWindow(raw);
        break;
    default:
        break;
    }
}

void WindowInput::handleOutsideGame(const void* raw)
{
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    if (event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE)) {
        m_sink.quit();
    } else if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        handleSimulatorKey(event.key.keysym.sym, event.key.keysym.mod);
    }
}

void WindowInput::handleMouse(const void* raw)
{
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    float x = 0.f;
    float y = 0.f;
    if (event.type == SDL_MOUSEMOTION) {
        // Motion without a finger down is mere hovering.
        if (!m_fingerDown) return;
        m_window.windowToFrame(event.motion.x, event.motion.y, x, y);
        m_fingerX = x;
        m_fingerY = y;
        m_sink.touchMove(x, y);
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (down == m_fingerDown) return;  // a second down, or an up of a cancelled touch
    m_window.windowToFrame(event.button.x, event.button.y, x, y);
    m_fingerDown = down;
    m_fingerX = x;
    m_fingerY = y;
    if (down) {
        m_sink.touchDown(x, y);
    } else {
        m_sink.touchUp(x, y);
    }
}

void WindowInput::handleKey(const void* raw)
{
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    // A held key sends KEYDOWN again and again; without this check F11 or B would keep toggling.
    if (event.key.repeat || handleSimulatorKey(event.key.keysym.sym, event.key.keysym.mod)) return;
    if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
        m_sink.backKey();
    } else if (event.key.keysym.sym == SDLK_b) {
        m_backgroundByKey = !m_backgroundByKey;
        if (m_backgroundByKey) {
            m_sink.enterBackground();
        } else {
            m_sink.enterForeground();
        }
    } else if (event.key.keysym.sym == SDLK_l) {
        m_sink.loseGLContext();
    }
}

void WindowInput::handleController(const void* raw)
{
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // In an added event "which" is a device index, in a removed event it is the joystick's
        // instance id, so the two cases use it differently.
        openController(event.cdevice.which);
        return;
    }
    if (m_controller && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(m_controller)) == event.cdevice.which) {
        SDL_GameControllerClose(m_controller);
        m_controller = nullptr;
        // Without a controller poll() no longer reads the stick, so the last lean would stay if it
        // were not let go here.
        m_tilt.setStick(0.f, 0.f);
    }
}

void WindowInput::handleWindow(const void* raw)
{
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    switch (event.window.event) {
    case SDL_WINDOWEVENT_LEAVE:
        cancelTouch();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Minimising can bring a focus loss as well; the first of the two sets the flag and the
        // second does nothing. A background entered with B is not entered again.
        if (!m_backgroundByWindow && !m_backgroundByKey) {
            m_backgroundByWindow = true;
            // A finger cannot stay on a screen that went away.
            cancelTouch();
            m_sink.enterBackground();
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Undoes just what the window caused: after B, regaining focus does not bring the game
        // back.
        if (m_backgroundByWindow) {
            m_backgroundByWindow = false;
            m_sink.enterForeground();
        }
        break;
    default:
        break;
    }
}

void WindowInput::cancelTouch()
{
    if (!m_fingerDown) return;
    // With the flag cleared, handleMouse drops the button's later release, so the sink gets no
    // touchUp after the cancel.
    m_fingerDown = false;
    m_sink.touchCancel(m_fingerX, m_fingerY);
}

}  // namespace host
