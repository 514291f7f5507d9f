// One run of the player: prepares the platform (data directory, seed,
// audio, GL context), boots libgame.so as the phone would, then drives one
// director frame per loop with input, scripted events and screenshots.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/FramePacer.h"
#include "host/FrameStats.h"
#include "host/FrameTimeOverlay.h"
#include "host/GameLibrary.h"
#include "host/InputSink.h"
#include "host/InputTimeline.h"
#include "host/PlayerGLContext.h"
#include "host/PlayerOptions.h"
#include "host/SessionRecorder.h"
#include "host/SimulatorCommands.h"
#include "host/TiltModel.h"

namespace host {

class Bot;
class SdlGLContext;
class WindowInput;

class Player : public InputSink, public SimulatorCommands {
public:
    explicit Player(PlayerOptions options);
    ~Player() override;

    // The process exit code: 0 after a normal run; otherwise one line on
    // stderr says what failed.
    int run();

    // The per-user data directory (FileUtils::defaultDataDirectory, the
    // library's own rule).
    static std::string defaultDataDir();

    // InputSink
    void touchDown(float x, float y) override;
    void touchMove(float x, float y) override;
    void touchUp(float x, float y) override;
    void touchCancel(float x, float y) override;
    void enterBackground() override;
    void enterForeground() override;
    void loseGLContext() override;
    void backKey() override;
    void quit() override { m_quit = true; }

    // SimulatorCommands
    void toggleFullscreen() override;
    void saveScreenshot() override;
    void toggleFrameTimeOverlay() override;
    void relaunch() override;

private:
    bool prepare(std::string& error);
    // Records (or, replaying, compares) the settings the round depends on.
    void noteStoreDependencies();
    // --replay: the recording's timeline, and its seed, frame, dt and frame count.
    bool loadReplay(std::string& error);
    bool openRecording(std::string& error);
    void finishRecording();
    bool prepareDataDir(std::string& error);
    // One line when the timeline has events past --frames.
    void warnOfLateEvents() const;
    bool createContext(std::string& error);
    // Frame pacing where vsync does not hold the frames, or --fps asks.
    void createPacer();
    void paceFrame();
    void boot();
    void runFrames();
    void applyTimeline(long frame);
    void runExecs(long frame);
    void takeScreenshots(long frame);
    // F12: the frame into <data dir>/screenshots.
    void takeRequestedScreenshot(long frame);
    void feedOverlay(double start, double workEnd);
    // Ctrl+R, after the loop: hands the game to the background as a phone
    // does before an app ends, then starts the player afresh.
    int relaunchNow();
    void reportMissedScreenshots();
    double nextDt(double now);
    void deliverTilt(float dt);

    PlayerOptions m_options;
    std::string m_projectDir;
    std::string m_dataDir;
    InputTimeline m_timeline;
    std::vector<bool> m_shotTaken;  // by index of m_options.screenshots
    TiltModel m_tilt;
    FrameStats m_stats;
    GameLibrary m_library;
    std::unique_ptr<PlayerGLContext> m_context;
    SdlGLContext* m_window = nullptr;  // m_context when windowed
    std::unique_ptr<WindowInput> m_windowInput;
    std::unique_ptr<FramePacer> m_pacer;  // null: frames run unpaced
    std::unique_ptr<Bot> m_bot;           // null: no autopilot

    SessionRecorder m_recorder;
    FrameTimeOverlay m_overlay;
    long m_seed = 0;             // the one srand48 got, given or drawn
    long m_frame = 0;            // the frame in progress
    long m_framesRun = 0;        // frames the loop went through whole
    float m_dtOverride = -1.f;   // this frame's dt from the timeline, < 0: none
    bool m_fingerDown = false;   // one finger, whichever input moves it
    bool m_quit = false;
    bool m_shotRequested = false;
    bool m_relaunch = false;
    bool m_background = false;
    bool m_failed = false;       // something asked for was not done (a screenshot, a chunk)
    bool m_fatal = false;        // the GL context could not be made again
    double m_lastFrameStart = -1.0;
    double m_lastOverlayStart = -1.0;
    double m_gameClock = 0.0;
};

}  // namespace host
