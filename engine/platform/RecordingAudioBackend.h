// A silent backend that also keeps every request it gets, oldest first, so
// that tests and the headless player (which install it) can see what was
// asked of the audio engine. A phone installs none and keeps no log.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/SilentAudioBackend.h"

namespace engine {

struct AudioRequest {
    std::string op;    // "playMusic", "stopMusic", "pauseMusic", "resumeMusic",
                       // "rewindMusic", "playEffect", "pauseEffect",
                       // "pauseAllEffects", "resumeAllEffects", "stopEffect",
                       // "stopAllEffects", "preloadEffect", "unloadEffect", "end"
    std::string path;  // full path where the request names a file
    bool loop = false;
    unsigned int id = 0;   // effect id where the request has one
    bool release = false;  // stopMusic: data released
};

class RecordingAudioBackend : public SilentAudioBackend {
public:
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void rewindMusic() override;
    bool playEffect(unsigned int id, const std::string& path, bool loop) override;
    void pauseEffect(unsigned int id) override;
    void resumeEffect(unsigned int id) override;
    void stopEffect(unsigned int id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    void end() override;

    const std::vector<AudioRequest>& requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    // Keeps only the newest max requests (0: all), so a long run stays small.
    void setMaxRequests(size_t max);

private:
    void record(const char* op, const std::string& path = "", bool loop = false, unsigned int id = 0,
                bool release = false);

    std::vector<AudioRequest> m_requests;
    size_t m_maxRequests = 0;
};

}  // namespace engine
