// What a window shows when the application's scripts failed: a screen of
// its own for an error that left no game to play (the main script failed),
// and a small banner over the running scene for one raised from a frame or
// a touch, which does not stop the game.
#pragma once

#include <string>

namespace engine {

class Scene;

class ScriptErrorScreen {
public:
    // The error's message, the file and line it names, its traceback, and
    // the hint below them.
    static Scene* create(const std::string& error, const std::string& hint);
    // A banner with the error's first line over the running scene for a few
    // seconds; a newer one replaces it.
    static void showBanner(const std::string& error);

    // The tag of the banner on the running scene.
    static const int kBannerTag = 0x5e77;
};

}  // namespace engine
