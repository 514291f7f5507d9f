// Plays nothing; keeps just enough state to answer "is music playing".
#pragma once

#include "engine/platform/AudioBackend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
public:
    bool isSilent() const override { return true; }
    void playMusic(const std::string&, bool) override { m_musicPlaying = true; }
    void stopMusic(bool) override { m_musicPlaying = false; }
    void pauseMusic() override { m_musicPlaying = false; }
    void resumeMusic() override {}
    void rewindMusic() override {}
    bool isMusicPlaying() const override { return m_musicPlaying; }
    void setMusicVolume(float) override {}
    bool playEffect(unsigned int, const std::string&, bool) override { return true; }
    void pauseEffect(unsigned int) override {}
    void resumeEffect(unsigned int) override {}
    void stopEffect(unsigned int) override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void stopAllEffects() override {}
    void preloadEffect(const std::string&) override {}
    void unloadEffect(const std::string&) override {}
    void setEffectsVolume(float) override {}

private:
    bool m_musicPlaying = false;
};

}  // namespace engine
