// Persistent typed values by key (the "user default" of the platform),
// kept in an SQLite file in the writable directory. Writes are buffered in
// an open transaction; flush() commits, so what was flushed survives a
// killed process.
#pragma once

#include <functional>
#include <string>
#include <utility>

struct sqlite3;

namespace engine {

class SettingsStore {
public:
    static SettingsStore* getInstance();
    ~SettingsStore();

    // Opens (creating) the store file; the default is
    // FileUtils::getWritablePath() + "settings.sqlite". Reopening another
    // path commits and closes the current one first. A damaged file (not a
    // database, or failing SQLite's quick check) is moved aside to
    // "<path>.damaged-<date>-<time>" with one log line, and a new store
    // starts in its place.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    // Why what is set cannot be kept ("" while it can): a read-only file or
    // folder found on opening, or a write or commit that failed (a full
    // disk, until a commit works again). Said in one log line when it is
    // first known; later failed writes are quiet. A read-only store is still
    // read: the values it holds count.
    const std::string& getSaveProblem() const { return m_saveProblem; }
    const std::string& getPath() const { return m_path; }

    int getIntegerForKey(const char* key, int defaultValue = 0);
    void setIntegerForKey(const char* key, int value);
    bool getBoolForKey(const char* key, bool defaultValue = false);
    void setBoolForKey(const char* key, bool value);
    float getFloatForKey(const char* key, float defaultValue = 0.f);
    void setFloatForKey(const char* key, float value);
    double getDoubleForKey(const char* key, double defaultValue = 0.0);
    void setDoubleForKey(const char* key, double value);
    std::string getStringForKey(const char* key, const std::string& defaultValue = "");
    void setStringForKey(const char* key, const std::string& value);
    bool hasKey(const char* key);
    void removeKey(const char* key);

    // Commits everything written so far.
    void flush();
    // Called after each flush that committed: a platform whose files do not
    // last by themselves (a web page's, kept in IndexedDB) copies them then.
    void setCommitListener(std::function<void()> listener) { m_commitListener = std::move(listener); }

private:
    SettingsStore() = default;
    bool ensureOpen();
    bool readRaw(const char* key, std::string& out);
    void writeRaw(const char* key, const std::string& value);
    void beginIfNeeded();
    bool inTransaction() const;
    // Says why once; a lasting problem (a read-only file or folder) stays,
    // a passing one (a full disk) ends with the next commit that works.
    void noteSaveProblem(const std::string& why, bool lasting);
    void checkWritable(const std::string& path);

    sqlite3* m_db = nullptr;
    std::string m_path;
    bool m_readOnly = false;
    std::string m_saveProblem;
    bool m_problemLasts = false;
    std::function<void()> m_commitListener;
};

}  // namespace engine
