// Opens the sound device on a thread of its own: finding and opening one
// (SDL probing its drivers, ALSA among them) takes a tenth of a second or
// more, which the first frame should not wait for. The opened backend (or
// null, with the reason) is handed over on the caller's thread, which alone
// logs and plays through it.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace engine {

class AudioBackend;

class AudioDeviceOpener {
public:
    // Opens a device; null with `error` set when none opens.
    using OpenFunction = std::function<AudioBackend*(std::string& error)>;

    AudioDeviceOpener() = default;
    ~AudioDeviceOpener();
    AudioDeviceOpener(const AudioDeviceOpener&) = delete;
    AudioDeviceOpener& operator=(const AudioDeviceOpener&) = delete;

    // Starts opening, on a thread of its own or (where there are no
    // threads) at once; ignored while an opening is under way.
    void start(OpenFunction open, bool onThread = true);
    // An opening was started and not yet taken.
    bool isOpening() const { return m_started; }
    // The opening has ended (the result is ready for take()).
    bool isFinished() const { return isOpening() && m_finished.load(std::memory_order_acquire); }
    // The opened backend, owned by the caller (null: no device, see error),
    // waiting for the opening to end. Null and no error when none started.
    AudioBackend* take(std::string& error);

private:
    std::thread m_thread;
    bool m_started = false;
    std::atomic<bool> m_finished{false};
    // Written by the thread before m_finished, read after joining it.
    AudioBackend* m_result = nullptr;
    std::string m_error;
};

}  // namespace engine
