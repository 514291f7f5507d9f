// Background music and sound effects. Backed by SDL2_mixer (MP3, OGG,
// WAV); when no audio device opens, a silent backend takes over. Either
// way every request is recorded, so tests can see what was asked.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioBackend;

struct AudioRequest {
    std::string op;    // "playMusic", "stopMusic", "pauseMusic", "resumeMusic",
                       // "rewindMusic", "playEffect", "pauseEffect",
                       // "pauseAllEffects", "resumeAllEffects", "stopEffect",
                       // "stopAllEffects", "preloadEffect", "unloadEffect", "end"
    std::string path;  // full path where the request names a file
    bool loop = false;
    unsigned int id = 0;  // effect id where the request has one
    bool release = false;  // stopMusic: data released
};

class AudioEngine {
public:
    static AudioEngine* getInstance();
    ~AudioEngine();

    // Opens the device on first use; forceSilent keeps it closed (tests,
    // headless runs). ENGINE_SILENT_AUDIO=1 in the environment does the same.
    void setForceSilent(bool silent);
    bool isSilent() const;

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

    const std::vector<AudioRequest>& requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

private:
    AudioEngine();
    AudioBackend& backend();
    void record(const std::string& op, const std::string& path = "", bool loop = false, unsigned int id = 0,
                bool release = false);

    std::unique_ptr<AudioBackend> m_backend;
    bool m_forceSilent = false;
    float m_musicVolume = 1.f;
    float m_effectsVolume = 1.f;
    std::vector<AudioRequest> m_requests;
};

}  // namespace engine
