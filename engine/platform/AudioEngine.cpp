#include "engine/platform/AudioEngine.h"

#include <algorithm>
#include <cstdlib>

#include "engine/platform/AudioBackend.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SdlAudioBackend.h"
#include "engine/platform/SilentAudioBackend.h"

namespace engine {

namespace {
unsigned int g_nextEffectId = 1;
}

AudioEngine* AudioEngine::getInstance()
{
    static AudioEngine engine;
    return &engine;
}

AudioEngine::AudioEngine()
{
    const char* silent = std::getenv("ENGINE_SILENT_AUDIO");
    m_forceSilent = silent && *silent && *silent != '0';
}

AudioEngine::~AudioEngine() = default;

void AudioEngine::setForceSilent(bool silent)
{
    if (silent == m_forceSilent) return;
    m_forceSilent = silent;
    m_backend.reset();
}

bool AudioEngine::isSilent() const { return m_forceSilent || !m_backend || m_backend->isSilent(); }

AudioBackend& AudioEngine::backend()
{
    if (!m_backend) {
        AudioBackend* sdl = m_forceSilent ? nullptr : SdlAudioBackend::tryOpen();
        if (sdl)
            m_backend.reset(sdl);
        else
            m_backend = std::make_unique<SilentAudioBackend>();
        m_backend->setMusicVolume(m_musicVolume);
        m_backend->setEffectsVolume(m_effectsVolume);
    }
    return *m_backend;
}

void AudioEngine::record(const std::string& op, const std::string& path, bool loop, unsigned int id, bool release)
{
    AudioRequest r;
    r.op = op;
    r.path = path;
    r.loop = loop;
    r.id = id;
    r.release = release;
    m_requests.push_back(std::move(r));
    // Long sessions must not grow without bound.
    if (m_requests.size() > 4096) m_requests.erase(m_requests.begin(), m_requests.begin() + 2048);
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    record("playMusic", full, loop);
    backend().playMusic(full, loop);
}

void AudioEngine::stopBackgroundMusic(bool releaseData)
{
    record("stopMusic", "", false, 0, releaseData);
    backend().stopMusic(releaseData);
}

void AudioEngine::pauseBackgroundMusic()
{
    record("pauseMusic");
    backend().pauseMusic();
}

void AudioEngine::resumeBackgroundMusic()
{
    record("resumeMusic");
    backend().resumeMusic();
}

void AudioEngine::rewindBackgroundMusic()
{
    record("rewindMusic");
    backend().rewindMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const { return m_backend && m_backend->isMusicPlaying(); }

void AudioEngine::setBackgroundMusicVolume(float volume)
{
    m_musicVolume = std::clamp(volume, 0.f, 1.f);
    if (m_backend) m_backend->setMusicVolume(m_musicVolume);
}

unsigned int AudioEngine::playEffect(const std::string& path, bool loop)
{
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    unsigned int id = g_nextEffectId++;
    record("playEffect", full, loop, id);
    return backend().playEffect(id, full, loop) ? id : 0;
}

void AudioEngine::pauseEffect(unsigned int id)
{
    record("pauseEffect", "", false, id);
    backend().pauseEffect(id);
}

void AudioEngine::resumeEffect(unsigned int id)
{
    record("resumeEffect", "", false, id);
    backend().resumeEffect(id);
}

void AudioEngine::stopEffect(unsigned int id)
{
    record("stopEffect", "", false, id);
    backend().stopEffect(id);
}

void AudioEngine::pauseAllEffects()
{
    record("pauseAllEffects");
    backend().pauseAllEffects();
}

void AudioEngine::resumeAllEffects()
{
    record("resumeAllEffects");
    backend().resumeAllEffects();
}

void AudioEngine::stopAllEffects()
{
    record("stopAllEffects");
    backend().stopAllEffects();
}

void AudioEngine::preloadEffect(const std::string& path)
{
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    record("preloadEffect", full);
    backend().preloadEffect(full);
}

void AudioEngine::unloadEffect(const std::string& path)
{
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    record("unloadEffect", full);
    backend().unloadEffect(full);
}

void AudioEngine::setEffectsVolume(float volume)
{
    m_effectsVolume = std::clamp(volume, 0.f, 1.f);
    if (m_backend) m_backend->setEffectsVolume(m_effectsVolume);
}

void AudioEngine::end()
{
    record("end");
    m_backend.reset();
}

}  // namespace engine
