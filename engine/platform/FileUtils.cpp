/*
 * Turns file names into paths, reads whole files under a size cap and picks a writable directory.
 * Lookups go through fullPathForFilename(), which tries the resource root and then the search
 * paths in order. Reads end in readRegularFile(), whose result tells a missing file from a refused
 * one, so that getFileData() logs only what has not been logged yet. The writable directory takes
 * no part in lookups.
 */
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {

bool isRegularFile(const std::string& path)
{
    struct stat st {};
    // stat() follows symbolic links, so a link to a regular file counts as one.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string joinPath(const std::string& dir, const std::string& name)
{
    // With no root set, names therefore stay relative to the working directory instead of becoming
    // "/name".
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

bool makeDirectories(const std::string& dir)
{
    std::string partial;
    // Creates one level at a time, as mkdir() does not make missing parents: "/a/b/" makes "/a/"
    // and then "/a/b/". The leading slash is skipped, and levels that already exist are accepted.
    for (size_t i = 0; i < dir.size(); ++i) {
        partial += dir[i];
        if ((dir[i] == '/' && i > 0) || i + 1 == dir.size()) {
            if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    return true;
}

}  // namespace

FileUtils* FileUtils::getInstance()
{
    static FileUtils utils;
    return &utils;
}

std::string FileUtils::nameInPackage(const std::string& path) const
{
    if (m_root.empty() || path.size() <= m_root.size() || path.compare(0, m_root.size(), m_root) != 0) return path;
    size_t from = m_root.size();
    // A root of "/" already ends at a boundary; setResourceRoot() trims the trailing slash from
    // longer ones, so there the next character has to be the slash.
    if (m_root.back() != '/' && path[from] != '/') return path;  // "/pkg2/x" is not under "/pkg"
    while (from < path.size() && path[from] == '/') ++from;
    // With root "/pkg", "/pkg//a.lua" gives "a.lua", because the loop skips repeated slashes.
    return path.substr(from);
}

void FileUtils::setResourceRoot(const std::string& root)
{
    m_root = root;
    // Resolved paths are fed back in as names; an absolute root keeps them
    // from being prefixed a second time.
    if (!m_root.empty() && m_root[0] != '/') {
        char cwd[4096];
        if (::getcwd(cwd, sizeof cwd)) m_root = joinPath(cwd, m_root);
    }
    while (m_root.size() > 1 && m_root.back() == '/') m_root.pop_back();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) { m_searchPaths = paths; }

void FileUtils::addSearchPath(const std::string& path)
{
    // A path already listed keeps its place, since the order decides which file wins.
    for (auto& p : m_searchPaths)
        if (p == path) return;
    m_searchPaths.push_back(path);
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    if (filename.empty()) return filename;
    if (isAbsolutePath(filename)) return filename;
    std::string inRoot = joinPath(m_root, filename);
    if (isRegularFile(inRoot)) return inRoot;
    for (const auto& dir : m_searchPaths) {
        // With root "/pkg" and search path "res", "a.png" is tried as "/pkg/a.png" and then as
        // "/pkg/res/a.png". An absolute search path is used without the root.
        std::string base = isAbsolutePath(dir) ? dir : joinPath(m_root, dir);
        std::string candidate = joinPath(base, filename);
        if (isRegularFile(candidate)) return candidate;
    }
    return inRoot;
}

bool FileUtils::isFileExist(const std::string& path) const { return isRegularFile(fullPathForFilename(path)); }

FileUtils::ReadResult FileUtils::readRegularFile(const std::string& path, std::vector<unsigned char>& out) const
{
    out.clear();
    // Non-blocking, so that opening a FIFO without a writer returns at once.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return ReadResult::Missing;
    struct stat st {};
    ReadResult result = ReadResult::Ok;
    // Checks the opened descriptor and not the path, so the file examined is the one that gets
    // read even if the path is replaced in between.
    if (::fstat(fd, &st) != 0 || !isAcceptable(path, st)) {
        result = ReadResult::Refused;
    } else {
        // The size is only a hint for the allocation; the loop reads until end of file, whatever
        // the length was at the start.
        out.reserve(static_cast<size_t>(st.st_size));
        unsigned char chunk[65536];
        for (;;) {
            ssize_t n = ::read(fd, chunk, sizeof chunk);
            // A signal interrupted the call before any data arrived, so it is simply repeated.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result = ReadResult::Missing;
                break;
            }
            if (n == 0) break;
            // A file that grows while it is read is cut off at the cap too.
            if (out.size() + static_cast<size_t>(n) > static_cast<size_t>(kMaxFileBytes)) {
                log("file", "\"%s\" grew past %lld bytes while read; not read", path.c_str(),
                    static_cast<long long>(kMaxFileBytes));
                result = ReadResult::Refused;
                break;
            }
            out.insert(out.end(), chunk, chunk + n);
        }
    }
    ::close(fd);
    // A read that fails or is refused midway hands back no partial content.
    if (result != ReadResult::Ok) out.clear();
    return result;
}

bool FileUtils::isAcceptable(const std::string& path, const struct stat& st)
{
    if (!S_ISREG(st.st_mode)) {
        // A device or a pipe may never end.
        log("file", "\"%s\" is not a regular file; not read", path.c_str());
        return false;
    }
    // A file of exactly 64 MiB (67108864 bytes) is accepted; one byte more is refused.
    if (st.st_size > kMaxFileBytes) {
        log("file", "\"%s\" has %lld bytes, more than the %lld a file may have; not read", path.c_str(),
            static_cast<long long>(st.st_size), static_cast<long long>(kMaxFileBytes));
        return false;
    }
    return true;
}

bool FileUtils::isReadableFile(const std::string& path) const
{
    struct stat st {};
    // Nothing at the path gives false without a log line; only a file that exists and is refused
    // gets one.
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return false;
    return isAcceptable(path, st);
}

bool FileUtils::readFile(const std::string& filename, std::vector<unsigned char>& out) const
{
    // Cleared before the name is checked, so a failed call never leaves the buffer's old contents
    // behind.
    out.clear();
    if (filename.empty()) return false;
    return readRegularFile(fullPathForFilename(filename), out) == ReadResult::Ok;
}

std::vector<unsigned char> FileUtils::getFileData(const std::string& filename, const char* mode) const
{
    (void)mode;  // text and binary reads are the same on this platform
    std::vector<unsigned char> data;
    if (filename.empty()) {
        log("file", "cannot read \"\"");
        return data;
    }
    // Resolved here and not in the read, so the log line can name the path that was tried.
    std::string path = fullPathForFilename(filename);
    // A refused file has had its line already.
    if (readRegularFile(path, data) == ReadResult::Missing) log("file", "cannot read \"%s\"", path.c_str());
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const
{
    std::vector<unsigned char> data = getFileData(filename, "r");
    // Built from the byte range, so zero bytes inside the file do not cut the string short.
    return std::string(data.begin(), data.end());
}

std::string FileUtils::getWritablePath() const
{
    std::string dir = m_writablePath;
    if (dir.empty()) dir = defaultDataDirectory(m_applicationName);
    // back() needs a non-empty string, which holds here because each branch of
    // defaultDataDirectory() returns one.
    if (dir.back() != '/') dir += '/';
    // A failure is only logged; the path is returned all the same, so callers still have to check
    // their own writes.
    if (!makeDirectories(dir)) log("file", "cannot create the data directory \"%s\"", dir.c_str());
    return dir;
}

void FileUtils::setWritablePath(const std::string& dir) { m_writablePath = dir; }

std::string FileUtils::defaultDataDirectory(const std::string& applicationName)
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // "/data" with the name "game" gives "/data/game"; an unset, empty or relative value falls
    // through to HOME.
    if (xdg && *xdg == '/') return joinPath(xdg, applicationName);
    const char* home = std::getenv("HOME");
    if (home && *home) return joinPath(joinPath(home, ".local/share"), applicationName);
    return "/tmp/" + applicationName + "-" + std::to_string(static_cast<long>(getuid()));
}

std::string FileUtils::directoryOf(const std::string& path)
{
    // Cuts at the last slash: "a/b/c.txt" gives "a/b", and so does "a/b/".
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return "";
    return path.substr(0, slash);
}

}  // namespace engine
