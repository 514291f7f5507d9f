// The application object the host runs: launch, background, foreground.
#pragma once

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one live application, or null.
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Launches: calls applicationDidFinishLaunching once and returns its result.
    bool run();

private:
    static inline Application* s_instance = nullptr;
};

}  // namespace engine
