/*
 * Routes music and effect calls to an installed backend, to the engine's own backend, or to a
 * queue that holds requests until a device has been opened. A request that finds no backend only
 * sets m_wanted. poll() then starts the opener and, once that has finished, adopts the device,
 * which gets the stored volumes first and the queued requests after them. isSilent(), end() and
 * setForceSilent() can wait for an opening in progress instead. Volumes live here, so whichever
 * backend comes into use starts with the current values.
 */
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
// Starts at 1 because playEffect() returns 0 for failure. The ids come from here and not from a
// backend, so one handed out for a queued effect still names that effect on the device after the
// replay.
unsigned int g_nextEffectId = 1;

bool endsWithMp3(const std::string& path)
{
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    // tolower() is undefined for negative values other than EOF, and a plain char can be negative
    // for a non-ASCII byte.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".mp3";
}
}  // namespace

// The path is recorded before the file is read, so a file that turns out unreadable is not tried
// again either.
void AudioEngine::checkSound(const std::string& fullPath)
{
    // Once per file: effects play again and again.
    if (!endsWithMp3(fullPath) || !m_checkedSounds.insert(fullPath).second) return;
    // A file refused for its size or type gets its log line from isReadableFile(); the
    // short-circuit then skips readFile(), which would log it a second time.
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
    // Only the first character counts: unset, empty or "0" leaves sound on, while "1" or "yes"
    // silences it.
    m_forceSilent = silent && *silent && *silent != '0';
}

AudioEngine::~AudioEngine() = default;

void AudioEngine::setForceSilent(bool silent)
{
    if (silent == m_forceSilent) return;
    // A device being opened is closed again; what was kept is not played.
    m_queued.clear();
    // Waiting moves the device from the opener into m_backend, where the reset below destroys it.
    // The queue has to be empty by now, since adoptDevice() replays it.
    if (silent && m_opener.isOpening()) adoptDevice(true);
    m_wanted = false;
    m_forceSilent = silent;
    // Needed in both directions: a silent backend left here would make startOpening() return
    // early, and no device would be opened after silence is lifted.
    m_backend.reset();
}

// Blocks only when a device was asked for and is not there yet. If nothing asked for one, it
// answers true without opening anything.
bool AudioEngine::isSilent() const
{
    if (m_installed) return m_installed->isSilent();
    if (m_forceSilent) return true;
    if (!m_backend && m_wanted) startOpening();
    if (!m_backend && m_opener.isOpening()) adoptDevice(true);
    return !m_backend || m_backend->isSilent();
}

void AudioEngine::setDeviceOpenFunction(AudioDeviceOpener::OpenFunction open) { m_open = std::move(open); }

void AudioEngine::openDevice() { startOpening(); }

void AudioEngine::startOpening() const
{
    if (m_forceSilent || m_backend || m_opener.isOpening()) return;
    // Also set for a direct openDevice(), so that current() finds the queue while the opening
    // runs.
    m_wanted = true;
    // Works on a copy because the function is moved into the opener; m_open stays usable for
    // another opening after end().
    AudioDeviceOpener::OpenFunction open = m_open;
    if (!open) open = openSystemAudioBackend;
    m_opener.start(std::move(open), systemAudioOpensOnThread());
}

void AudioEngine::poll()
{
    if (m_backend) return;
    if (m_wanted && !m_opener.isOpening()) startOpening();
    if (m_opener.isFinished()) adoptDevice(false);
}

// Whenever this returns true, m_backend is set, to the device or to the silent backend, so callers
// may dereference it.
bool AudioEngine::adoptDevice(bool wait) const
{
    if (!wait && !m_opener.isFinished()) return false;
    std::string error;
    AudioBackend* device = m_opener.take(error);
    if (device) {
        m_backend.reset(device);
    } else {
        if (!error.empty()) log("audio", "%s; sound is off", error.c_str());
        // Handed to the silent backend all the same, which plays nothing
        // but answers for the music as it always does.
        if (m_queued.size())
            log("audio", "no sound device: %zu sound requests made while it was being opened are dropped",
                m_queued.size());
        m_backend = std::make_unique<SilentAudioBackend>();
    }
    // Volumes go in before the replay because the queue does not keep them; replayed music would
    // otherwise start without the engine's volume.
    m_backend->setMusicVolume(m_musicVolume);
    m_backend->setEffectsVolume(m_effectsVolume);
    m_queued.replayInto(*m_backend);
    return true;
}

// Unlike backend(), this never asks for a device, so reading the music state or setting a volume
// does not cause one to be opened. Null means nothing has asked for sound yet.
AudioBackend* AudioEngine::current() const
{
    if (m_installed) return m_installed;
    if (m_backend) return m_backend.get();
    return m_wanted ? &m_queued : nullptr;
}

AudioBackend& AudioEngine::backend()
{
    if (m_installed) return *m_installed;
    if (!m_backend) {
        if (m_forceSilent) {
            m_backend = std::make_unique<SilentAudioBackend>();
            m_backend->setMusicVolume(m_musicVolume);
            m_backend->setEffectsVolume(m_effectsVolume);
            return *m_backend;
        }
        // Opened by the next poll(), at the end of the frame, so the
        // opening does not compete with drawing the first one.
        m_wanted = true;
        // The opening may have finished since the last poll(); if so the device is adopted now and
        // this request goes straight to it, behind the replayed ones.
        if (!adoptDevice(false)) return m_queued;
    }
    return *m_backend;
}

bool AudioEngine::isDeviceOpen()
{
    // Asking counts as a request for the device; the answer waits for it.
    if (!m_installed && !m_forceSilent) m_wanted = true;
    return !isSilent();
}

void AudioEngine::installBackend(AudioBackend* backend)
{
    // Only the pointer is stored, so the backend must stay alive until another one or null is
    // installed. m_backend and the queue are left as they are.
    m_installed = backend;
    if (!backend) return;
    backend->setMusicVolume(m_musicVolume);
    backend->setEffectsVolume(m_effectsVolume);
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    // Resolved before queueing, so a later change of the search paths does not alter which file is
    // replayed.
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
    // Out-of-range values are clamped, so 1.5 is stored as 1 and -0.2 as 0. The value is kept even
    // with no backend, for adoptDevice() to apply later.
    m_musicVolume = std::clamp(volume, 0.f, 1.f);
    if (AudioBackend* b = current()) b->setMusicVolume(m_musicVolume);
}

unsigned int AudioEngine::playEffect(const std::string& path, bool loop)
{
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    checkSound(full);
    // A failed play still uses up its id: if 7 fails, the caller gets 0 and the next effect gets
    // 8. While the device is opening, a nonzero result means only that the request was queued.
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
    // Resolved the same way as in playEffect() and preloadEffect(), so the backend sees the same
    // path for the same name.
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
    // A device still opening is waited for and closed with the rest.
    m_queued.clear();
    if (m_opener.isOpening()) adoptDevice(true);
    // Otherwise the next poll() would open the device again; a later request sets it anew.
    m_wanted = false;
    if (AudioBackend* b = current()) b->end();
    m_backend.reset();
}

}  // namespace engine
