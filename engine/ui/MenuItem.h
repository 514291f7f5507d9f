// A touchable entry of a Menu: selected while a finger is on it, activated
// when the finger lifts on it. Activation calls the C++ callback, then the
// script tap handler (handler(item)).
#pragma once

#include <functional>

#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    static MenuItem* create();
    static MenuItem* create(Callback callback);
    ~MenuItem() override;
    bool initWithCallback(Callback callback);

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    // The handler reference is owned by the item from now on.
    void registerScriptTapHandler(int handler);
    void unregisterScriptTapHandler();
    int getScriptTapHandler() const { return m_scriptTapHandler; }

    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return m_selected; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // The item's area in its parent's space (what a touch must hit).
    Rect rect() const;

protected:
    MenuItem() = default;

private:
    Callback m_callback;
    int m_scriptTapHandler = 0;
    bool m_selected = false;
    bool m_enabled = true;
};

}  // namespace engine
