#include "engine/platform/SettingsStore.h"

#include <sqlite3.h>

#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

SettingsStore& SettingsStore::instance()
{
    static SettingsStore store;
    return store;
}

SettingsStore::~SettingsStore() { close(); }

bool SettingsStore::open(const std::string& path)
{
    close();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        log("settings", "cannot open \"%s\": %s", path.c_str(), db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return false;
    }
    char* err = nullptr;
    const char* schema =
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";
    if (sqlite3_exec(db, schema, nullptr, nullptr, &err) != SQLITE_OK) {
        log("settings", "cannot prepare \"%s\": %s", path.c_str(), err ? err : "?");
        sqlite3_free(err);
        sqlite3_close(db);
        return false;
    }
    m_db = db;
    m_path = path;
    return true;
}

void SettingsStore::close()
{
    if (!m_db) return;
    flush();
    sqlite3_close(m_db);
    m_db = nullptr;
    m_path.clear();
}

bool SettingsStore::ensureOpen()
{
    if (m_db) return true;
    return open(FileUtils::instance().getWritablePath() + "settings.sqlite");
}

bool SettingsStore::readRaw(const char* key, std::string& out)
{
    if (!key || !ensureOpen()) return false;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT value FROM settings WHERE key = ?1", -1, &stmt, nullptr) != SQLITE_OK) return false;
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT);
    bool found = false;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        out.assign(text ? reinterpret_cast<const char*>(text) : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        found = true;
    }
    sqlite3_finalize(stmt);
    return found;
}

void SettingsStore::beginIfNeeded()
{
    if (m_inTransaction) return;
    if (sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK) m_inTransaction = true;
}

void SettingsStore::writeRaw(const char* key, const std::string& value)
{
    if (!key || !ensureOpen()) return;
    beginIfNeeded();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)", -1, &stmt, nullptr) !=
        SQLITE_OK) {
        log("settings", "cannot write \"%s\": %s", key, sqlite3_errmsg(m_db));
        return;
    }
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) != SQLITE_DONE) log("settings", "cannot write \"%s\": %s", key, sqlite3_errmsg(m_db));
    sqlite3_finalize(stmt);
}

void SettingsStore::flush()
{
    if (!m_db || !m_inTransaction) return;
    // A failed commit leaves the transaction open; the next flush retries it.
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        log("settings", "flush failed: %s", sqlite3_errmsg(m_db));
        return;
    }
    m_inTransaction = false;
}

int SettingsStore::getIntegerForKey(const char* key, int defaultValue)
{
    std::string v;
    return readRaw(key, v) ? static_cast<int>(std::strtol(v.c_str(), nullptr, 10)) : defaultValue;
}

void SettingsStore::setIntegerForKey(const char* key, int value) { writeRaw(key, std::to_string(value)); }

bool SettingsStore::getBoolForKey(const char* key, bool defaultValue)
{
    std::string v;
    return readRaw(key, v) ? v == "true" : defaultValue;
}

void SettingsStore::setBoolForKey(const char* key, bool value) { writeRaw(key, value ? "true" : "false"); }

float SettingsStore::getFloatForKey(const char* key, float defaultValue)
{
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

void SettingsStore::setFloatForKey(const char* key, float value) { setDoubleForKey(key, value); }

double SettingsStore::getDoubleForKey(const char* key, double defaultValue)
{
    std::string v;
    return readRaw(key, v) ? std::strtod(v.c_str(), nullptr) : defaultValue;
}

void SettingsStore::setDoubleForKey(const char* key, double value)
{
    char buf[64];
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
    return readRaw(key, v);
}

void SettingsStore::removeKey(const char* key)
{
    if (!key || !ensureOpen()) return;
    beginIfNeeded();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, "DELETE FROM settings WHERE key = ?1", -1, &stmt, nullptr) != SQLITE_OK) return;
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT);
    sqlite3_step(stmt);
    sqlite3_finalize(stmt);
}

}  // namespace engine
