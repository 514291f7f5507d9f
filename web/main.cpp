// The page's program: the player's flags come from the page's URL (the
// page turns "?seed=1&frames=1800" into "--seed 1 --frames 1800"), the
// package and the saved progress are in the page's file system.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "host/OptionsParser.h"
#include "web/WebHost.h"

namespace {

std::unique_ptr<web::WebHost> g_host;
std::string g_stats;

void frame() { g_host->frame(); }

// clang-format off
EM_JS(void, page_show_error, (const char* message), {
    if (Module.showError) Module.showError(UTF8ToString(message));
});
// clang-format on

}  // namespace

// The page's read-only test view (page.js) calls these.
extern "C" {
EMSCRIPTEN_KEEPALIVE long web_frame_count() { return g_host ? g_host->frameCount() : 0; }
EMSCRIPTEN_KEEPALIVE int web_finished() { return g_host && g_host->finished() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int web_in_background() { return g_host && g_host->inBackground() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE const char* web_stats_json()
{
    g_stats = g_host ? g_host->statsJson() : "{}";
    return g_stats.c_str();
}
}

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    host::PlayerOptions options;
    std::string error;
    if (!host::OptionsParser(web::WebHost::kProjectDir).parse(args, options, error)) {
        std::fprintf(stderr, "web: %s\n", error.c_str());
        page_show_error(error.c_str());
        return 2;
    }
    g_host = std::make_unique<web::WebHost>(options);
    if (!g_host->start(error)) {
        std::fprintf(stderr, "web: %s\n", error.c_str());
        page_show_error(error.c_str());
        return 1;
    }
    // One frame per requestAnimationFrame.
    emscripten_set_main_loop(frame, 0, 0);
    return 0;
}
