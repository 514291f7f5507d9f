// Stands in for the sound device while it is being opened: it keeps every
// request in order, so the device, once open, is asked exactly what it
// would have been asked from the start (the music that was last asked for
// plays, a stopped effect never starts). Answers "is music playing" as the
// device will. Volumes are not kept: the audio engine sets its own on the
// device it adopts.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/AudioBackend.h"

namespace engine {

class AudioRequestQueue : public AudioBackend {
public:
    // Requests kept at most; later ones are dropped (one log line).
    static constexpr size_t kMaxRequests = 1024;

    bool isSilent() const override { return true; }
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void rewindMusic() override { keep(Kind::RewindMusic); }
    bool isMusicPlaying() const override { return m_musicLoaded && !m_musicPaused; }
    void setMusicVolume(float) override {}
    bool playEffect(unsigned int id, const std::string& path, bool loop) override;
    void pauseEffect(unsigned int id) override { keep(Kind::PauseEffect, id); }
    void resumeEffect(unsigned int id) override { keep(Kind::ResumeEffect, id); }
    void stopEffect(unsigned int id) override { keep(Kind::StopEffect, id); }
    void pauseAllEffects() override { keep(Kind::PauseAllEffects); }
    void resumeAllEffects() override { keep(Kind::ResumeAllEffects); }
    void stopAllEffects() override { keep(Kind::StopAllEffects); }
    void preloadEffect(const std::string& path) override { keep(Kind::PreloadEffect, 0, path); }
    void unloadEffect(const std::string& path) override { keep(Kind::UnloadEffect, 0, path); }
    void setEffectsVolume(float) override {}
    void end() override { clear(); }

    size_t size() const { return m_requests.size(); }
    // Asks `device` everything kept, in order, and empties the queue.
    void replayInto(AudioBackend& device);
    // Forgets everything kept.
    void clear();

private:
    enum class Kind {
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        RewindMusic,
        PlayEffect,
        PauseEffect,
        ResumeEffect,
        StopEffect,
        PauseAllEffects,
        ResumeAllEffects,
        StopAllEffects,
        PreloadEffect,
        UnloadEffect,
    };
    struct Request {
        Kind kind;
        unsigned int id;
        std::string path;
        bool flag;  // loop, or release the music's data
    };
    bool keep(Kind kind, unsigned int id = 0, const std::string& path = std::string(), bool flag = false);

    std::vector<Request> m_requests;
    bool m_overflowLogged = false;
    bool m_musicLoaded = false;
    bool m_musicPaused = false;
};

}  // namespace engine
