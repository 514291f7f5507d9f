// Decodes picture files on a few threads of its own ahead of their use, so
// a screen that loads many pictures at once waits for the slowest decode,
// not for the sum of them. Only reading and decoding happen off the main
// thread; the texture cache still uploads and files each picture on the
// main thread when it is asked for, in the order asked. A file that cannot
// be read or decoded here yields nothing, and the caller's ordinary path
// then meets (and reports) the fault itself.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

class PictureDecodeAhead {
public:
    explicit PictureDecodeAhead(unsigned threads = defaultThreads());
    ~PictureDecodeAhead();
    PictureDecodeAhead(const PictureDecodeAhead&) = delete;
    PictureDecodeAhead& operator=(const PictureDecodeAhead&) = delete;

    // Queues full paths for decoding (ones queued already are skipped).
    void start(const std::vector<std::string>& fullPaths);
    // Whether the path was queued and not yet taken.
    bool has(const std::string& fullPath) const;
    // The decoded picture, waiting for it if still in work. False when the
    // path was not queued or its file could not be read or decoded.
    bool take(const std::string& fullPath, Image::Decoded& out);
    // Drops every result not taken (and waits for the work in progress).
    void clear();

    static unsigned defaultThreads();

private:
    struct Result {
        bool claimed = false;  // a worker has it
        bool done = false;
        bool ok = false;
        Image::Decoded picture;
    };
    void work();
    void stopWorkers();

    const unsigned m_threadCount;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::string> m_queue;
    std::map<std::string, Result> m_results;
    std::vector<std::thread> m_workers;
    unsigned m_busy = 0;
    // Results claimed by a worker and not yet taken.
    unsigned m_waiting = 0;
};

}  // namespace engine
