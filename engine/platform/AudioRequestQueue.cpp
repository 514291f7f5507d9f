/*
 * Records sound requests in a list and later makes the same calls, in the same order, on a real
 * backend. Request methods go through keep(), which enforces the cap, while two flags track the
 * music so that isMusicPlaying() can answer before anything sounds. replayInto() leaves the queue
 * empty and ready for another opening.
 */
#include "engine/platform/AudioRequestQueue.h"

#include "engine/base/Log.h"

namespace engine {

bool AudioRequestQueue::keep(Kind kind, unsigned int id, const std::string& path, bool flag)
{
    // With 1024 requests held, the 1025th is refused. The flag limits the log to one line until
    // clear() resets it.
    if (m_requests.size() >= kMaxRequests) {
        if (!m_overflowLogged)
            log("audio", "more than %zu sound requests before the device opened; later ones are dropped", kMaxRequests);
        m_overflowLogged = true;
        return false;
    }
    m_requests.push_back(Request{kind, id, path, flag});
    return true;
}

void AudioRequestQueue::playMusic(const std::string& path, bool loop)
{
    // A dropped request leaves the music flags alone, since the device will not be asked to play
    // it.
    if (!keep(Kind::PlayMusic, 0, path, loop)) return;
    m_musicLoaded = true;
    m_musicPaused = false;
}

void AudioRequestQueue::stopMusic(bool releaseData)
{
    keep(Kind::StopMusic, 0, std::string(), releaseData);
    m_musicLoaded = false;
    m_musicPaused = false;
}

void AudioRequestQueue::pauseMusic()
{
    keep(Kind::PauseMusic);
    m_musicPaused = true;
}

void AudioRequestQueue::resumeMusic()
{
    keep(Kind::ResumeMusic);
    m_musicPaused = false;
}

bool AudioRequestQueue::playEffect(unsigned int id, const std::string& path, bool loop)
{
    // True means the request was kept, not that the effect will be heard.
    return keep(Kind::PlayEffect, id, path, loop);
}

void AudioRequestQueue::replayInto(AudioBackend& device)
{
    std::vector<Request> requests;
    // The swap takes the requests out before clear() would erase them, and the loop then runs over
    // a local list that calls into the device cannot change.
    requests.swap(m_requests);
    clear();
    for (const Request& r : requests) {
        switch (r.kind) {
        case Kind::PlayMusic: device.playMusic(r.path, r.flag); break;
        case Kind::StopMusic: device.stopMusic(r.flag); break;
        case Kind::PauseMusic: device.pauseMusic(); break;
        case Kind::ResumeMusic: device.resumeMusic(); break;
        case Kind::RewindMusic: device.rewindMusic(); break;
        // Passes on the id the caller already holds, so later pause and stop calls reach this
        // effect.
        case Kind::PlayEffect: device.playEffect(r.id, r.path, r.flag); break;
        case Kind::PauseEffect: device.pauseEffect(r.id); break;
        case Kind::ResumeEffect: device.resumeEffect(r.id); break;
        case Kind::StopEffect: device.stopEffect(r.id); break;
        case Kind::PauseAllEffects: device.pauseAllEffects(); break;
        case Kind::ResumeAllEffects: device.resumeAllEffects(); break;
        case Kind::StopAllEffects: device.stopAllEffects(); break;
        case Kind::PreloadEffect: device.preloadEffect(r.path); break;
        case Kind::UnloadEffect: device.unloadEffect(r.path); break;
        }
    }
}

void AudioRequestQueue::clear()
{
    m_requests.clear();
    m_overflowLogged = false;
    m_musicLoaded = false;
    m_musicPaused = false;
}

}  // namespace engine
