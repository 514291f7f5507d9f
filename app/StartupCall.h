// Brings up the script side: registers "Link", sets the script key, finds
// the main script and its search directory, connects the debugger, loads
// the precompiled framework, gives the director an empty scene and runs
// the main script.
#pragma once

#include <string>

#include "engine/base/Ref.h"

class AppDelegate;

class StartupCall : public engine::Ref {
public:
    // Autoreleased; the delegate is not retained.
    static StartupCall* create(AppDelegate* delegate);

    void startup();

    // The full main-script path with "/" separators.
    static std::string mainScriptPath(const std::string& configuredPath);

    // The error (with its traceback) of a main script that failed in this
    // process; "" when it ran.
    static std::string& mainScriptError();

private:
    explicit StartupCall(AppDelegate* delegate) : m_Delegate(delegate) {}

    AppDelegate* m_Delegate;
};
