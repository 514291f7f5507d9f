/*
 * Lets minizip read an archive held in a byte vector. The constructor hands it callbacks whose
 * stream is the reader's MemoryFile, so reads and seeks move one shared position and the archive
 * name is used only for log lines. forEachEntry() walks the archive, filters entries by name and
 * declared size, inflates the rest through readCurrentEntry() and passes each whole entry to the
 * visitor. An entry that fails to inflate is logged and skipped while the walk goes on.
 */
#include "engine/script/MemoryZipReader.h"

#include <algorithm>
#include <cstring>

#include <unzip.h>

#include "engine/base/Log.h"

namespace engine {

// The archive's bytes and minizip's read position in them.
struct MemoryFile {
    const std::vector<unsigned char>* data;
    // Stays between 0 and the data size: memoryRead() and memorySeek() both keep it there, so the
    // subtraction in memoryRead() cannot wrap.
    uLong position;
};

namespace {

const char* const kTag = "lua";

// The opaque pointer is the MemoryFile itself and becomes the stream that the other callbacks
// receive.
voidpf ZCALLBACK memoryOpen(voidpf opaque, const char*, int) { return opaque; }

uLong ZCALLBACK memoryRead(voidpf, voidpf stream, void* buf, uLong size)
{
    auto* f = static_cast<MemoryFile*>(stream);
    uLong available = static_cast<uLong>(f->data->size()) - f->position;
    // A read past the end comes back short: with 10 bytes left, a request for 64 copies 10 and
    // returns 10.
    uLong n = size < available ? size : available;
    std::memcpy(buf, f->data->data() + f->position, n);
    f->position += n;
    return n;
}

uLong ZCALLBACK memoryWrite(voidpf, voidpf, const void*, uLong) { return 0; }

long ZCALLBACK memoryTell(voidpf, voidpf stream) { return static_cast<long>(static_cast<MemoryFile*>(stream)->position); }

long ZCALLBACK memorySeek(voidpf, voidpf stream, uLong offset, int origin)
{
    auto* f = static_cast<MemoryFile*>(stream);
    uLong size = static_cast<uLong>(f->data->size());
    uLong base = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = f->position; break;
    case ZLIB_FILEFUNC_SEEK_END: base = size; break;
    default: return -1;
    }
    // The end itself is a valid position: in a 100-byte archive, SEEK_END with offset 0 gives 100,
    // while SEEK_SET with 101 fails and leaves the position as it was.
    if (base + offset > size) return -1;
    f->position = base + offset;
    return 0;
}

int ZCALLBACK memoryClose(voidpf, voidpf) { return 0; }
int ZCALLBACK memoryError(voidpf, voidpf) { return 0; }

// No script comes near this; a bigger declared size is a damaged archive.
const uLong kMaxScriptBytes = 16ul << 20;
// Deflate packs at most about 1032 bytes into one.
const uLong kMaxDeflateRatio = 1032;

// The current entry, read in bounded steps so that memory follows the data
// that really arrives, never the size the entry declares. False when the
// data is damaged (the close checks the CRC) or differs from `declared`.
bool readCurrentEntry(unzFile zip, uLong declared, std::vector<unsigned char>& out)
{
    out.clear();
    if (unzOpenCurrentFile(zip) != UNZ_OK) return false;
    unsigned char chunk[65536];
    bool ok = true;
    for (;;) {
        int n = unzReadCurrentFile(zip, chunk, sizeof chunk);
        if (n <= 0) {
            // 0 marks the end of the entry, a negative count an error.
            ok = n == 0;
            break;
        }
        // Tested before the insert, so out never grows past declared: for 100000, chunks of 65536
        // and 34464 bytes fit, and one byte more ends the loop as a failure.
        if (out.size() + static_cast<size_t>(n) > declared) {
            ok = false;
            break;
        }
        out.insert(out.end(), chunk, chunk + n);
    }
    // Closed after a failed read as well, which frees what minizip holds for the entry.
    bool closed = unzCloseCurrentFile(zip) == UNZ_OK;
    return ok && closed && out.size() == declared;
}

}  // namespace

MemoryZipReader::MemoryZipReader(const std::vector<unsigned char>& bytes, std::string name)
    : m_name(std::move(name)), m_memory(std::make_unique<MemoryFile>(MemoryFile{&bytes, 0}))
{
    zlib_filefunc_def io{};
    io.zopen_file = memoryOpen;
    io.zread_file = memoryRead;
    io.zwrite_file = memoryWrite;
    io.ztell_file = memoryTell;
    io.zseek_file = memorySeek;
    io.zclose_file = memoryClose;
    io.zerror_file = memoryError;
    // The MemoryFile lives on the heap, so this pointer stays good until the destructor, whose
    // body closes the archive before the members are destroyed.
    io.opaque = m_memory.get();
    // Null when minizip finds no archive in the bytes; isOpen() is then false and forEachEntry()
    // visits nothing.
    m_zip = unzOpen2(m_name.c_str(), &io);
}

MemoryZipReader::~MemoryZipReader()
{
    if (m_zip) unzClose(static_cast<unzFile>(m_zip));
}

void MemoryZipReader::forEachEntry(const std::string& suffix, const Visit& visit)
{
    if (!m_zip) return;
    auto zip = static_cast<unzFile>(m_zip);
    const uLong archiveSize = static_cast<uLong>(m_memory->data->size());
    // A 1000-byte archive allows entries of 1032000 bytes; from 16257 bytes on, the fixed 16 MiB
    // cap is the smaller limit.
    const uLong entryLimit = std::min(kMaxScriptBytes, archiveSize * kMaxDeflateRatio);
    const char* zipPath = m_name.c_str();
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        unz_file_info info;
        char name[1024];
        if (unzGetCurrentFileInfo(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) continue;
        // A name that fills the buffer comes back cut and unterminated.
        if (info.size_filename >= sizeof name) {
            log(kTag, "[LUA ERROR] entry name too long (%lu bytes) in \"%s\"; skipped",
                static_cast<unsigned long>(info.size_filename), zipPath);
            continue;
        }
        std::string entry(name);
        // With the suffix ".lua", "a.lua" passes, while an entry named just ".lua" would leave an
        // empty name and is dropped.
        if (entry.size() <= suffix.size() || entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        if (info.uncompressed_size > entryLimit || info.compressed_size > archiveSize) {
            log(kTag, "[LUA ERROR] \"%s\" in \"%s\" declares %lu bytes, more than a script of this archive can "
                "hold; skipped", name, zipPath, static_cast<unsigned long>(info.uncompressed_size));
            continue;
        }
        std::vector<unsigned char> data;
        if (!readCurrentEntry(zip, info.uncompressed_size, data)) {
            log(kTag, "[LUA ERROR] cannot read \"%s\" from \"%s\"", name, zipPath);
            continue;
        }
        // The data lives only for this pass of the loop, so a visitor that keeps the bytes has to
        // copy them.
        visit(entry, data);
    }
}

}  // namespace engine
