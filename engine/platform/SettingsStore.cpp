#include "engine/platform/SettingsStore.h"

#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

SettingsStore* SettingsStore::getInstance()
{
    static SettingsStore store;
    return &store;
}

// The single instance is destroyed at normal program exit, which commits what is still pending.
SettingsStore::~SettingsStore() { close(); }

namespace {

// The synchronous setting belongs to the connection, not the file, so it has to run on each open.
// The table is created only when absent, so existing values stay.
const char* const kSchema =
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";

// "" when the file reads as a sound store (or an empty new one), else what
// is wrong with it.
std::string damageOf(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
    std::string damage;
    if (rc == SQLITE_OK) {
        // A sound file gives the single row "ok"; otherwise each row names a problem and the first
        // is kept. A file that isn't a database fails with an error instead, which is taken as the
        // damage.
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            std::string line = text ? reinterpret_cast<const char*>(text) : "";
            if (line != "ok" && damage.empty()) damage = line;
        }
        if (rc != SQLITE_DONE && damage.empty()) damage = sqlite3_errmsg(db);
    } else {
        damage = sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
    // Busy or locked says nothing about the file itself.
    int code = sqlite3_errcode(db) & 0xff;
    // The mask keeps the primary code: an extended busy code such as 261 gives 261 & 255 = 5,
    // SQLITE_BUSY. Reporting no damage here keeps open() from moving away a store that another
    // connection is using.
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return "";
    return damage;
}

bool exists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Moves the damaged store (and a journal that belongs to it) to
// "<path>.damaged-<date>-<time>[-n]"; the new name, or "" when it failed.
std::string moveAside(const std::string& path)
{
    char stamp[32] = "undated";
    std::time_t now = std::time(nullptr);
    std::tm local {};
    if (localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string target = path + ".damaged-" + stamp;
    // rename() would replace an existing file, so a free name is sought first: a second store
    // damaged within the same second gets "-2", the next "-3".
    for (int n = 2; exists(target); ++n) target = path + ".damaged-" + stamp + "-" + std::to_string(n);
    // open() logs errno after this failure, so nothing that could change it belongs in between.
    if (std::rename(path.c_str(), target.c_str()) != 0) return "";
    // A journal left beside the new store would be played back into it.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        if (exists(path + suffix)) std::rename((path + suffix).c_str(), (target + suffix).c_str());
    return target;
}

}  // namespace

bool SettingsStore::open(const std::string& path)
{
    close();
    m_saveProblem.clear();
    m_problemLasts = false;
    m_readOnly = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // A store that cannot be written is still read: what it holds is
        // the player's progress.
        if (rc != SQLITE_OK && exists(path)) {
            sqlite3_close(db);
            db = nullptr;
            rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        }
        if (rc != SQLITE_OK) {
            log("settings", "cannot open \"%s\": %s", path.c_str(), db ? sqlite3_errmsg(db) : "out of memory");
            sqlite3_close(db);
            return false;
        }
        const bool readOnly = sqlite3_db_readonly(db, "main") == 1;
        std::string damage = damageOf(db);
        char* err = nullptr;
        if (damage.empty() && !readOnly && sqlite3_exec(db, kSchema, nullptr, nullptr, &err) != SQLITE_OK) {
            int code = sqlite3_errcode(db) & 0xff;
            if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) damage = err ? err : sqlite3_errmsg(db);
            if (damage.empty() || attempt > 0) {
                log("settings", "cannot prepare \"%s\": %s", path.c_str(), err ? err : "?");
                sqlite3_free(err);
                sqlite3_close(db);
                return false;
            }
        }
        sqlite3_free(err);
        if (damage.empty()) {
            m_db = db;
            m_path = path;
            m_readOnly = readOnly;
            checkWritable(path);
            return true;
        }
        sqlite3_close(db);
        // A damaged store that cannot be moved aside stays as it is.
        if (attempt > 0 || readOnly) break;
        // Saved progress must not vanish silently: the old file is kept for
        // whoever wants to look at it, and a fresh store takes its place.
        std::string movedTo = moveAside(path);
        if (movedTo.empty()) {
            log("settings", "store \"%s\" is damaged (%s) and cannot be moved aside: %s", path.c_str(),
                damage.c_str(), std::strerror(errno));
            return false;
        }
        log("settings", "store \"%s\" was damaged (%s); moved to \"%s\", starting a new one", path.c_str(),
            damage.c_str(), movedTo.c_str());
    }
    log("settings", "cannot start a new store at \"%s\"", path.c_str());
    return false;
}

void SettingsStore::close()
{
    if (!m_db) return;
    flush();
    sqlite3_close(m_db);
    m_db = nullptr;
    m_path.clear();
    m_readOnly = false;
}

void SettingsStore::checkWritable(const std::string& path)
{
    std::string dir = FileUtils::directoryOf(path);
    if (dir.empty()) dir = ".";
    if (m_readOnly || ::access(path.c_str(), W_OK) != 0)
        noteSaveProblem("the file \"" + path + "\" is read-only", true);
    else if (::access(dir.c_str(), W_OK) != 0)
        // SQLite writes its journal beside the store.
        noteSaveProblem("the folder \"" + dir + "\" is read-only", true);
}

void SettingsStore::noteSaveProblem(const std::string& why, bool lasting)
{
    if (!m_saveProblem.empty()) return;
    m_saveProblem = why;
    m_problemLasts = lasting;
    log("settings", "progress cannot be saved: %s", why.c_str());
}

// After a failed open m_db is still null, so the next read or write tries again.
bool SettingsStore::ensureOpen()
{
    if (m_db) return true;
    return open(FileUtils::getInstance()->getWritablePath() + "settings.sqlite");
}

// Leaves out untouched when it returns false. It reads through the connection that writes, so
// values not yet flushed are seen.
bool SettingsStore::readRaw(const char* key, std::string& out)
{
    if (!key || !ensureOpen()) return false;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT value FROM settings WHERE key = ?1", -1, &stmt, nullptr) != SQLITE_OK) return false;
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT);
    bool found = false;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        // The text belongs to the statement and must be copied before finalize. Taking the length
        // from SQLite keeps values that contain zero bytes whole.
        out.assign(text ? reinterpret_cast<const char*>(text) : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        found = true;
    }
    sqlite3_finalize(stmt);
    return found;
}

// Autocommit is off from BEGIN until the commit or rollback. A closed store counts as having no
// transaction.
bool SettingsStore::inTransaction() const { return m_db && sqlite3_get_autocommit(m_db) == 0; }

void SettingsStore::beginIfNeeded()
{
    // SQLite's own state, not a flag: a failed commit may have ended the
    // transaction (a full disk, an I/O error), and later writes must not
    // then commit one by one.
    if (inTransaction()) return;
    if (sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK && m_saveProblem.empty())
        log("settings", "cannot start a transaction: %s", sqlite3_errmsg(m_db));
}

void SettingsStore::writeRaw(const char* key, const std::string& value)
{
    if (!key || !ensureOpen() || m_readOnly) return;
    beginIfNeeded();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)", -1, &stmt, nullptr) !=
        SQLITE_OK) {
        log("settings", "cannot write \"%s\": %s", key, sqlite3_errmsg(m_db));
        return;
    }
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) != SQLITE_DONE)
        noteSaveProblem(std::string("cannot write \"") + key + "\": " + sqlite3_errmsg(m_db) +
                            (inTransaction() ? "" : "; the values set since the last flush are lost"),
                        false);
    sqlite3_finalize(stmt);
}

void SettingsStore::flush()
{
    if (!inTransaction()) return;
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        // Saving works again (room on the disk): a later failure is said anew.
        if (!m_problemLasts) m_saveProblem.clear();
        if (m_commitListener) m_commitListener();
        return;
    }
    const std::string reason = sqlite3_errmsg(m_db);
    // A busy commit leaves the transaction open and the next flush retries
    // it; after a full disk or an I/O error SQLite has rolled it back.
    if (inTransaction())
        log("settings", "flush failed: %s; kept for the next flush", reason.c_str());
    else
        noteSaveProblem("flush failed: " + reason + "; the values set since the last flush are lost", false);
}

int SettingsStore::getIntegerForKey(const char* key, int defaultValue)
{
    std::string v;
    // The default stands in only for a value that can't be read. Stored text is parsed as far as
    // it goes: "12.5" gives 12 and "abc" gives 0.
    return readRaw(key, v) ? static_cast<int>(std::strtol(v.c_str(), nullptr, 10)) : defaultValue;
}

void SettingsStore::setIntegerForKey(const char* key, int value) { writeRaw(key, std::to_string(value)); }

bool SettingsStore::getBoolForKey(const char* key, bool defaultValue)
{
    std::string v;
    // Only the exact text "true" counts, so a stored "1" reads as false.
    return readRaw(key, v) ? v == "true" : defaultValue;
}

void SettingsStore::setBoolForKey(const char* key, bool value) { writeRaw(key, value ? "true" : "false"); }

float SettingsStore::getFloatForKey(const char* key, float defaultValue)
{
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

// Every float fits a double exactly, so going through the double form returns the same float.
void SettingsStore::setFloatForKey(const char* key, float value) { setDoubleForKey(key, value); }

double SettingsStore::getDoubleForKey(const char* key, double defaultValue)
{
    std::string v;
    return readRaw(key, v) ? std::strtod(v.c_str(), nullptr) : defaultValue;
}

void SettingsStore::setDoubleForKey(const char* key, double value)
{
    char buf[64];
    // 17 significant digits are enough to get the same double back: 0.1 is stored as
    // 0.10000000000000001. The longest result is about 24 characters, well within the buffer.
    std::snprintf(buf, sizeof buf, "%.17g", value);
    writeRaw(key, buf);
}

std::string SettingsStore::getStringForKey(const char* key, const std::string& defaultValue)
{
    std::string v;
    return readRaw(key, v) ? v : defaultValue;
}

void SettingsStore::setStringForKey(const char* key, const std::string& value) { writeRaw(key, value); }

bool SettingsStore::hasKey(const char* key)
{
    std::string v;
    // A stored empty string still counts as present.
    return readRaw(key, v);
}

void SettingsStore::removeKey(const char* key)
{
    if (!key || !ensureOpen() || m_readOnly) return;
    beginIfNeeded();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, "DELETE FROM settings WHERE key = ?1", -1, &stmt, nullptr) != SQLITE_OK) return;
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT);
    sqlite3_step(stmt);
    sqlite3_finalize(stmt);
}

}  // namespace engine
