// Finds and reads the application package's files: a resource root, search
// paths tried in order, and whole-file reads. Missing files read as empty
// buffers and cost one log line.
#pragma once

#include <string>
#include <vector>

struct stat;

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();

    // The package directory relative names are looked up in ("" = cwd).
    void setResourceRoot(const std::string& root);
    const std::string& getResourceRoot() const { return m_root; }
    // The path from the resource root ("scripts/main.lua") when it lies
    // under it, else the path as given.
    std::string nameInPackage(const std::string& path) const;
    // Extra directories (absolute, or relative to the root) tried in order
    // after the root.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

    // An absolute path is returned as it is; a relative one is resolved
    // against the search paths. When nothing exists the root-relative path
    // is returned so the caller's error names a sensible place.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& path) const;
    bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

    // No package file comes near this; a bigger one is refused.
    static constexpr long long kMaxFileBytes = 64ll << 20;

    // Whole file; mode "rb" keeps bytes as they are, "r"/"rt" too (no
    // newline translation on this platform). Empty on failure, logged.
    // Only regular files of at most kMaxFileBytes are read: a device or a
    // pipe (which may never end) and anything bigger cost one log line.
    std::vector<unsigned char> getFileData(const std::string& filename, const char* mode = "rb") const;
    std::string getStringFromFile(const std::string& filename) const;
    // True for a regular file within kMaxFileBytes at `path` (no lookup),
    // for readers that open files themselves; anything else that exists
    // costs one log line.
    bool isReadableFile(const std::string& path) const;
    // Quiet variant for callers that probe (a missing file is not logged,
    // a refused one is).
    bool readFile(const std::string& filename, std::vector<unsigned char>& out) const;

    // A writable per-user directory (ends with '/'); created on demand.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& dir);
    // Names the default writable directory ($XDG_DATA_HOME/<name>).
    void setApplicationName(const std::string& name) { m_applicationName = name.empty() ? "engine" : name; }

    // Directory part of a path without the trailing slash ("" for none).
    static std::string directoryOf(const std::string& path);
    // The per-user data directory of an application, without a trailing
    // slash: $XDG_DATA_HOME/<name> when that is absolute (a relative one
    // would follow the working directory), else ~/.local/share/<name>,
    // else /tmp/<name>-<uid> (per user: /tmp is shared).
    static std::string defaultDataDirectory(const std::string& applicationName);

private:
    enum class ReadResult { Ok, Missing, Refused };

    FileUtils() = default;
    // False, logged, for a file that may not be read.
    static bool isAcceptable(const std::string& path, const struct stat& st);
    // Reads path as it is (no lookup); logs refusals, not a missing file.
    ReadResult readRegularFile(const std::string& path, std::vector<unsigned char>& out) const;
    std::string m_root;
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
    std::string m_applicationName = "engine";
};

}  // namespace engine
