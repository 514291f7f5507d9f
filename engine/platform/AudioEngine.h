// Background music and sound effects. Backed by SDL2_mixer (MP3, OGG,
// WAV); when no audio device opens, a silent backend takes over. Tests
// install a backend of their own (RecordingAudioBackend) to see what was
// asked.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class AudioBackend;

class AudioEngine {
public:
    static AudioEngine* getInstance();
    ~AudioEngine();

    // Opens the device on first use; forceSilent keeps it closed (tests,
    // headless runs). ENGINE_SILENT_AUDIO=1 in the environment does the same.
    void setForceSilent(bool silent);
    bool isSilent() const;
    // Whether sound really comes out of a device: false when silent by
    // choice, or when no device opens (asking tries to open one).
    bool isDeviceOpen();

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
    AudioBackend* current() const { return m_installed ? m_installed : m_backend.get(); }
    // One log line for an MP3 file that was cut short; decoders say nothing.
    void checkSound(const std::string& fullPath);

    std::unique_ptr<AudioBackend> m_backend;
    AudioBackend* m_installed = nullptr;
    bool m_forceSilent = false;
    float m_musicVolume = 1.f;
    float m_effectsVolume = 1.f;
    std::set<std::string> m_checkedSounds;
};

}  // namespace engine
