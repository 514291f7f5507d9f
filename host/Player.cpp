/*
 * Runs one session of the game, from parsed options to the exit status. run() calls prepare() for
 * the steps that can refuse to start, boots the library, loops over frames counted from 1 and then
 * reports. Within a frame, window input, the timeline, --exec-at chunks and the bot come first,
 * then tilt, the library's main loop, screenshots and the swap. The touch, background and back
 * methods drop input that does not fit the current state, record the rest under m_frame and pass
 * it to the library. The loop ends through m_quit, m_relaunch, m_fatal, a signal, the frame limit
 * or the bot.
 */
#include "host/Player.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
#include "host/OptionsParser.h"
#include "host/PlayerArgsTable.h"
#include "host/PrintableText.h"
#include "host/Relaunch.h"
#include "host/ReplayStore.h"
#include "host/ScreenshotWriter.h"
#include "host/SdlGLContext.h"
#include "host/WindowInput.h"

namespace host {

namespace {

const char kWindowTitle[] = "Old Woman";
// The library names its data directory the same (AppDelegate).
const char kApplicationName[] = "oldwoman";
// A frame that took longer than this (a debugger stop, a dragged window)
// is stepped as this much, so the round does not leap.
constexpr double kMaxDt = 0.25;
// The step for frames with nothing to measure from: the first one, the one after a reset of
// m_lastFrameStart, and replay frames without a recorded dt.
constexpr double kNominalDt = 1.0 / 60.0;
constexpr int kBackgroundWaitMs = 100;

// Seconds on the steady clock, so a change of the system time cannot make a frame's dt jump or
// turn negative. The starting point is arbitrary; only differences between two calls mean
// something.
double now()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// stat follows symbolic links, so a link to a directory counts. A path that is missing or cannot
// be reached gives false.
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

// Makes the missing parents first: for a/b/c where only a exists, it creates a/b and then a/b/c.
// An empty path counts as done. The parent != path test ends the recursion should a path be its
// own parent.
bool makeDirectories(const std::string& path)
{
    if (path.empty() || isDirectory(path)) return true;
    std::string parent = engine::FileUtils::directoryOf(path);
    if (!parent.empty() && parent != path && !makeDirectories(parent)) return false;
    // mkdir also fails when another process has just made the directory; the second look turns
    // that case into success.
    return mkdir(path.c_str(), 0755) == 0 || isDirectory(path);
}

// Resolves links and relative parts. realpath allocates its result when given null, so it has to
// be freed here. A path that does not resolve comes back unchanged.
std::string absolute(const std::string& path)
{
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved) return path;
    std::string out(resolved);
    std::free(resolved);
    return out;
}

}  // namespace

// The later initialisers read m_options, not the parameter, which has been moved from by then.
// Members are initialised in the order of their declaration, so m_options must stay declared ahead
// of m_timeline and m_shotTaken.
Player::Player(PlayerOptions options)
    : m_options(std::move(options)),
      m_timeline(m_options.frameWidth, m_options.frameHeight),
      m_shotTaken(m_options.screenshots.size(), false)
{
}

Player::~Player()
{
    // The window input was built on the window that m_context owns, so it has to go first.
    m_windowInput.reset();
    m_context.reset();
}

std::string Player::defaultDataDir() { return engine::FileUtils::defaultDataDirectory(kApplicationName); }

// Returns 1 when preparation fails, when m_fatal stopped the run, or when m_failed notes that
// something asked for was not done although the run went on; otherwise 0.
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
        // Made after boot(), when the library is loaded and initialised. m_seed is final by now,
        // whether it came from the options, a recording or the clock.
        m_bot = std::make_unique<Bot>(m_options.bot, m_seed, m_library, *this, m_tilt, m_options.frameWidth,
                                      m_options.frameHeight);
    }
    runFrames();
    // Said as soon as the loop has ended: closing the recording and writing the report may outlast
    // the grace time, and the process would be ended in the middle of them.
    InterruptSignals::acknowledge();
    finishRecording();
    // Comes after finishRecording(), so the recording is complete, but before the reports: a
    // relaunch prints no statistics and no bot report, and does not complain about missed
    // screenshots.
    if (m_relaunch) return relaunchNow();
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

// The order matters. A replay is loaded first because it replaces the seed, frame size, dt and
// frame count that later steps use. The recording is opened last, so a start that fails earlier
// leaves the --record file alone.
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
    if (!m_options.replayFile.empty() && !loadReplay(error)) return false;
    if (!m_options.inputFile.empty() && !m_timeline.load(m_options.inputFile, error)) return false;
    warnOfLateEvents();
    if (!prepareDataDir(error)) return false;
    // Tried before the run, so a bad path is reported at once and not when its frame comes,
    // perhaps minutes later.
    for (const ScreenshotRequest& shot : m_options.screenshots) {
        if (!ScreenshotWriter::checkWritable(shot.path, error)) return false;
    }

    // The process id is mixed in so that two players started in the same second get different
    // seeds. The seed is kept because the recorder and the bot need it too.
    m_seed = m_options.hasSeed ? m_options.seed : static_cast<long>(std::time(nullptr)) ^ static_cast<long>(getpid());
    srand48(m_seed);
    // The library first: a GL context is worth making only for a game.
    if (!m_library.load(error)) return false;
    if (!createContext(error)) return false;
    return openRecording(error);
}

// Loads the recording and copies its settings over the options, so the rest of the class runs as
// if they had come from the command line. A file without a seed, frame size or dt mode is refused
// as a plain timeline.
bool Player::loadReplay(std::string& error)
{
    const std::string& path = m_options.replayFile;
    // Has to be set before load(): the timeline was built with the frame size of the options, not
    // with the one the recording was made at.
    m_timeline.setUseHeaderFrame(true);
    if (!m_timeline.load(path, error)) return false;
    const RecordingHeader& header = m_timeline.header();
    // Picks the first missing line, in the order seed, frame, dt mode; null means that all three
    // are there.
    const char* missing = !header.hasSeed     ? "seed"
                          : !header.hasFrame  ? "frame"
                          : !header.hasDtMode ? "fixed-dt or measured-dt"
                                              : nullptr;
    if (missing) {
        error = printableText(path) + ": no recording (it lacks its " + missing +
                " line); play a plain timeline with --input";
        return false;
    }
    m_options.hasSeed = true;
    m_options.seed = header.seed;
    m_options.frameWidth = header.frameWidth;
    m_options.frameHeight = header.frameHeight;
    m_options.fixedDt = header.fixedDt;
    // A count from --frames is kept, which is how a replay is cut short. Without one, a recording
    // that lacks its count and has its last event on frame 480 runs 480 frames. The minimum of 1
    // matters because 0 would mean no limit.
    if (m_options.frames == 0) {
        // A recording cut short (a killed player) has no frame count: it
        // ends with its last event.
        m_options.frames = header.frames > 0 ? header.frames : std::max(1L, m_timeline.lastFrame());
    }
    m_shotTaken.assign(m_options.screenshots.size(), false);
    // The parser ran this check before the recording's frame count was known, so it is repeated
    // with the final one.
    if (!OptionsParser::checkFrameLimits(m_options, error)) return false;
    m_options.inputFile = path;  // for the messages about its events
    return true;
}

bool Player::openRecording(std::string& error)
{
    if (m_options.recordFile.empty()) return true;
    // Takes the seed, size and dt as the session really uses them, after prepare() has settled
    // them. A measured session has fixedDt at 0 and records the dt of each frame.
    return m_recorder.open(m_options.recordFile, m_seed, m_options.frameWidth, m_options.frameHeight,
                           m_options.fixedDt, error);
}

// run() calls this whether or not --record was given, so finish() has to accept a recorder that
// was never opened. A failure is printed and makes the exit status 1, but the remaining reports
// still run.
void Player::finishRecording()
{
    std::string error;
    if (!m_recorder.finish(m_framesRun, error)) {
        std::fprintf(stderr, "player: %s\n", error.c_str());
        m_failed = true;
    }
}

void Player::warnOfLateEvents() const
{
    // Past this test at least one event lies beyond the limit, which is why first can be used
    // below without a null check. With --frames 100 and events on 90, 120 and 150, two are
    // reported, from frame 120 on.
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
    // The directory is made before absolute() is called below, because realpath resolves only
    // paths that exist.
    if (!makeDirectories(m_dataDir)) {
        error = "cannot create the data directory '" + m_dataDir + "'";
        return false;
    }
    // A read-only one is played from as it is: the library says once that
    // progress cannot be saved.
    m_dataDir = absolute(m_dataDir);
    return true;
}

// Decides which pointers exist, and the rest of the class tests those pointers: with --no-draw
// both m_context and m_window are null, headless only m_window is, and in a window neither is.
bool Player::createContext(std::string& error)
{
    if (m_options.noDraw) {
        // The engine runs without GL: visits still sort, nothing is drawn,
        // and pictures are only measured.
        m_library.setDrawingDisabled(true);
        createPacer();
        return true;
    }
    if (m_options.headless) {
        m_context = std::make_unique<HeadlessGLContext>(m_options.frameWidth, m_options.frameHeight);
    } else {
        auto window = std::make_unique<SdlGLContext>(m_options.frameWidth, m_options.frameHeight, kWindowTitle);
        // m_window is a plain pointer into the object that m_context is about to own. It has to be
        // taken before the move, and it must not be used once m_context is reset.
        m_window = window.get();
        m_context = std::move(window);
    }
    if (!m_context->create(error)) return false;
    m_library.setGLAvailable(true);
    if (m_window) {
        m_windowInput = std::make_unique<WindowInput>(*m_window, m_tilt, *this, *this);
        // False during a replay, where the game's input comes from the recording; live input on
        // top would change the run.
        m_windowInput->setGameInput(m_options.replayFile.empty());
        m_window->setOverlay(&m_overlay);
    }
    createPacer();
    return true;
}

// Headless without --fps gets no pacer and runs at full speed. --fps paces from the start, and so
// does a window whose driver gave no swap interval. A window with vsync gets a pacer passed false,
// which may still begin later; paceFrame() then prints the notice.
void Player::createPacer()
{
    const bool asked = m_options.fps > 0;
    if (!m_window && !asked) return;  // headless runs as fast as it can
    int fps = m_options.fps;
    // m_window cannot be null here: without --fps, the test above lets only a window through. A
    // rate of 0 or less counts as unknown and becomes 60.
    if (!asked) fps = m_window->refreshRate() > 0 ? m_window->refreshRate() : 60;
    const bool noVsync = m_window && !m_window->swapIntervalSet();
    m_pacer = std::make_unique<FramePacer>(fps, asked || noVsync);
    if (noVsync && !asked) std::fprintf(stderr, "player: the driver offers no vsync; pacing frames at %d a second\n", fps);
}

void Player::paceFrame()
{
    if (!m_pacer) return;
    // Measured after the swap, so time already spent waiting for vsync counts as part of the
    // frame. A delay of 0 or less means there is nothing to wait for.
    const double delay = m_pacer->delayAfterFrame(now());
    if (m_pacer->takeStartedNotice()) {
        std::fprintf(stderr, "player: vsync is not in effect; pacing frames at %g a second\n", m_pacer->fps());
    }
    if (delay > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
}

// Everything is set on the library before onLoad() and nativeInit(), because the scripts may read
// directories and arguments from their first line. The store snapshot also belongs here: after the
// data directory is known, before a script can change the store.
void Player::boot()
{
    m_library.setProjectDir(m_projectDir);
    m_library.setDataDir(m_dataDir + "/");
    m_library.setAudioSilent(m_options.headless);
    // Headless, tools and scripts read what would have sounded from RoundProbe.
    m_library.setAudioRecording(m_options.headless);
    // The scripts read the player's arguments from the first line of main.lua on.
    m_library.setPlayerArgs(m_options.arguments, PlayerArgsTable::fields(m_options, m_projectDir, m_dataDir));
    // In the window a script error also shows over the game, not only on stderr.
    m_library.setScriptErrorBanners(m_window != nullptr);
    noteStoreDependencies();
    m_library.onLoad();
    m_library.nativeInit(m_options.frameWidth, m_options.frameHeight);
    const std::string failure = m_library.startupError();
    if (!failure.empty() && !m_window) {
        // Headless nobody sees the error screen.
        std::fprintf(stderr, "player: the main script failed:\n%s\n", failure.c_str());
        // Ends the run before its first frame, since the loop in runFrames() tests m_fatal on
        // entry. With a window the run goes on, so that the error can be seen there.
        m_fatal = true;
    }
}

// Does nothing in a plain session. A recording gets the store's values written into it; a replay
// compares them with those in its header and only warns, as the run can still go on.
void Player::noteStoreDependencies()
{
    // Before the scripts run: the store as the session finds it.
    if (m_recorder.isOpen() || !m_options.replayFile.empty()) {
        // This local hides the clock function now() inside the block.
        const std::vector<StoreValue> now = ReplayStore::snapshot(m_library);
        if (m_recorder.isOpen())
            for (const StoreValue& value : now) m_recorder.storeValue(value);
        if (!m_options.replayFile.empty()) {
            const std::string differences = ReplayStore::differences(m_timeline.header().store, now);
            if (!differences.empty())
                std::fprintf(stderr,
                             "player: warning: the settings store differs from the one the recording was made on "
                             "(%s); the replay may play a different game\n",
                             differences.c_str());
        }
    }
}

// One pass is one frame number, drawn or not. m_framesRun moves only when a pass is completed, so
// a frame left by one of the breaks is not counted in the recording.
void Player::runFrames()
{
    for (long frame = 1; !m_quit && !m_relaunch && !InterruptSignals::requested() && !m_fatal; ++frame) {
        if (m_options.frames > 0 && frame > m_options.frames) break;
        m_frame = frame;
        double start = now();
        double dt = nextDt(start);

        if (m_windowInput) m_windowInput->poll();
        if (m_quit || m_relaunch) break;  // the frame never ran
        // Minus one means that the timeline gave no dt for this frame. Cleared on every pass, or a
        // recorded dt would carry over to later frames.
        m_dtOverride = -1.f;
        applyTimeline(frame);
        // A recorded dt wins over both the measured and the fixed one, so a replay steps the game
        // exactly as the session did.
        if (m_dtOverride > 0.f) dt = m_dtOverride;
        runExecs(frame);
        // Counts background frames as well; addFrame() further down sees only the drawn ones.
        m_stats.countFrame();
        if (m_quit || m_fatal) break;
        // Asked after the timeline and the chunks, so a quit they cause takes effect before this
        // frame runs. One raised inside mainLoop() is noticed on the next pass.
        if (m_library.quitRequested()) {
            m_quit = true;
            break;
        }
        if (m_background) {
            // Like the phone, no frames are drawn while the game is away.
            m_framesRun = frame;
            m_recorder.endFrame();
            // The frame number goes on rising in the background, so a later foreground event of
            // the timeline is still reached. With --frames there is no wait, and such frames pass
            // at once.
            if (m_windowInput && m_options.frames == 0) m_windowInput->waitForEvent(kBackgroundWaitMs);
            continue;
        }

        if (m_bot) {
            // It acts where a timeline does, so a recording holds its touches
            // on the frames they came in.
            m_bot->beforeFrame();
            if (m_bot->finished()) break;
        }
        deliverTilt(static_cast<float>(dt));
        // Recorded after the tilt has been stepped, so the recording holds the very values the
        // game was given.
        m_recorder.tilt(frame, m_tilt.x(), m_tilt.y());
        m_recorder.dt(frame, static_cast<float>(dt));
        if (m_context) m_context->bindFramebuffer();
        m_library.mainLoop(static_cast<float>(dt));
        // Both kinds of screenshot are read before present(), because a swap may leave the
        // contents of the back buffer undefined.
        takeScreenshots(frame);
        takeRequestedScreenshot(frame);
        feedOverlay(start, now());
        double swapStart = now();
        if (m_context) m_context->present();

        // Taken before paceFrame(), so the sleep that holds the frame rate does not count as frame
        // time in the statistics.
        double end = now();
        m_stats.addFrame((end - start) * 1000.0);
        m_stats.markFirstFrame(end);
        if (m_options.stats) {
            m_stats.sampleNodeCount(static_cast<size_t>(m_library.nodeCount()));
            double logicMs = 0.0, drawMs = 0.0;
            unsigned drawCalls = 0;
            m_library.frameTiming(logicMs, drawMs, drawCalls);
            m_stats.addSplit(logicMs, drawMs, (end - swapStart) * 1000.0, drawCalls);
        }
        m_framesRun = frame;
        m_recorder.endFrame();
        paceFrame();
    }
}

// The order of the branches is the order of precedence: fixed step, replay, measured time, and
// kNominalDt when there is no earlier frame. Starts at 9.984 and 10.000 give 0.016; a stop of
// three seconds gives 0.25.
double Player::nextDt(double start)
{
    double dt = kNominalDt;
    if (m_options.fixedDt > 0.0) {
        dt = m_options.fixedDt;
    } else if (!m_options.replayFile.empty()) {
        // The recording holds each frame's dt; the clock is not the replay's.
    } else if (m_lastFrameStart >= 0.0) {
        dt = start - m_lastFrameStart;
        if (dt > kMaxDt) dt = kMaxDt;
    }
    m_lastFrameStart = start;
    return dt;
}

// Sends gravity as a vector of length 1 in g. A tilt of x 0.6 and y 0 leaves 0.64 for the square
// of z, so z is -0.8. When x and y together exceed 1 g, z becomes 0, as the root of a negative
// number would be NaN. The timestamp is the sum of the dt values and not the real clock, so a
// replay produces the same ones.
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

// Sends events through the same methods as the other inputs, so the same rules drop what does not
// fit. It also runs while the game is in the background, which lets a foreground event bring it
// back.
void Player::applyTimeline(long frame)
{
    for (const InputEvent& event : m_timeline.eventsAt(frame)) {
        switch (event.kind) {
        case InputKind::Tilt:
            // Only sets the state; deliverTilt() sends it to the game later in the same frame, and
            // a background frame sends none.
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
        case InputKind::TouchCancel:
            touchCancel(event.x, event.y);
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
        case InputKind::Back:
            backKey();
            break;
        case InputKind::Dt:
            m_dtOverride = event.x;
            break;
        }
    }
}

void Player::runExecs(long frame)
{
    for (const ExecRequest& exec : m_options.execs) {
        // execLua is reached only when the frame matches, and its 0 means success. Several chunks
        // for one frame run in the order they were given, in the background too.
        if (exec.frame != frame || m_library.execLua(exec.code) == 0) continue;
        // The library logged the error; the run goes on but did not do as asked.
        std::fprintf(stderr, "player: the --exec-at chunk of frame %ld failed\n", frame);
        m_failed = true;
    }
}

void Player::takeScreenshots(long frame)
{
    if (!m_context) return;  // --no-draw refuses --screenshot
    for (size_t i = 0; i < m_options.screenshots.size(); ++i) {
        const ScreenshotRequest& shot = m_options.screenshots[i];
        if (shot.frame != frame) continue;
        // Marked before the write, so a failed write is reported once here and not again as a
        // missed frame at the end.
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

// One finger for the game whichever input moves it (the mouse and a
// timeline together): a second down or a lone move or up is dropped, so
// the game and a recording see whole touches only.
void Player::touchDown(float x, float y)
{
    // Returning before the recorder is reached keeps a dropped touch out of the recording as well
    // as out of the game.
    if (m_fingerDown) return;
    m_fingerDown = true;
    m_recorder.event(m_frame, InputKind::TouchDown, x, y);
    m_library.touchBegan(x, y);
}

void Player::touchMove(float x, float y)
{
    if (!m_fingerDown) return;
    m_recorder.event(m_frame, InputKind::TouchMove, x, y);
    m_library.touchMoved(x, y);
}

void Player::touchUp(float x, float y)
{
    if (!m_fingerDown) return;
    m_fingerDown = false;
    m_recorder.event(m_frame, InputKind::TouchUp, x, y);
    m_library.touchEnded(x, y);
}

void Player::touchCancel(float x, float y)
{
    if (!m_fingerDown) return;
    m_fingerDown = false;
    m_recorder.event(m_frame, InputKind::TouchCancel, x, y);
    m_library.touchCancelled(x, y);
}

void Player::enterBackground()
{
    // A repeated request is ignored, so the library and the recording see background and
    // foreground strictly in turn.
    if (m_background) return;
    m_background = true;
    m_recorder.event(m_frame, InputKind::Background);
    m_library.enterBackground();
}

void Player::enterForeground()
{
    if (!m_background) return;
    m_background = false;
    m_recorder.event(m_frame, InputKind::Foreground);
    m_lastFrameStart = -1.0;  // the time away is no frame's dt
    // The pacer starts over for the same reason as the dt clock above.
    if (m_pacer) m_pacer->restart();
    m_library.enterForeground();
}

void Player::backKey()
{
    // The key is dropped while the game is away, and so it is not recorded either.
    if (m_background) return;
    m_recorder.event(m_frame, InputKind::Back);
    m_library.keyBack();
}

// Drops the context and makes a new one of the same size. The library is told that GL is gone
// before the context is destroyed and that it is back only once the new one exists, so it is never
// told GL is there without a context. nativeInit() then hands it a surface again, as at boot.
void Player::loseGLContext()
{
    std::fprintf(stderr, "player: losing the GL context\n");
    m_recorder.event(m_frame, InputKind::ContextLost);
    m_library.setGLAvailable(false);
    if (!m_context) {
        // Nothing drawn, nothing lost: the game still gets its surface back, as with drawing.
        m_library.nativeInit(m_options.frameWidth, m_options.frameHeight);
        return;
    }
    m_context->destroy();
    std::string error;
    if (!m_context->create(error)) {
        std::fprintf(stderr, "player: the GL context could not be made again: %s\n", error.c_str());
        // No game can be drawn without a context. The loop checks this flag before it reaches
        // mainLoop(), so no frame runs after the failure.
        m_fatal = true;
        return;
    }
    m_library.setGLAvailable(true);
    m_library.nativeInit(m_options.frameWidth, m_options.frameHeight);
}

}  // namespace host

namespace host {

void Player::toggleFullscreen()
{
    if (!m_window) return;
    std::fprintf(stderr, "player: fullscreen %s\n", m_window->toggleFullscreen() ? "on" : "off");
}

void Player::toggleFrameTimeOverlay()
{
    m_overlay.toggle();
    std::fprintf(stderr, "player: frame-time overlay %s\n", m_overlay.isVisible() ? "on" : "off");
}

// Only leaves a note: the picture is taken once the frame has been drawn. A request made in the
// background waits for the next drawn frame.
void Player::saveScreenshot() { m_shotRequested = true; }

// Problems here are printed but leave m_failed alone, so unlike a missed --screenshot they do not
// change the exit status.
void Player::takeRequestedScreenshot(long frame)
{
    if (!m_shotRequested) return;
    // Cleared before the work, so a failure is not tried again on every frame.
    m_shotRequested = false;
    if (!m_context) return;
    const std::string dir = m_dataDir + "/screenshots";
    if (!makeDirectories(dir)) {
        std::fprintf(stderr, "player: cannot create the screenshot folder '%s'\n", printableText(dir).c_str());
        return;
    }
    // Named by the wall clock (outside the game) and the frame, so names sort and never repeat.
    char stamp[32];
    std::time_t t = std::time(nullptr);
    std::tm local {};
    localtime_r(&t, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = dir + "/" + stamp + "-f" + std::to_string(frame);
    std::string path = base + ".png";
    // If the name for frame 300 is taken, the next one tried ends in "-f300-2.png", then
    // "-f300-3.png", so an existing file is not overwritten.
    for (int n = 2; isFile(path); ++n) path = base + "-" + std::to_string(n) + ".png";
    std::string error;
    m_context->bindFramebuffer();
    if (!ScreenshotWriter::write(path, m_context->width(), m_context->height(), error)) {
        std::fprintf(stderr, "player: %s\n", error.c_str());
        return;
    }
    std::fprintf(stderr, "player: screenshot saved to %s\n", printableText(path).c_str());
}

// Feeds two figures in milliseconds: the work, which stops before the swap, and the interval from
// the last start to this one, which also holds the swap and the pacing sleep. The first frame has
// no earlier start and gets 0.
void Player::feedOverlay(double start, double workEnd)
{
    const double interval = m_lastOverlayStart >= 0.0 ? (start - m_lastOverlayStart) * 1000.0 : 0.0;
    m_lastOverlayStart = start;
    if (m_window) m_overlay.addFrame((workEnd - start) * 1000.0, interval);
}

void Player::relaunch()
{
    if (!m_options.replayFile.empty()) {
        std::fprintf(stderr, "player: Ctrl+R does nothing during a replay\n");
        return;
    }
    // Only a flag: the frame loop has to end and the recording has to be closed before run() calls
    // relaunchNow().
    m_relaunch = true;
}

// Comes back only if the relaunch failed, and then gives exit status 1; by that time the window is
// gone and the session cannot go on.
int Player::relaunchNow()
{
    std::fprintf(stderr, "player: relaunching %s with its scripts reloaded\n", printableText(m_projectDir).c_str());
    // The game is sent to the background first, as the phone does before an app goes away, unless
    // it is there already.
    if (!m_background) m_library.enterBackground();
    // The same order as in the destructor, done by hand because a successful relaunch never gets
    // that far.
    m_windowInput.reset();
    m_context.reset();
    // Text still held in the stdio buffers would be lost when the process is replaced.
    std::fflush(stdout);
    std::fflush(stderr);
    const std::string error = relaunchPlayer(m_options.arguments);
    std::fprintf(stderr, "player: %s\n", error.c_str());
    return 1;
}

}  // namespace host
