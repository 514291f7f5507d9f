// The phone's hardware keys (Back, Menu) as the application sees them: one
// script handler for the whole application, handler("backClicked") or
// handler("menuClicked"), since what Back means depends on the screen the
// scripts show. Without a handler a key does nothing.
#pragma once

namespace engine {

class KeypadDispatcher {
public:
    enum class Key { Back, Menu };

    static KeypadDispatcher* getInstance();

    // Takes over the handler reference (a previous one is released).
    void registerScriptHandler(int handler);
    void unregisterScriptHandler();
    bool hasScriptHandler() const { return m_handler != 0; }

    // True when a handler heard the key.
    bool dispatch(Key key);

private:
    KeypadDispatcher() = default;
    int m_handler = 0;
};

}  // namespace engine
