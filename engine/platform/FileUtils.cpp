#include "engine/platform/FileUtils.h"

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
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string joinPath(const std::string& dir, const std::string& name)
{
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

bool makeDirectories(const std::string& dir)
{
    std::string partial;
    for (size_t i = 0; i < dir.size(); ++i) {
        partial += dir[i];
        if ((dir[i] == '/' && i > 0) || i + 1 == dir.size()) {
            if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    return true;
}

}  // namespace

FileUtils& FileUtils::instance()
{
    static FileUtils utils;
    return utils;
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
        std::string base = isAbsolutePath(dir) ? dir : joinPath(m_root, dir);
        std::string candidate = joinPath(base, filename);
        if (isRegularFile(candidate)) return candidate;
    }
    return inRoot;
}

bool FileUtils::isFileExist(const std::string& path) const { return isRegularFile(fullPathForFilename(path)); }

bool FileUtils::readFile(const std::string& filename, std::vector<unsigned char>& out) const
{
    out.clear();
    if (filename.empty()) return false;
    std::string path = fullPathForFilename(filename);
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

std::vector<unsigned char> FileUtils::getFileData(const std::string& filename, const char* mode) const
{
    (void)mode;  // text and binary reads are the same on this platform
    std::vector<unsigned char> data;
    if (!readFile(filename, data)) log("file", "cannot read \"%s\"", fullPathForFilename(filename).c_str());
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const
{
    std::vector<unsigned char> data = getFileData(filename, "r");
    return std::string(data.begin(), data.end());
}

std::string FileUtils::getWritablePath() const
{
    std::string dir = m_writablePath;
    if (dir.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg)
            dir = joinPath(xdg, m_applicationName);
        else if (home && *home)
            dir = joinPath(joinPath(home, ".local/share"), m_applicationName);
        else
            dir = "/tmp/" + m_applicationName;
    }
    if (dir.back() != '/') dir += '/';
    if (!makeDirectories(dir)) log("file", "cannot create the data directory \"%s\"", dir.c_str());
    return dir;
}

void FileUtils::setWritablePath(const std::string& dir) { m_writablePath = dir; }

std::string FileUtils::directoryOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return "";
    return path.substr(0, slash);
}

}  // namespace engine
