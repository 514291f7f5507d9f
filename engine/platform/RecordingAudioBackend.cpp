/*
 * Notes each audio request in a list and then lets the silent base class act on those that it
 * handles here. The overrides all go through record(), which fills one AudioRequest and drops the
 * oldest entries once a limit is set. Requests without a call to the base class are only noted.
 */
#include "engine/platform/RecordingAudioBackend.h"

namespace engine {

// Arguments a request doesn't use keep their defaults, so a path of "" or an id of 0 means that
// none was given.
void RecordingAudioBackend::record(const char* op, const std::string& path, bool loop, unsigned int id, bool release)
{
    AudioRequest r;
    r.op = op;
    r.path = path;
    r.loop = loop;
    r.id = id;
    r.release = release;
    m_requests.push_back(std::move(r));
    // With a limit of 3, the fourth request makes the size 4 and the first 4 - 3 = 1 entries go.
    if (m_maxRequests > 0 && m_requests.size() > m_maxRequests) {
        m_requests.erase(m_requests.begin(), m_requests.begin() + (m_requests.size() - m_maxRequests));
    }
}

void RecordingAudioBackend::setMaxRequests(size_t max)
{
    m_maxRequests = max;
    // A lower limit takes effect at once: with 5 entries and a max of 2, the oldest 3 are erased.
    if (max > 0 && m_requests.size() > max) m_requests.erase(m_requests.begin(), m_requests.end() - max);
}

void RecordingAudioBackend::playMusic(const std::string& path, bool loop)
{
    record("playMusic", path, loop);
    SilentAudioBackend::playMusic(path, loop);
}

void RecordingAudioBackend::stopMusic(bool releaseData)
{
    record("stopMusic", "", false, 0, releaseData);
    SilentAudioBackend::stopMusic(releaseData);
}

void RecordingAudioBackend::pauseMusic()
{
    record("pauseMusic");
    SilentAudioBackend::pauseMusic();
}

void RecordingAudioBackend::resumeMusic()
{
    record("resumeMusic");
    SilentAudioBackend::resumeMusic();
}

void RecordingAudioBackend::rewindMusic() { record("rewindMusic"); }

bool RecordingAudioBackend::playEffect(unsigned int id, const std::string& path, bool loop)
{
    // Noted before the base class answers, so the entry is there whatever playEffect returns.
    record("playEffect", path, loop, id);
    return SilentAudioBackend::playEffect(id, path, loop);
}

void RecordingAudioBackend::pauseEffect(unsigned int id) { record("pauseEffect", "", false, id); }
void RecordingAudioBackend::resumeEffect(unsigned int id) { record("resumeEffect", "", false, id); }
void RecordingAudioBackend::stopEffect(unsigned int id) { record("stopEffect", "", false, id); }
void RecordingAudioBackend::pauseAllEffects() { record("pauseAllEffects"); }
void RecordingAudioBackend::resumeAllEffects() { record("resumeAllEffects"); }
void RecordingAudioBackend::stopAllEffects() { record("stopAllEffects"); }
void RecordingAudioBackend::preloadEffect(const std::string& path) { record("preloadEffect", path); }
void RecordingAudioBackend::unloadEffect(const std::string& path) { record("unloadEffect", path); }

void RecordingAudioBackend::end()
{
    record("end");
    SilentAudioBackend::end();
}

}  // namespace engine
