#include "engine/render/PictureDecodeAhead.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
// Larger than any picture of the game; the main path applies FileUtils' own
// rules to anything this one leaves alone.
constexpr long long kMaxFileBytes = 64ll << 20;
// Pictures decoded (or in work) but not taken, per thread.
constexpr unsigned kWindow = 2;

// A regular file's bytes (no FIFO or device can hold a worker up).
bool readRegularFile(const std::string& path, MappedBytes& out)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0 ||
        info.st_size > kMaxFileBytes)
        return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out.resize(static_cast<size_t>(info.st_size));
    bool ok = std::fread(out.data(), 1, out.size(), f) == out.size();
    std::fclose(f);
    return ok;
}
// A page without shared memory has no threads: each picture is then
// decoded when it is taken.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kHasThreads = false;
#else
constexpr bool kHasThreads = true;
#endif

bool decodeFile(const std::string& path, Image::Decoded& out)
{
    MappedBytes bytes;
    std::string error;
    return readRegularFile(path, bytes) && Image::decode(bytes.data(), bytes.size(), out, error);
}
}  // namespace

unsigned PictureDecodeAhead::defaultThreads()
{
    unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
}

PictureDecodeAhead::PictureDecodeAhead(unsigned threads) : m_threadCount(std::max(threads, 1u)) {}

PictureDecodeAhead::~PictureDecodeAhead() { clear(); }

void PictureDecodeAhead::start(const std::vector<std::string>& fullPaths)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const std::string& path : fullPaths) {
        if (path.empty() || m_results.count(path)) continue;
        m_results.emplace(path, Result());
        m_queue.push_back(path);
    }
    // Workers end when the queue runs dry; start enough for what is queued.
    while (kHasThreads && m_busy < m_threadCount && m_busy < m_queue.size()) {
        ++m_busy;
        m_workers.emplace_back([this] { work(); });
    }
}

void PictureDecodeAhead::work()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // No further ahead than the window: decoded pixels waiting for
        // their upload are memory the round does not need yet.
        m_changed.wait(lock, [&] { return m_queue.empty() || m_waiting < kWindow * m_threadCount; });
        if (m_queue.empty()) break;
        ++m_waiting;
        std::string path = m_queue.front();
        m_queue.pop_front();
        m_results[path].claimed = true;
        lock.unlock();
        Result result;
        result.claimed = true;
        result.ok = decodeFile(path, result.picture);
        result.done = true;
        lock.lock();
        auto it = m_results.find(path);
        if (it != m_results.end()) it->second = std::move(result);
        m_changed.notify_all();
    }
    --m_busy;
    m_changed.notify_all();
}

bool PictureDecodeAhead::has(const std::string& fullPath) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_results.count(fullPath) != 0;
}

bool PictureDecodeAhead::take(const std::string& fullPath, Image::Decoded& out)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto it = m_results.find(fullPath);
    if (it == m_results.end()) return false;
    if (!it->second.claimed) {
        // Asked for before its turn: decoded here rather than behind the window.
        m_queue.erase(std::find(m_queue.begin(), m_queue.end(), fullPath));
        m_results.erase(it);
        lock.unlock();
        return decodeFile(fullPath, out);
    }
    m_changed.wait(lock, [&] { return it->second.done; });
    bool ok = it->second.ok;
    if (ok) out = std::move(it->second.picture);
    m_results.erase(it);
    --m_waiting;
    m_changed.notify_all();
    if (m_results.empty()) {
        lock.unlock();
        stopWorkers();
    }
    return ok;
}

void PictureDecodeAhead::clear()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.clear();
        m_changed.notify_all();
    }
    stopWorkers();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_results.clear();
    m_waiting = 0;
}

void PictureDecodeAhead::stopWorkers()
{
    std::vector<std::thread> workers;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Called with the queue empty: the workers are finishing their last
        // picture and leave their loop on their own.
        m_changed.wait(lock, [&] { return m_busy == 0; });
        workers.swap(m_workers);
    }
    for (std::thread& t : workers) t.join();
}

}  // namespace engine
