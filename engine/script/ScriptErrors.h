// The script errors of the run. The Lua stack logs each one as it always
// did and reports it here too, so that a host can show the error instead
// of leaving the player in front of a silent window: the newest message
// (with its traceback) is kept, and a listener hears of each one.
#pragma once

#include <functional>
#include <string>

namespace engine {

class ScriptErrors {
public:
    using Listener = std::function<void(const std::string& message)>;

    static ScriptErrors* getInstance();

    void report(const std::string& message);
    unsigned count() const { return m_count; }
    const std::string& last() const { return m_last; }
    // One listener; an empty function removes it. Not called back for an
    // error raised inside the listener itself.
    void setListener(Listener listener) { m_listener = std::move(listener); }

private:
    ScriptErrors() = default;
    unsigned m_count = 0;
    std::string m_last;
    Listener m_listener;
    bool m_inListener = false;
};

// "scripts/main.lua:12: boom" -> file "scripts/main.lua", line 12; the
// message's first line without them. line is 0 when the text names none.
struct ScriptErrorPlace {
    std::string file;
    int line = 0;
    std::string message;
    std::string traceback;  // the lines after "stack traceback:", if any
};
ScriptErrorPlace parseScriptError(const std::string& text);

}  // namespace engine
