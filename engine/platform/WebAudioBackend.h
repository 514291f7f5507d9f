// Web Audio playback in the browser: the files are decoded by the browser
// (MP3, OGG, WAV) from the page's file system; one music voice, effects as
// voices of their own. A page's sound starts on the first tap or key where
// the browser asks for a gesture.
#pragma once

#include <string>

#include "engine/platform/AudioBackend.h"

namespace engine {

class WebAudioBackend : public AudioBackend {
public:
    // Null when the browser has no Web Audio.
    static WebAudioBackend* tryOpen();

    bool isSilent() const override { return false; }
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void rewindMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    bool playEffect(unsigned int id, const std::string& path, bool loop) override;
    void pauseEffect(unsigned int id) override;
    void resumeEffect(unsigned int id) override;
    void stopEffect(unsigned int id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    void setEffectsVolume(float volume) override;
    void end() override;

private:
    WebAudioBackend() = default;
    std::string m_musicPath;
};

}  // namespace engine
