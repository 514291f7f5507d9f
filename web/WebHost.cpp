#include "web/WebHost.h"

#include <GLES2/gl2.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "app/JniEntry.h"
#include "app/host/PlayerBridge.h"
#include "host/PlayerArgsTable.h"
#include "host/StandInJavaVM.h"
#include "web/SaveSync.h"

namespace web {

namespace {

// As the player: a frame that took longer (a tab left in the background)
// is stepped as this much, so the round does not leap.
constexpr double kMaxDt = 0.25;
constexpr double kNominalDt = 1.0 / 60.0;
// A device held at this angle (degrees) tilts as far as a held key.
constexpr double kFullTiltDegrees = 30.0;

void setPlayerArgs(const host::PlayerOptions& options)
{
    std::vector<host::PlayerArgField> fields = host::PlayerArgsTable::fields(options, WebHost::kProjectDir,
                                                                             WebHost::kDataDir);
    std::vector<const char*> argv;
    for (const std::string& a : options.arguments) argv.push_back(a.c_str());
    std::vector<GamePlayerArg> named;
    for (const host::PlayerArgField& f : fields) named.push_back({f.path.c_str(), f.kind, f.text.c_str(), f.number});
    game_set_player_args(static_cast<int>(argv.size()), argv.data(), static_cast<int>(named.size()), named.data());
}

}  // namespace

WebHost::WebHost(host::PlayerOptions options)
    : m_options(std::move(options)),
      m_timeline(m_options.frameWidth, m_options.frameHeight)
{
}

bool WebHost::start(std::string& error)
{
    // What writes files or drives the game by itself stays the player's.
    const char* unavailable = m_options.headless ? "headless"
                              : !m_options.screenshots.empty()
                                  ? "screenshot (the test view's screenshot() reads the canvas)"
                              : !m_options.recordFile.empty() ? "record"
                              : !m_options.replayFile.empty() ? "replay"
                              : m_options.bot.enabled         ? "bot"
                                                              : nullptr;
    if (unavailable) {
        error = std::string("the page has no ") + unavailable + "; the desktop player has";
        return false;
    }
    FILE* main = std::fopen((std::string(kProjectDir) + "/scripts/main.lua").c_str(), "rb");
    if (!main) {
        error = std::string("no application package at '") + kProjectDir + "' (scripts/main.lua is missing)";
        return false;
    }
    std::fclose(main);
    if (!m_options.inputFile.empty() && !m_timeline.load(m_options.inputFile, error)) return false;
    if (!createContext(error)) return false;

    // Like the player: a round without a given seed draws its own.
    const long seed = m_options.hasSeed ? m_options.seed : static_cast<long>(emscripten_get_now() * 1000.0);
    srand48(seed);
    game_set_project_dir(kProjectDir);
    game_set_data_dir((std::string(kDataDir) + "/").c_str());
    game_set_audio_silent(0);
    game_set_audio_recording(0);
    SaveSync::install();
    setPlayerArgs(m_options);
    // As in the player's window: a later script error also shows over the game.
    game_set_script_error_banners(1);
    JNI_OnLoad(host::standInJavaVM(), nullptr);
    game_set_gl_available(1);
    Java_org_oldwoman_game_GameRenderer_nativeInit(nullptr, nullptr, m_options.frameWidth, m_options.frameHeight);
    // The library draws its error screen on the canvas; the page says it too.
    char failure[4096];
    if (game_startup_error(failure, sizeof failure)) {
        std::fprintf(stderr, "web: the main script failed:\n%s\n", failure);
    }
    installCallbacks();
    return true;
}

bool WebHost::createContext(std::string& error)
{
    emscripten_set_canvas_element_size(kCanvas, m_options.frameWidth, m_options.frameHeight);
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 1;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_TRUE;
    attributes.antialias = EM_FALSE;
    // The test view reads the canvas after the frame.
    attributes.preserveDrawingBuffer = EM_TRUE;
    m_context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (m_context <= 0) {
        error = "the browser gives no WebGL context (WebGL is off or unsupported)";
        return false;
    }
    emscripten_webgl_make_context_current(m_context);
    return true;
}

void WebHost::installCallbacks()
{
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_deviceorientation_callback(this, EM_TRUE, onOrientation);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, onVisibility);
    emscripten_set_webglcontextlost_callback(kCanvas, this, EM_TRUE, onContextLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_TRUE, onContextRestored);
}

void WebHost::frame()
{
    if (m_finished) return;
    // The browser sends no frames to a hidden page; one that comes anyway
    // (or one while the context is away) runs nothing, as on the phone.
    if (m_background || m_contextLost) return;
    const long frame = m_framesRun + 1;
    const double start = emscripten_get_now();
    double dt = nextDt();
    m_dtOverride = -1.f;
    applyTimeline(frame);
    if (m_dtOverride > 0.f) dt = m_dtOverride;
    runExecs(frame);
    m_stats.countFrame();
    // A page cannot close its tab: the game ends and the page says so.
    if (game_quit_requested()) {
        EM_ASM({
            if (Module.setStatus) Module.setStatus('The game has ended. Reload the page to play again.');
            var status = document.getElementById('status');
            if (status) status.style.display = 'block';
        });
        finish();
        return;
    }
    if (m_background) {
        m_framesRun = frame;
        return;
    }
    deliverTilt(static_cast<float>(dt));
    game_main_loop(static_cast<float>(dt));
    const double end = emscripten_get_now();
    m_stats.addFrame(end - start);
    m_stats.sampleNodeCount(static_cast<size_t>(game_node_count()));
    double logicMs = 0.0, drawMs = 0.0;
    unsigned drawCalls = 0;
    game_frame_timing(&logicMs, &drawMs, &drawCalls);
    m_stats.addSplit(logicMs, drawMs, 0.0, drawCalls);
    m_framesRun = frame;
    // For the page's figures: milliseconds from the navigation to the first frame drawn.
    if (frame == 1) EM_ASM({ Module.firstFrameTime = performance.now(); });
    if (m_options.frames > 0 && m_framesRun >= m_options.frames) finish();
}

void WebHost::finish()
{
    m_finished = true;
    emscripten_cancel_main_loop();
    // What --stats prints at the player's exit.
    if (m_options.stats) std::printf("%s\n", statsJson().c_str());
    std::fflush(stdout);
}

double WebHost::nextDt()
{
    const double now = emscripten_get_now() / 1000.0;
    double dt = kNominalDt;
    if (m_options.fixedDt > 0.0) {
        dt = m_options.fixedDt;
    } else if (m_lastFrameStart >= 0.0) {
        dt = std::min(now - m_lastFrameStart, kMaxDt);
    }
    m_lastFrameStart = now;
    return dt;
}

void WebHost::applyTimeline(long frame)
{
    for (const host::InputEvent& event : m_timeline.eventsAt(frame)) {
        switch (event.kind) {
        case host::InputKind::Tilt: m_tilt.setDirect(event.x, event.y); break;
        case host::InputKind::TouchDown: touchDown(event.x, event.y); break;
        case host::InputKind::TouchMove: touchMove(event.x, event.y); break;
        case host::InputKind::TouchUp: touchUp(event.x, event.y, false); break;
        case host::InputKind::TouchCancel: touchUp(event.x, event.y, true); break;
        case host::InputKind::Background: enterBackground(); break;
        case host::InputKind::Foreground: enterForeground(); break;
        case host::InputKind::ContextLost:
            // The page's own context loss comes from the browser (and the
            // test's WEBGL_lose_context); a timeline's is the phone's.
            contextLost();
            contextRestored();
            break;
        case host::InputKind::Back:
            // As the player: a game in the background hears no key.
            if (!m_background) game_key_back();
            break;
        case host::InputKind::Dt: m_dtOverride = event.x; break;
        }
    }
}

void WebHost::runExecs(long frame)
{
    for (const host::ExecRequest& exec : m_options.execs) {
        if (exec.frame != frame || game_exec_lua(exec.code.c_str()) == 0) continue;
        std::fprintf(stderr, "web: the exec-at chunk of frame %ld failed\n", frame);
    }
}

void WebHost::deliverTilt(float dt)
{
    if (m_sensor) m_tilt.setDirect(m_sensorX, m_sensorY);
    m_tilt.step(dt);
    m_gameClock += dt;
    const double x = m_tilt.x();
    const double y = m_tilt.y();
    const double flat = 1.0 - x * x - y * y;
    game_accelerate(x, y, flat > 0.0 ? -std::sqrt(flat) : 0.0, m_gameClock);
}

// One finger, as in the player: a second down or a lone move or up is dropped.
void WebHost::touchDown(float x, float y)
{
    if (m_fingerDown) return;
    m_fingerDown = true;
    game_touch_began(0, x, y);
}

void WebHost::touchMove(float x, float y)
{
    if (m_fingerDown) game_touch_moved(0, x, y);
}

void WebHost::touchUp(float x, float y, bool cancelled)
{
    if (!m_fingerDown) return;
    m_fingerDown = false;
    m_touchId = -1;
    if (cancelled) game_touch_cancelled(0, x, y);
    else game_touch_ended(0, x, y);
}

void WebHost::enterBackground()
{
    if (m_background) return;
    m_background = true;
    game_enter_background();
    // The game saved as it does on the phone: keep it before the tab goes.
    SaveSync::writeBack();
}

void WebHost::enterForeground()
{
    if (!m_background) return;
    m_background = false;
    m_lastFrameStart = -1.0;  // the time away is no frame's dt
    game_enter_foreground();
}

void WebHost::contextLost()
{
    if (m_contextLost) return;
    std::fprintf(stderr, "web: the WebGL context was lost\n");
    m_contextLost = true;
    game_set_gl_available(0);
}

void WebHost::contextRestored()
{
    if (!m_contextLost) return;
    std::fprintf(stderr, "web: the WebGL context is back\n");
    m_contextLost = false;
    // The browser gives the canvas its context back, but what emscripten
    // made in the old one (the buffers behind client-side vertex arrays) is
    // gone: register the context afresh.
    emscripten_webgl_destroy_context(m_context);
    std::string error;
    if (!createContext(error)) {
        std::fprintf(stderr, "web: %s\n", error.c_str());
        return;
    }
    game_set_gl_available(1);
    Java_org_oldwoman_game_GameRenderer_nativeInit(nullptr, nullptr, m_options.frameWidth, m_options.frameHeight);
}

void WebHost::toFrame(double clientX, double clientY, float& x, float& y) const
{
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const double left = EM_ASM_DOUBLE({ return Module.canvas.getBoundingClientRect().left; });
    const double top = EM_ASM_DOUBLE({ return Module.canvas.getBoundingClientRect().top; });
    const double sx = cssWidth > 0.0 ? m_options.frameWidth / cssWidth : 1.0;
    const double sy = cssHeight > 0.0 ? m_options.frameHeight / cssHeight : 1.0;
    x = static_cast<float>(std::clamp((clientX - left) * sx, 0.0, m_options.frameWidth - 1.0));
    y = static_cast<float>(std::clamp((clientY - top) * sy, 0.0, m_options.frameHeight - 1.0));
}

void WebHost::keyChanged(const char* code, bool down)
{
    static const char* const kCodes[4][2] = {
        {"ArrowLeft", "KeyA"}, {"ArrowRight", "KeyD"}, {"ArrowDown", "KeyS"}, {"ArrowUp", "KeyW"}};
    for (int i = 0; i < 4; ++i) {
        if (std::strcmp(code, kCodes[i][0]) == 0 || std::strcmp(code, kCodes[i][1]) == 0) m_keys[i] = down;
    }
    m_sensor = false;
    m_tilt.setKeys(m_keys[0], m_keys[1], m_keys[2], m_keys[3]);
}

EM_BOOL WebHost::onMouse(int type, const EmscriptenMouseEvent* event, void* self)
{
    auto* host = static_cast<WebHost*>(self);
    if (event->button != 0 || host->m_touchId >= 0) return EM_FALSE;
    float x = 0.f, y = 0.f;
    host->toFrame(event->clientX, event->clientY, x, y);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) host->touchDown(x, y);
    else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && (event->buttons & 1)) host->touchMove(x, y);
    else if (type == EMSCRIPTEN_EVENT_MOUSEUP) host->touchUp(x, y, false);
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

EM_BOOL WebHost::onTouch(int type, const EmscriptenTouchEvent* event, void* self)
{
    auto* host = static_cast<WebHost*>(self);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& t = event->touches[i];
        if (!t.isChanged) continue;
        float x = 0.f, y = 0.f;
        host->toFrame(t.clientX, t.clientY, x, y);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (host->m_fingerDown) continue;
            host->m_touchId = static_cast<int>(t.identifier);
            host->touchDown(x, y);
        } else if (static_cast<int>(t.identifier) == host->m_touchId) {
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) host->touchMove(x, y);
            else host->touchUp(x, y, type == EMSCRIPTEN_EVENT_TOUCHCANCEL);
        }
    }
    // Keeps the browser from scrolling, zooming or sending mouse events too.
    return EM_TRUE;
}

EM_BOOL WebHost::onKey(int type, const EmscriptenKeyboardEvent* event, void* self)
{
    auto* host = static_cast<WebHost*>(self);
    if (event->repeat) return EM_TRUE;
    // Esc is the phone's Back key, as in the player's window.
    if (std::strcmp(event->code, "Escape") == 0) {
        if (type == EMSCRIPTEN_EVENT_KEYDOWN && !host->m_background) game_key_back();
        return EM_FALSE;
    }
    const size_t before = std::strlen(event->code);
    host->keyChanged(event->code, type == EMSCRIPTEN_EVENT_KEYDOWN);
    return before > 0 && (std::strncmp(event->code, "Arrow", 5) == 0);
}

EM_BOOL WebHost::onOrientation(int, const EmscriptenDeviceOrientationEvent* event, void* self)
{
    auto* host = static_cast<WebHost*>(self);
    // A browser without the sensor may still send one empty reading (all
    // zero, which no real device reads); it must not hold the tilt at rest.
    if (event->alpha == 0.0 && event->beta == 0.0 && event->gamma == 0.0) return EM_FALSE;
    // A phone held in landscape: its roll (gamma) leans left and right,
    // its pitch (beta) forward and back.
    const double full = kFullTiltDegrees;
    host->m_sensorX = static_cast<float>(std::clamp(event->gamma / full, -1.0, 1.0) * host::TiltModel::kFullTilt);
    host->m_sensorY = static_cast<float>(std::clamp(-event->beta / full, -1.0, 1.0) * host::TiltModel::kFullTilt);
    host->m_sensor = true;
    return EM_FALSE;
}

EM_BOOL WebHost::onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self)
{
    auto* host = static_cast<WebHost*>(self);
    if (event->hidden) host->enterBackground();
    else host->enterForeground();
    return EM_FALSE;
}

EM_BOOL WebHost::onContextLost(int, const void*, void* self)
{
    static_cast<WebHost*>(self)->contextLost();
    return EM_TRUE;  // the default would forbid restoring it
}

EM_BOOL WebHost::onContextRestored(int, const void*, void* self)
{
    static_cast<WebHost*>(self)->contextRestored();
    return EM_TRUE;
}

std::string WebHost::statsJson()
{
    std::string frames = m_stats.toJson(0);
    GameRoundView view{};
    game_round_view(&view);
    char round[512];
    std::snprintf(round, sizeof round,
                  "\"round\":{\"has_round\":%d,\"state\":%d,\"mode\":%d,\"time\":%.4f,\"kills\":%d,"
                  "\"kills_shisheng\":%d,\"kills_nanguaguai\":%d,\"kills_shitouren\":%d,\"kills_zuogui\":%d,"
                  "\"coins\":%d,\"monsters\":%d,\"hero_x\":%.3f,\"hero_y\":%.3f,\"stamina\":%.3f}",
                  view.hasRound, view.gameState, view.gameMode, view.gameTime, view.killMonster, view.killShiSheng,
                  view.killNanGuaGuai, view.killShiTouRen, view.killZuoGui, view.coins, view.monsterCount, view.heroX,
                  view.heroY, view.stamina);
    frames.pop_back();  // the closing brace
    return frames + ",\"background\":" + (m_background ? "true" : "false") + "," + round + "}";
}

}  // namespace web
