#include "engine/script/ScriptErrors.h"

#include <cctype>
#include <cstdlib>

namespace engine {

ScriptErrors* ScriptErrors::getInstance()
{
    static ScriptErrors errors;
    return &errors;
}

void ScriptErrors::report(const std::string& message)
{
    ++m_count;
    m_last = message;
    if (!m_listener || m_inListener) return;
    m_inListener = true;
    m_listener(message);
    m_inListener = false;
}

ScriptErrorPlace parseScriptError(const std::string& text)
{
    ScriptErrorPlace place;
    const size_t end = text.find('\n');
    std::string first = text.substr(0, end);
    const std::string marker = "stack traceback:";
    const size_t trace = text.find(marker);
    if (trace != std::string::npos) {
        size_t from = trace + marker.size();
        while (from < text.size() && text[from] == '\n') ++from;
        place.traceback = text.substr(from);
    }
    // "<file>:<digits>: <message>"; a file name may hold ':' itself, so the
    // first ":<digits>:" decides.
    for (size_t colon = first.find(':'); colon != std::string::npos; colon = first.find(':', colon + 1)) {
        size_t digits = colon + 1;
        while (digits < first.size() && std::isdigit(static_cast<unsigned char>(first[digits]))) ++digits;
        if (digits == colon + 1 || digits >= first.size() || first[digits] != ':') continue;
        place.file = first.substr(0, colon);
        place.line = std::atoi(first.c_str() + colon + 1);
        size_t rest = digits + 1;
        while (rest < first.size() && first[rest] == ' ') ++rest;
        place.message = first.substr(rest);
        return place;
    }
    place.message = first;
    return place;
}

}  // namespace engine
