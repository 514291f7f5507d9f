// The application the platform drives: launch (screen, script engine,
// start-up, data scripts), background and foreground (frame loop, audio,
// the pause dialog of a running round). One per process.
#pragma once

#include "app/ProjectConfig.h"
#include "engine/core/Application.h"

class StartupCall;

class AppDelegate : public engine::Application {
public:
    static constexpr const char* kDebuggerWaitText = "WAITING FOR CONNECT TO DEBUGGER...";

    // Takes a copy of the project configuration (ProjectConfig::getInstance()).
    AppDelegate();
    // Shuts the audio engine down.
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    const ProjectConfig& getProjectConfig() const { return m_ProjectConfig; }

private:
    // The label scene shown while a debugger is waited for; start-up runs
    // on the next frame.
    void startupAfterDebuggerLabel(StartupCall* call);

    ProjectConfig m_ProjectConfig;
};
