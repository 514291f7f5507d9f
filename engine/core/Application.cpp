/*
 * Tracks the application constructed last and launches it.
 */
#include "engine/core/Application.h"

namespace engine {

Application::Application() { s_instance = this; }

Application::~Application()
{
    // A newer application may hold the slot by now; its pointer must stay.
    if (s_instance == this) s_instance = nullptr;
}

Application* Application::getInstance() { return s_instance; }

bool Application::run() { return applicationDidFinishLaunching(); }

}  // namespace engine
