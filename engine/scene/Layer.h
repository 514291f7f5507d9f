// A node that fills the window and can receive touches, either all at once
// or one by one, from C++ overrides or from a script handler.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/TouchDelegate.h"

namespace engine {

enum class TouchMode { AllAtOnce, OneByOne };

class Layer : public Node, public TouchDelegate {
public:
    static Layer* create();
    ~Layer() override;
    bool init() override;

    // Registration follows the running state: enabled layers listen while
    // they are in a running scene.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return m_touchMode; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }
    void setSwallowsTouches(bool swallows);

    // A script touch handler (registry reference) replaces the C++ overrides.
    void registerScriptTouchHandler(int handler, bool allAtOnce, int priority, bool swallows);
    void unregisterScriptTouchHandler();

    void onEnter() override;
    void onExit() override;

    void onTouchesBegan(const std::vector<Touch*>& touches) override;
    void onTouchesMoved(const std::vector<Touch*>& touches) override;
    void onTouchesEnded(const std::vector<Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<Touch*>& touches) override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

protected:
    Layer() = default;
    void registerWithTouchDispatcher();
    void unregisterFromTouchDispatcher();

private:
    int scriptTouch(const char* phase, const std::vector<Touch*>& touches);

    bool m_touchEnabled = false;
    bool m_swallowsTouches = true;
    TouchMode m_touchMode = TouchMode::AllAtOnce;
    int m_touchPriority = 0;
    int m_scriptTouchHandler = 0;
};

}  // namespace engine
