#include "host/Player.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <utility>

#include "engine/platform/FileUtils.h"
#include "host/Bot.h"
#include "host/FramePacer.h"
#include "host/HeadlessGLContext.h"
#include "host/InterruptSignals.h"
#include "host/PlayerArgsTable.h"
#include "host/PrintableText.h"
#include "host/ScreenshotWriter.h"
#include "host/SdlGLContext.h"
#include "host/WindowInput.h"

namespace host {

namespace {

const char kWindowTitle[] = "Old Woman";
// A frame that took longer than this (a debugger stop, a dragged window)
// is stepped as this much, so the round does not leap.
constexpr double kMaxDt = 0.25;
constexpr double kNominalDt = 1.0 / 60.0;
constexpr int kBackgroundWaitMs = 100;

double now()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool isDirectory(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isFile(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool makeDirectories(const std::string& path)
{
    if (path.empty() || isDirectory(path)) return true;
    std::string parent = engine::FileUtils::directoryOf(path);
    if (!parent.empty() && parent != path && !makeDirectories(parent)) return false;
    return mkdir(path.c_str(), 0755) == 0 || isDirectory(path);
}

std::string absolute(const std::string& path)
{
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved) return path;
    std::string out(resolved);
    std::free(resolved);
    return out;
}

}  // namespace

Player::Player(PlayerOptions options)
    : m_options(std::move(options)),
      m_timeline(m_options.frameWidth, m_options.frameHeight),
      m_shotTaken(m_options.screenshots.size(), false)
{
}

Player::~Player()
{
    m_windowInput.reset();
    m_context.reset();
}

std::string Player::defaultDataDir()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return std::string(xdg) + "/oldwoman";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/oldwoman";
    return "/tmp/oldwoman-" + std::to_string(static_cast<long>(getuid()));
}

int Player::run()
{
    std::string error;
    if (!prepare(error)) {
        std::fprintf(stderr, "player: %s\n", error.c_str());
        return 1;
    }
    InterruptSignals::install();

    boot();
    if (m_options.bot.enabled) {
        m_bot = std::make_unique<Bot>(m_options.bot, m_seed, m_library, *this, m_tilt, m_options.frameWidth,
                                      m_options.frameHeight);
    }
    runFrames();
    InterruptSignals::acknowledge();
    reportMissedScreenshots();
    if (m_bot && !m_bot->finish(error)) {
        std::fprintf(stderr, "player: %s\n", error.c_str());
        m_failed = true;
    }

    if (m_options.stats) std::printf("%s\n", m_stats.toJson(FrameStats::peakResidentKb()).c_str());
    std::fflush(stdout);
    if (m_fatal) return 1;
    return m_failed ? 1 : 0;
}

bool Player::prepare(std::string& error)
{
    if (!isDirectory(m_options.projectDir)) {
        error = "no application package at '" + m_options.projectDir + "' (not a directory)";
        return false;
    }
    m_projectDir = absolute(m_options.projectDir);
    if (!isFile(m_projectDir + "/scripts/main.lua")) {
        error = "no application package at '" + m_projectDir + "' (scripts/main.lua is missing)";
        return false;
    }
    if (!m_options.inputFile.empty() && !m_timeline.load(m_options.inputFile, error)) return false;
    warnOfLateEvents();
    if (!prepareDataDir(error)) return false;
    for (const ScreenshotRequest& shot : m_options.screenshots) {
        if (!ScreenshotWriter::checkWritable(shot.path, error)) return false;
    }

    m_seed = m_options.hasSeed ? m_options.seed : static_cast<long>(std::time(nullptr)) ^ static_cast<long>(getpid());
    srand48(m_seed);
    // The library first: a GL context is worth making only for a game.
    if (!m_library.load(error)) return false;
    return createContext(error);
}

void Player::warnOfLateEvents() const
{
    if (m_options.frames == 0 || m_timeline.lastFrame() <= m_options.frames) return;
    size_t late = 0;
    const InputEvent* first = nullptr;
    for (const InputEvent& event : m_timeline.events()) {
        if (event.frame <= m_options.frames) continue;
        if (!first) first = &event;
        ++late;
    }
    std::fprintf(stderr,
                 "player: %s: %zu event(s) from line %d on (frame %ld) come after the last frame (--frames %ld) and "
                 "will not be delivered\n",
                 printableText(m_options.inputFile).c_str(), late, first->line, first->frame, m_options.frames);
}

bool Player::prepareDataDir(std::string& error)
{
    m_dataDir = m_options.dataDir.empty() ? defaultDataDir() : m_options.dataDir;
    if (!makeDirectories(m_dataDir)) {
        error = "cannot create the data directory '" + m_dataDir + "'";
        return false;
    }
    m_dataDir = absolute(m_dataDir);
    if (access(m_dataDir.c_str(), W_OK) != 0) {
        error = "the data directory '" + m_dataDir + "' is not writable";
        return false;
    }
    return true;
}

bool Player::createContext(std::string& error)
{
    if (m_options.headless) {
        m_context = std::make_unique<HeadlessGLContext>(m_options.frameWidth, m_options.frameHeight);
    } else {
        auto window = std::make_unique<SdlGLContext>(m_options.frameWidth, m_options.frameHeight, kWindowTitle);
        m_window = window.get();
        m_context = std::move(window);
    }
    if (!m_context->create(error)) return false;
    m_library.setGLAvailable(true);
    if (m_window) m_windowInput = std::make_unique<WindowInput>(*m_window, m_tilt, *this);
    createPacer();
    return true;
}

void Player::createPacer()
{
    const bool asked = m_options.fps > 0;
    if (!m_window && !asked) return;  // headless runs as fast as it can
    int fps = m_options.fps;
    if (!asked) fps = m_window->refreshRate() > 0 ? m_window->refreshRate() : 60;
    const bool noVsync = m_window && !m_window->swapIntervalSet();
    m_pacer = std::make_unique<FramePacer>(fps, asked || noVsync);
    if (noVsync && !asked) std::fprintf(stderr, "player: the driver offers no vsync; pacing frames at %d a second\n", fps);
}

void Player::paceFrame()
{
    if (!m_pacer) return;
    const double delay = m_pacer->delayAfterFrame(now());
    if (m_pacer->takeStartedNotice()) {
        std::fprintf(stderr, "player: vsync is not in effect; pacing frames at %g a second\n", m_pacer->fps());
    }
    if (delay > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
}

void Player::boot()
{
    m_library.setProjectDir(m_projectDir);
    m_library.setDataDir(m_dataDir + "/");
    m_library.setAudioSilent(m_options.headless);
    // The scripts read the player's arguments from the first line of main.lua on.
    m_library.setPlayerArgs(m_options.arguments);
    m_library.execLua(PlayerArgsTable::chunk(m_options, m_projectDir, m_dataDir));
    m_library.onLoad();
    m_library.nativeInit(m_options.frameWidth, m_options.frameHeight);
}

void Player::runFrames()
{
    for (long frame = 1; !m_quit && !InterruptSignals::requested() && !m_fatal; ++frame) {
        if (m_options.frames > 0 && frame > m_options.frames) break;
        double start = now();
        double dt = nextDt(start);

        if (m_windowInput) m_windowInput->poll();
        applyTimeline(frame);
        runExecs(frame);
        m_stats.countFrame();
        if (m_quit || m_fatal) break;
        if (m_background) {
            // Like the phone, no frames are drawn while the game is away.
            if (m_windowInput && m_options.frames == 0) m_windowInput->waitForEvent(kBackgroundWaitMs);
            continue;
        }

        deliverTilt(static_cast<float>(dt));
        m_context->bindFramebuffer();
        m_library.mainLoop(static_cast<float>(dt));
        takeScreenshots(frame);
        if (m_bot) {
            m_bot->afterFrame();
            if (m_bot->finished()) m_quit = true;
        }
        double swapStart = now();
        m_context->present();

        double end = now();
        m_stats.addFrame((end - start) * 1000.0);
        if (m_options.stats) {
            m_stats.sampleNodeCount(static_cast<size_t>(m_library.nodeCount()));
            double logicMs = 0.0, drawMs = 0.0;
            unsigned drawCalls = 0;
            m_library.frameTiming(logicMs, drawMs, drawCalls);
            m_stats.addSplit(logicMs, drawMs, (end - swapStart) * 1000.0, drawCalls);
        }
        paceFrame();
    }
}

double Player::nextDt(double start)
{
    double dt = kNominalDt;
    if (m_options.fixedDt > 0.0) {
        dt = m_options.fixedDt;
    } else if (m_lastFrameStart >= 0.0) {
        dt = start - m_lastFrameStart;
        if (dt > kMaxDt) dt = kMaxDt;
    }
    m_lastFrameStart = start;
    return dt;
}

void Player::deliverTilt(float dt)
{
    m_tilt.step(dt);
    m_gameClock += dt;
    double x = m_tilt.x();
    double y = m_tilt.y();
    double flat = 1.0 - x * x - y * y;
    // Face up, gravity pulls along -z.
    m_library.accelerate(x, y, flat > 0.0 ? -std::sqrt(flat) : 0.0, m_gameClock);
}

void Player::applyTimeline(long frame)
{
    for (const InputEvent& event : m_timeline.eventsAt(frame)) {
        switch (event.kind) {
        case InputKind::Tilt:
            m_tilt.setDirect(event.x, event.y);
            break;
        case InputKind::TouchDown:
            touchDown(event.x, event.y);
            break;
        case InputKind::TouchMove:
            touchMove(event.x, event.y);
            break;
        case InputKind::TouchUp:
            touchUp(event.x, event.y);
            break;
        case InputKind::Background:
            enterBackground();
            break;
        case InputKind::Foreground:
            enterForeground();
            break;
        case InputKind::ContextLost:
            loseGLContext();
            break;
        }
    }
}

void Player::runExecs(long frame)
{
    for (const ExecRequest& exec : m_options.execs) {
        if (exec.frame != frame || m_library.execLua(exec.code) == 0) continue;
        // The library logged the error; the run goes on but did not do as asked.
        std::fprintf(stderr, "player: the --exec-at chunk of frame %ld failed\n", frame);
        m_failed = true;
    }
}

void Player::takeScreenshots(long frame)
{
    for (size_t i = 0; i < m_options.screenshots.size(); ++i) {
        const ScreenshotRequest& shot = m_options.screenshots[i];
        if (shot.frame != frame) continue;
        m_shotTaken[i] = true;
        std::string error;
        if (!ScreenshotWriter::write(shot.path, m_context->width(), m_context->height(), error)) {
            std::fprintf(stderr, "player: %s\n", error.c_str());
            m_failed = true;
        }
    }
}

void Player::reportMissedScreenshots()
{
    // A frame spent in the background (or never reached) is not drawn: say
    // so rather than leave the file missing without a word.
    for (size_t i = 0; i < m_options.screenshots.size(); ++i) {
        if (m_shotTaken[i]) continue;
        const ScreenshotRequest& shot = m_options.screenshots[i];
        std::fprintf(stderr, "player: frame %ld was not drawn (the game was in the background or the run ended): no "
                             "screenshot '%s'\n",
                     shot.frame, printableText(shot.path).c_str());
        m_failed = true;
    }
}

void Player::touchDown(float x, float y) { m_library.touchBegan(x, y); }
void Player::touchMove(float x, float y) { m_library.touchMoved(x, y); }
void Player::touchUp(float x, float y) { m_library.touchEnded(x, y); }

void Player::enterBackground()
{
    if (m_background) return;
    m_background = true;
    m_library.enterBackground();
}

void Player::enterForeground()
{
    if (!m_background) return;
    m_background = false;
    m_lastFrameStart = -1.0;  // the time away is no frame's dt
    if (m_pacer) m_pacer->restart();
    m_library.enterForeground();
}

void Player::loseGLContext()
{
    std::fprintf(stderr, "player: losing the GL context\n");
    m_library.setGLAvailable(false);
    m_context->destroy();
    std::string error;
    if (!m_context->create(error)) {
        std::fprintf(stderr, "player: the GL context could not be made again: %s\n", error.c_str());
        m_fatal = true;
        return;
    }
    m_library.setGLAvailable(true);
    m_library.nativeInit(m_options.frameWidth, m_options.frameHeight);
}

}  // namespace host
