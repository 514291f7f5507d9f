// Plays nothing; keeps just enough state to answer "is music playing".
#pragma once

#include "engine/platform/AudioBackend.h"

namespace engine {

// Answers the audio interface without making a sound, keeping two flags that the music calls
// update and isMusicPlaying() combines. Starting music marks it loaded and unpaused, stopping or
// ending clears both flags, and pausing or resuming touches just the pause flag. Effect and volume
// calls leave no state behind.
class SilentAudioBackend : public AudioBackend {
public:
    bool isSilent() const override { return true; }
    void playMusic(const std::string&, bool) override
    {
        m_musicLoaded = true;
        m_musicPaused = false;
    }
    void stopMusic(bool) override
    {
        m_musicLoaded = false;
        m_musicPaused = false;
    }
    void pauseMusic() override { m_musicPaused = true; }
    void resumeMusic() override { m_musicPaused = false; }
    void rewindMusic() override {}
    // Both flags are needed: a resumeMusic() after stopMusic() leaves the pause flag clear, yet
    // with no music loaded the answer is still false.
    bool isMusicPlaying() const override { return m_musicLoaded && !m_musicPaused; }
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
    void end() override
    {
        m_musicLoaded = false;
        m_musicPaused = false;
    }

private:
    bool m_musicLoaded = false;
    bool m_musicPaused = false;
};

}  // namespace engine
