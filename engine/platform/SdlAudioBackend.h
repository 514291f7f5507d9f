// SDL2_mixer playback: one music stream, effects on mixer channels.
#pragma once

#include <map>
#include <string>

#include "engine/platform/AudioBackend.h"

// Declared here so that users of this header need not include SDL_mixer.
struct Mix_Chunk;
// Has to match SDL_mixer's own typedef, since the .cpp file sees both.
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    // Null when no audio device can be opened (one log line says why).
    static SdlAudioBackend* tryOpen();
    // The same without logging: the reason goes to `error`. Safe on a
    // thread other than the one that plays, as long as nothing else uses
    // SDL's audio meanwhile.
    static SdlAudioBackend* tryOpen(std::string& error);
    ~SdlAudioBackend() override;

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

private:
    SdlAudioBackend() = default;
    Mix_Chunk* chunkFor(const std::string& path);
    int channelOf(unsigned int id) const;

    Mix_Music* m_music = nullptr;
    // Path m_music was loaded from, empty when none is loaded.
    std::string m_musicPath;
    // Loaded effects by path, kept until unloadEffect or destruction.
    std::map<std::string, Mix_Chunk*> m_chunks;
    // An entry may outlive its sound; it goes when the channel is reused or the effect is stopped.
    std::map<unsigned int, int> m_channels;  // effect id -> mixer channel
    float m_effectsVolume = 1.f;
};

}  // namespace engine
