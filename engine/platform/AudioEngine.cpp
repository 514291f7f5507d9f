#include "engine/platform/AudioEngine.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "engine/base/Log.h"

#include "engine/platform/AudioBackend.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Mp3Stream.h"
#include "engine/platform/SilentAudioBackend.h"
#include "engine/platform/SystemAudio.h"

namespace engine {

namespace {
unsigned int g_nextEffectId = 1;

bool endsWithMp3(const std::string& path)
{
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".mp3";
}
}  // namespace

void AudioEngine::checkSound(const std::string& fullPath)
{
    // Once per file: effects play again and again.
    if (!endsWithMp3(fullPath) || !m_checkedSounds.insert(fullPath).second) return;
    const FileUtils& files = *FileUtils::getInstance();
    std::vector<unsigned char> bytes;
    // A file that cannot be read is the backend's to report.
    if (!files.isReadableFile(fullPath) || !files.readFile(fullPath, bytes)) return;
    std::string why;
    if (Mp3Stream::isCutShort(bytes.data(), bytes.size(), why))
        log("audio", "\"%s\" is cut short (%s); it plays as far as it goes", fullPath.c_str(), why.c_str());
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

bool AudioEngine::isSilent() const
{
    if (m_installed) return m_installed->isSilent();
    return m_forceSilent || !m_backend || m_backend->isSilent();
}

AudioBackend& AudioEngine::backend()
{
    if (m_installed) return *m_installed;
    if (!m_backend) {
        AudioBackend* system = m_forceSilent ? nullptr : openSystemAudioBackend();
        if (system)
            m_backend.reset(system);
        else
            m_backend = std::make_unique<SilentAudioBackend>();
        m_backend->setMusicVolume(m_musicVolume);
        m_backend->setEffectsVolume(m_effectsVolume);
    }
    return *m_backend;
}

bool AudioEngine::isDeviceOpen() { return !backend().isSilent(); }

void AudioEngine::installBackend(AudioBackend* backend)
{
    m_installed = backend;
    if (!backend) return;
    backend->setMusicVolume(m_musicVolume);
    backend->setEffectsVolume(m_effectsVolume);
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    checkSound(full);
    backend().playMusic(full, loop);
}

void AudioEngine::stopBackgroundMusic(bool releaseData) { backend().stopMusic(releaseData); }

void AudioEngine::pauseBackgroundMusic() { backend().pauseMusic(); }

void AudioEngine::resumeBackgroundMusic() { backend().resumeMusic(); }

void AudioEngine::rewindBackgroundMusic() { backend().rewindMusic(); }

bool AudioEngine::isBackgroundMusicPlaying() const { return current() && current()->isMusicPlaying(); }

void AudioEngine::setBackgroundMusicVolume(float volume)
{
    m_musicVolume = std::clamp(volume, 0.f, 1.f);
    if (AudioBackend* b = current()) b->setMusicVolume(m_musicVolume);
}

unsigned int AudioEngine::playEffect(const std::string& path, bool loop)
{
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    checkSound(full);
    unsigned int id = g_nextEffectId++;
    return backend().playEffect(id, full, loop) ? id : 0;
}

void AudioEngine::pauseEffect(unsigned int id) { backend().pauseEffect(id); }

void AudioEngine::resumeEffect(unsigned int id) { backend().resumeEffect(id); }

void AudioEngine::stopEffect(unsigned int id) { backend().stopEffect(id); }

void AudioEngine::pauseAllEffects() { backend().pauseAllEffects(); }

void AudioEngine::resumeAllEffects() { backend().resumeAllEffects(); }

void AudioEngine::stopAllEffects() { backend().stopAllEffects(); }

void AudioEngine::preloadEffect(const std::string& path)
{
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    checkSound(full);
    backend().preloadEffect(full);
}

void AudioEngine::unloadEffect(const std::string& path)
{
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    backend().unloadEffect(full);
}

void AudioEngine::setEffectsVolume(float volume)
{
    m_effectsVolume = std::clamp(volume, 0.f, 1.f);
    if (AudioBackend* b = current()) b->setEffectsVolume(m_effectsVolume);
}

void AudioEngine::end()
{
    if (AudioBackend* b = current()) b->end();
    m_backend.reset();
}

}  // namespace engine
