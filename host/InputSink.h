// What input does to the game, whether it comes from the window, a game
// controller or a timeline file. Touches are in frame pixels, origin top-left.
#pragma once

namespace host {

class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void touchDown(float x, float y) = 0;
    virtual void touchMove(float x, float y) = 0;
    virtual void touchUp(float x, float y) = 0;
    // The finger is gone without lifting (the window lost the pointer).
    virtual void touchCancel(float x, float y) = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual void loseGLContext() = 0;
    // The phone's Back key (Esc): what it does is the game's business.
    virtual void backKey() = 0;
    virtual void quit() = 0;
};

}  // namespace host
