// Background music and sound effects. Backed by SDL2_mixer (MP3, OGG,
// WAV); when no audio device opens, a silent backend takes over. The
// device opens on a thread of its own from the first use on; what is asked
// meanwhile is kept and played once it is open (or dropped, with a log
// line, when none opens). Tests install a backend of their own
// (RecordingAudioBackend) to see what was asked.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/AudioDeviceOpener.h"
#include "engine/platform/AudioRequestQueue.h"

namespace engine {

class AudioBackend;

class AudioEngine {
public:
    static AudioEngine* getInstance();
    ~AudioEngine();

    // Opens the device on first use; forceSilent keeps it closed (tests,
    // headless runs). ENGINE_SILENT_AUDIO=1 in the environment does the same.
    void setForceSilent(bool silent);
    // No sound device plays (also before any use asked for one). Waits for
    // a device asked for and still being opened, so the answer holds.
    bool isSilent() const;
    // Whether sound really comes out of a device: false when silent by
    // choice, or when no device opens (asking tries to open one).
    bool isDeviceOpen();
    // Starts opening the device now, off this thread, unless it is open or
    // being opened (or sound is forced silent). The first request does not
    // start it: the next poll() does.
    void openDevice();
    // A device is being opened and not yet in use.
    bool isOpeningDevice() const { return m_opener.isOpening(); }
    // Whether the device's fate is known without waiting: it is open, none
    // could be opened, or sound is silent by choice. False while it is being
    // opened, or before anything asked for it (openDevice asks).
    bool isDeviceSettled() const { return m_installed || m_forceSilent || m_backend; }
    // The director calls this at the end of every frame: starts opening the
    // device once a request asked for it, and takes it into use once it has
    // opened, playing what was asked meanwhile.
    void poll();
    // How the device is opened (on the opening thread); null restores SDL.
    void setDeviceOpenFunction(AudioDeviceOpener::OpenFunction open);

    void playBackgroundMusic(const std::string& path, bool loop);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return m_musicVolume; }

    // Returns an id > 0 for the playing effect, 0 when it could not play.
    unsigned int playEffect(const std::string& path, bool loop = false);
    void pauseEffect(unsigned int id);
    void resumeEffect(unsigned int id);
    void stopEffect(unsigned int id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }

    // Stops everything and closes the device.
    void end();

    // A backend the caller owns, used instead of the device (and kept over
    // end() and setForceSilent) until null is installed.
    void installBackend(AudioBackend* backend);
    AudioBackend* getInstalledBackend() const { return m_installed; }

private:
    AudioEngine();
    AudioBackend& backend();
    // One log line for an MP3 file that was cut short; decoders say nothing.
    void checkSound(const std::string& fullPath);
    AudioBackend* current() const;
    // Adopts the opened device (or the silent one); false while it is still
    // opening and `wait` is false.
    bool adoptDevice(bool wait) const;
    void startOpening() const;

    // Mutable: waiting for the device in a query changes nothing it answers.
    mutable std::unique_ptr<AudioBackend> m_backend;
    mutable AudioDeviceOpener m_opener;
    mutable AudioRequestQueue m_queued;
    // A request asked for the device (it opens at the next poll).
    mutable bool m_wanted = false;
    AudioDeviceOpener::OpenFunction m_open;
    AudioBackend* m_installed = nullptr;
    bool m_forceSilent = false;
    float m_musicVolume = 1.f;
    float m_effectsVolume = 1.f;
    std::set<std::string> m_checkedSounds;
};

}  // namespace engine
