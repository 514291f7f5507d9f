/*
 * Runs one opening at a time: start() fills in the result, on a thread or inline, and take() hands
 * it over and allows the next start().
 */
#include "engine/platform/AudioDeviceOpener.h"

#include "engine/platform/AudioBackend.h"

namespace engine {

AudioDeviceOpener::~AudioDeviceOpener()
{
    // Waits for a running thread, which still writes to this object's members, then deletes a
    // backend nobody took.
    std::string error;
    delete take(error);
}

void AudioDeviceOpener::start(OpenFunction open, bool onThread)
{
    if (isOpening() || !open) return;
    m_started = true;
    m_finished.store(false, std::memory_order_relaxed);
    m_result = nullptr;
    m_error.clear();
    if (!onThread) {
        m_result = open(m_error);
        m_finished.store(true, std::memory_order_release);
        return;
    }
    m_thread = std::thread([this, open = std::move(open)] {
        m_result = open(m_error);
        m_finished.store(true, std::memory_order_release);
    });
}

AudioBackend* AudioDeviceOpener::take(std::string& error)
{
    error.clear();
    if (!isOpening()) return nullptr;
    // Joining makes the thread's result and error readable here; an inline opening has no thread.
    if (m_thread.joinable()) m_thread.join();
    m_started = false;
    AudioBackend* result = m_result;
    m_result = nullptr;
    error.swap(m_error);
    return result;
}

}  // namespace engine
