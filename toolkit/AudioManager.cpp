#include "toolkit/AudioManager.h"

#include "engine/platform/AudioEngine.h"

namespace {
engine::AudioEngine& audio() { return *engine::AudioEngine::getInstance(); }
}  // namespace

AudioManager* AudioManager::getInstance()
{
    static AudioManager manager;
    return &manager;
}

// Touching the audio engine first makes it outlive this singleton at exit.
AudioManager::AudioManager() { audio(); }

AudioManager::~AudioManager() { audio().end(); }

void AudioManager::setIsAudioOpen(bool on)
{
    m_IsAudioOpen = on;
    if (on) {
        // The engine's rewind keeps paused music paused; on means it plays
        // again from its start.
        audio().rewindBackgroundMusic();
        audio().resumeBackgroundMusic();
    } else
        audio().pauseBackgroundMusic();
}

void AudioManager::playBg(const std::string& path, bool loop)
{
    if (m_IsAudioOpen) {
        audio().playBackgroundMusic(path, loop);
        return;
    }
    // Loaded and left paused, so switching audio on starts it from the top.
    setIsAudioOpen(true);
    audio().playBackgroundMusic(path, loop);
    setIsAudioOpen(false);
}

void AudioManager::playBgMusicLoop(const std::string& path) { playBg(path, true); }

void AudioManager::playBgMusic(const std::string& path) { playBg(path, false); }

unsigned int AudioManager::playEffectMusic(const std::string& path) { return playEffectMusic(path, false); }

unsigned int AudioManager::playEffectMusic(const std::string& path, bool loop)
{
    if (!m_IsAudioOpen) return kNoEffect;
    return audio().playEffect(path, loop);
}

void AudioManager::preloadEffect(const std::string& path) { audio().preloadEffect(path); }

void AudioManager::pauseEffect(unsigned int id) { audio().pauseEffect(id); }

void AudioManager::stopBgMusic() { audio().stopBackgroundMusic(true); }
