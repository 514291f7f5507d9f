#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>

#include "host/WindowInput.h"

using host::WindowInput;

namespace {

// What the window's events did to the game, one word each.
class Recorder : public host::InputSink, public host::SimulatorCommands {
public:
    void touchDown(float x, float y) override { add("down", x, y); }
    void touchMove(float x, float y) override { add("move", x, y); }
    void touchUp(float x, float y) override { add("up", x, y); }
    void touchCancel(float x, float y) override { add("cancel", x, y); }
    void enterBackground() override { log += "background "; }
    void enterForeground() override { log += "foreground "; }
    void loseGLContext() override { log += "lost "; }
    void quit() override { log += "quit "; }
    void backKey() override { log += "back "; }
    void toggleFullscreen() override {}
    void saveScreenshot() override {}
    void toggleFrameTimeOverlay() override {}
    void relaunch() override {}

    std::string log;

private:
    void add(const char* what, float x, float y)
    {
        // Coordinates are cut to whole numbers, and each word ends with a space, which is why the
        // expected strings end with one too.
        log += std::string(what) + "(" + std::to_string(static_cast<int>(x)) + "," +
               std::to_string(static_cast<int>(y)) + ") ";
    }
};

SDL_Event button(Uint32 type, int x, int y)
{
    SDL_Event e {};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(int x, int y)
{
    SDL_Event e {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event window(Uint8 what)
{
    SDL_Event e {};
    e.type = SDL_WINDOWEVENT;
    // The type only says that it is a window event; this sub-code says which one.
    e.window.event = what;
    return e;
}

SDL_Event key(SDL_Keycode code)
{
    SDL_Event e {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    return e;
}

SDL_Event closing()
{
    SDL_Event e {};
    e.type = SDL_QUIT;
    return e;
}

// A window not yet opened maps its points onto the frame one to one.
class WindowInputTest : public ::testing::Test {
protected:
    void send(const SDL_Event& e) { input.handle(&e); }

    host::SdlGLContext frame {854, 480, "test"};
    host::TiltModel tilt;
    Recorder game;
    // Declared last because members are built in this order and it takes the three above. The
    // recorder is passed twice, once for each interface it implements.
    WindowInput input {frame, tilt, game, game};
};

}  // namespace

// The pointer lost mid-touch (focus gone, or the mouse left with the
// button held) cancels the touch where the finger last was; the button's
// later release is no second end.
TEST_F(WindowInputTest, APointerLostMidTouchCancelsTheTouch)
{
    // Leaving the window is no loss of focus, so its row has the cancel but no background word.
    const struct {
        Uint8 loss;
        const char* expected;
    } cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, "down(10,20) move(30,40) cancel(30,40) background "},
        {SDL_WINDOWEVENT_MINIMIZED, "down(10,20) move(30,40) cancel(30,40) background "},
        {SDL_WINDOWEVENT_LEAVE, "down(10,20) move(30,40) cancel(30,40) "},
    };
    for (const auto& c : cases) {
        game.log.clear();
        send(button(SDL_MOUSEBUTTONDOWN, 10, 20));
        send(motion(30, 40));
        send(window(c.loss));
        // The finger is already gone, so neither this release nor the move after it may add a
        // word.
        send(button(SDL_MOUSEBUTTONUP, 50, 60));
        send(motion(70, 80));
        EXPECT_EQ(game.log, c.expected) << static_cast<int>(c.loss);
        // Puts the focus back before the next case; the word it may log is wiped by the clear at
        // the top of the loop.
        send(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    }
}

TEST_F(WindowInputTest, AWholeTouchEndsWithItsReleaseAndLeavingAfterwardsCancelsNothing)
{
    send(button(SDL_MOUSEBUTTONDOWN, 10, 20));
    // A second press while the button is held must not log a second down.
    send(button(SDL_MOUSEBUTTONDOWN, 11, 21));  // one finger
    send(button(SDL_MOUSEBUTTONUP, 15, 25));
    send(window(SDL_WINDOWEVENT_LEAVE));
    send(window(SDL_WINDOWEVENT_FOCUS_LOST));
    send(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(game.log, "down(10,20) up(15,25) background foreground ");
}

// Esc is the phone's Back key, which the game turns into its pause dialog
// or a question; only closing the window quits at once. During a replay
// the game hears no key, and Esc ends the replay.
TEST_F(WindowInputTest, EscIsTheBackKeyAndClosingTheWindowQuits)
{
    send(key(SDLK_ESCAPE));
    send(key(SDLK_AC_BACK));
    send(closing());
    EXPECT_EQ(game.log, "back back quit ");

    game.log.clear();
    input.setGameInput(false);
    send(key(SDLK_ESCAPE));
    EXPECT_EQ(game.log, "quit ");
}
