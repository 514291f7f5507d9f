// The game's sound switch and player, over the engine's audio engine. With
// audio off, music still loads and waits paused, and effects do not play.
#pragma once

#include <string>

class AudioManager {
public:
    static constexpr unsigned int kNoEffect = 0xFFFFFFFFu;

    static AudioManager* getInstance();

    // On rewinds the background music (it plays again from its start); off
    // pauses it.
    void setIsAudioOpen(bool on);
    bool getIsAudioOpen() const { return m_IsAudioOpen; }

    void playBgMusicLoop(const std::string& path);
    void playBgMusic(const std::string& path);
    // The audio engine's effect id, or kNoEffect while audio is off.
    unsigned int playEffectMusic(const std::string& path);
    unsigned int playEffectMusic(const std::string& path, bool loop);
    void preloadEffect(const std::string& path);
    void pauseEffect(unsigned int id);
    // Stops the background music and releases its data.
    void stopBgMusic();

private:
    AudioManager();
    ~AudioManager();  // shuts the audio engine down at exit
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;
    void playBg(const std::string& path, bool loop);

    bool m_IsAudioOpen = true;
};
