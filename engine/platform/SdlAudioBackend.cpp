/*
 * Plays one piece of music and many effects through SDL2_mixer. Effects are loaded on first use
 * and cached by path until unloaded, while only one music file is held at a time. Starting an
 * effect records which mixer channel it got, and pausing, resuming or stopping it later goes
 * through that record. tryOpen is the way to an instance, and the destructor gives back what it
 * opened.
 */
#include "engine/platform/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SystemAudio.h"

namespace engine {

namespace {

// SDL reads a device or a pipe without end.
bool loadable(const std::string& path)
{
    if (FileUtils::getInstance()->isReadableFile(path)) return true;
    // SDL_mixer reports errors through SDL's own error text, so this message is what the callers'
    // Mix_GetError prints.
    SDL_SetError("not a readable file");
    return false;
}

}  // namespace

SdlAudioBackend* SdlAudioBackend::tryOpen()
{
    std::string error;
    SdlAudioBackend* backend = tryOpen(error);
    if (!backend) log("audio", "%s; sound is off", error.c_str());
    return backend;
}

// A step that fails takes down the ones before it, so a null return leaves the audio subsystem as
// it was found.
SdlAudioBackend* SdlAudioBackend::tryOpen(std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio device (") + SDL_GetError() + ")";
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("cannot open the audio device (") + Mix_GetError() + ")";
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Caps the effects that sound at once at 32; with every channel busy, playEffect returns
    // false.
    Mix_AllocateChannels(32);
    return new SdlAudioBackend();
}

SdlAudioBackend::~SdlAudioBackend()
{
    // Playback reads from the music and the chunks, so it stops before they are freed, and they
    // are freed before the device closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (m_music) Mix_FreeMusic(m_music);
    for (auto& kv : m_chunks) Mix_FreeChunk(kv.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::playMusic(const std::string& path, bool loop)
{
    // The path already loaded skips the load and just starts again. After a failed load both the
    // pointer and the path are empty, so the next request tries the file anew.
    if (path != m_musicPath || !m_music) {
        Mix_HaltMusic();
        if (m_music) Mix_FreeMusic(m_music);
        m_music = loadable(path) ? Mix_LoadMUS(path.c_str()) : nullptr;
        m_musicPath = path;
        if (!m_music) {
            log("audio", "cannot load music \"%s\": %s", path.c_str(), Mix_GetError());
            m_musicPath.clear();
            return;
        }
    }
    Mix_PlayMusic(m_music, loop ? -1 : 0);
}

void SdlAudioBackend::stopMusic(bool releaseData)
{
    Mix_HaltMusic();
    if (releaseData && m_music) {
        Mix_FreeMusic(m_music);
        m_music = nullptr;
        m_musicPath.clear();
    }
}

void SdlAudioBackend::pauseMusic() { Mix_PauseMusic(); }
void SdlAudioBackend::resumeMusic() { Mix_ResumeMusic(); }
void SdlAudioBackend::rewindMusic() { Mix_RewindMusic(); }
// Mix_PlayingMusic counts paused music as playing, hence the second test.
bool SdlAudioBackend::isMusicPlaying() const { return Mix_PlayingMusic() && !Mix_PausedMusic(); }
void SdlAudioBackend::setMusicVolume(float volume) { Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME)); }

Mix_Chunk* SdlAudioBackend::chunkFor(const std::string& path)
{
    auto it = m_chunks.find(path);
    if (it != m_chunks.end()) return it->second;
    Mix_Chunk* chunk = loadable(path) ? Mix_LoadWAV(path.c_str()) : nullptr;
    if (!chunk) {
        log("audio", "cannot load effect \"%s\": %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    m_chunks[path] = chunk;
    return chunk;
}

// Gives -2 for an unknown id because -1 means all channels to SDL_mixer; callers act only on 0 and
// up.
int SdlAudioBackend::channelOf(unsigned int id) const
{
    auto it = m_channels.find(id);
    return it == m_channels.end() ? -2 : it->second;
}

bool SdlAudioBackend::playEffect(unsigned int id, const std::string& path, bool loop)
{
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return false;
    // The first -1 picks any free channel; as loop count, -1 repeats without end and 0 plays once.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return false;
    Mix_Volume(channel, static_cast<int>(m_effectsVolume * MIX_MAX_VOLUME));
    // A reused channel no longer belongs to the effect that had it.
    for (auto it = m_channels.begin(); it != m_channels.end();) {
        // If effect 5 ended on channel 2 and effect 9 now gets it, keeping 5's entry would let
        // stopEffect(5) halt effect 9.
        if (it->second == channel)
            it = m_channels.erase(it);
        else
            ++it;
    }
    m_channels[id] = channel;
    return true;
}

void SdlAudioBackend::pauseEffect(unsigned int id)
{
    int c = channelOf(id);
    if (c >= 0) Mix_Pause(c);
}

void SdlAudioBackend::resumeEffect(unsigned int id)
{
    int c = channelOf(id);
    if (c >= 0) Mix_Resume(c);
}

void SdlAudioBackend::stopEffect(unsigned int id)
{
    int c = channelOf(id);
    if (c >= 0) Mix_HaltChannel(c);
    m_channels.erase(id);
}

void SdlAudioBackend::pauseAllEffects() { Mix_Pause(-1); }
void SdlAudioBackend::resumeAllEffects() { Mix_Resume(-1); }

void SdlAudioBackend::stopAllEffects()
{
    Mix_HaltChannel(-1);
    m_channels.clear();
}

void SdlAudioBackend::preloadEffect(const std::string& path) { chunkFor(path); }

void SdlAudioBackend::unloadEffect(const std::string& path)
{
    auto it = m_chunks.find(path);
    if (it == m_chunks.end()) return;
    // Mix_AllocateChannels(-1) only asks for the number of channels. Those playing this chunk must
    // halt before its memory goes.
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        if (Mix_GetChunk(c) == it->second) Mix_HaltChannel(c);
    Mix_FreeChunk(it->second);
    m_chunks.erase(it);
}

void SdlAudioBackend::setEffectsVolume(float volume)
{
    m_effectsVolume = volume;
    // Reaches all channels at once, so 0.5 sets each to 64 of 128; the stored value serves effects
    // started later.
    Mix_Volume(-1, static_cast<int>(volume * MIX_MAX_VOLUME));
}

}  // namespace engine

namespace engine {

AudioBackend* openSystemAudioBackend(std::string& error) { return SdlAudioBackend::tryOpen(error); }
bool systemAudioOpensOnThread() { return true; }

}  // namespace engine
