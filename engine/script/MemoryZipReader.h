// A zip archive read from bytes in memory (minizip over memory callbacks).
// Entries are inflated in bounded steps and checked against the size they
// declare and against what an archive of this size can hold, so a damaged
// or hostile archive costs no more memory than its real data.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct MemoryFile;

class MemoryZipReader {
public:
    using Visit = std::function<void(const std::string& entry, const std::vector<unsigned char>& data)>;

    // `bytes` must outlive the reader; `name` is what log lines call it.
    MemoryZipReader(const std::vector<unsigned char>& bytes, std::string name);
    ~MemoryZipReader();
    MemoryZipReader(const MemoryZipReader&) = delete;
    MemoryZipReader& operator=(const MemoryZipReader&) = delete;

    bool isOpen() const { return m_zip != nullptr; }
    // Every entry whose name ends in `suffix` (and is longer), read whole,
    // in archive order; the others are logged and skipped.
    void forEachEntry(const std::string& suffix, const Visit& visit);

private:
    std::string m_name;
    std::unique_ptr<MemoryFile> m_memory;
    void* m_zip = nullptr;
};

}  // namespace engine
