/*
 * Keeps log-in dates in the settings store and compares them with the wall clock in local time.
 * The main path is biJiaoDengLuTime: it loads now and the stored log-in, leaves a same-day visit
 * untouched, and otherwise checks for yesterday before overwriting the record. The comparisons
 * work on member fields, so the methods that fill them have to run first. The streak flags are a
 * separate record under their own keys, written by sheZhiShuJv and counted by huoDeDengLuTianShu.
 */
#include "app/CurTime.h"

#include <ctime>

#include "engine/platform/SettingsStore.h"
#include "toolkit/HxWallClock.h"

namespace {

// Entry i belongs to kParts[i]. Reordering one array alone would store a part under another part's
// key and misread records already saved.
const char* const kLastKeys[] = {"Qyear", "Qmon", "Qday", "Qhour", "Qmin", "Qsecond"};
const char* const kDayKeys[CurTime::kDays] = {"DiYiTian", "DiErTian", "DiSanTian", "DiSiTian",
                                              "DiWuTian", "DiLiuTian", "DiQiTian"};
const char* const kDateKeys[] = {"year", "mon", "day"};
const long kDaySeconds = 86400;

engine::SettingsStore& store() { return *engine::SettingsStore::getInstance(); }

// The six parts of a date and time, in the order of the "Q" keys.
int CurTime::DateTime::* const kParts[] = {&CurTime::DateTime::year, &CurTime::DateTime::mon,
                                           &CurTime::DateTime::day,  &CurTime::DateTime::hour,
                                           &CurTime::DateTime::min,  &CurTime::DateTime::second};

}  // namespace

CurTime* CurTime::instance()
{
    static CurTime* time = [] {
        auto* t = new CurTime();
        t->init();
        return t;
    }();
    return time;
}

CurTime::DateTime CurTime::localAt(long seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    localtime_r(&t, &parts);
    DateTime out;
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become year 2024, month 1.
    out.year = parts.tm_year + 1900;
    out.mon = parts.tm_mon + 1;
    out.day = parts.tm_mday;
    out.hour = parts.tm_hour;
    out.min = parts.tm_min;
    out.second = parts.tm_sec;
    return out;
}

void CurTime::getCurTime() { m_Now = localAt(static_cast<long>(HxWallClock::now())); }

void CurTime::getZuoTianTime() { m_Yesterday = localAt(static_cast<long>(HxWallClock::now()) - kDaySeconds); }

void CurTime::jiLuCurTime()
{
    getCurTime();
    m_LastLogIn = m_Now;
    for (int i = 0; i < 6; ++i) store().setIntegerForKey(kLastKeys[i], m_LastLogIn.*kParts[i]);
    store().flush();
}

void CurTime::getQdengLuTime()
{
    for (int i = 0; i < 6; ++i) m_LastLogIn.*kParts[i] = store().getIntegerForKey(kLastKeys[i]);
}

int CurTime::check_LianXvDengLu()
{
    getZuoTianTime();
    // Only the dates are compared, so a log-in at 00:05 yesterday and one at 23:50 today still
    // count as consecutive. m_LastLogIn is used as it stands and must be loaded beforehand.
    if (m_Yesterday.year == m_LastLogIn.year && m_Yesterday.mon == m_LastLogIn.mon &&
        m_Yesterday.day == m_LastLogIn.day)
        return 1;
    sheZhiShuJv(0);
    return 0;
}

int CurTime::biJiaoDengLuTime()
{
    getCurTime();
    getQdengLuTime();
    // A date part of zero or less cannot belong to a real date, so it is taken as no earlier
    // log-in: the streak is cleared and now becomes the first record.
    if (m_LastLogIn.day <= 0 || m_LastLogIn.mon <= 0 || m_LastLogIn.year <= 0) {
        check_LianXvDengLu();
        jiLuCurTime();
        return 0;
    }
    if (m_LastLogIn.year == m_Now.year && m_LastLogIn.mon == m_Now.mon && m_LastLogIn.day == m_Now.day) return 1;
    // The check needs the old record, which jiLuCurTime overwrites with now; swapped, yesterday
    // could not match and the streak would be lost at each new day.
    check_LianXvDengLu();
    jiLuCurTime();
    return 0;
}

void CurTime::sheZhiShuJv(int n)
{
    // n = 3 gives 1,1,1,0,0,0,0. Zero or a negative n clears the whole row, and an n above 7
    // simply fills it.
    for (int i = 0; i < kDays; ++i) m_Days[i] = i < n ? 1 : 0;
    baoCunDayData();
}

void CurTime::duQvDayData()
{
    for (int i = 0; i < kDays; ++i) m_Days[i] = store().getIntegerForKey(kDayKeys[i]);
}

void CurTime::baoCunDayData()
{
    for (int i = 0; i < kDays; ++i) store().setIntegerForKey(kDayKeys[i], m_Days[i]);
    store().flush();
}

void CurTime::qingKongDay()
{
    for (const char* key : kDayKeys) store().setIntegerForKey(key, 0);
    store().flush();
    for (int& flag : m_Days) flag = 0;
}

// Reloads the flags from the store, so unsaved changes in m_Days are dropped. Counting stops at
// the first flag that is not 1: 1,1,0,1 gives 2.
int CurTime::huoDeDengLuTianShu()
{
    duQvDayData();
    m_Streak = 0;
    while (m_Streak < kDays && m_Days[m_Streak] == 1) ++m_Streak;
    return m_Streak;
}

int CurTime::biJiaoShiJianCha()
{
    getCurTime();
    getQdengLuTime();
    if (m_Now.year > m_LastLogIn.year) return 1800;
    if (m_Now.mon > m_LastLogIn.mon || m_Now.day > m_LastLogIn.day || m_Now.hour > m_LastLogIn.hour) return 3000;
    // A negative difference in seconds is balanced by the minutes: from 10:05:50 to 10:07:10 is 2
    // * 60 + (10 - 50) = 80.
    return (m_Now.min - m_LastLogIn.min) * 60 + (m_Now.second - m_LastLogIn.second);
}

void CurTime::jiLuTime()
{
    getCurTime();
    // kDateKeys lines up with the first three entries of kParts, so the time of day is left out.
    for (int i = 0; i < 3; ++i) store().setIntegerForKey(kDateKeys[i], m_Now.*kParts[i]);
    store().flush();
}

void CurTime::initDay()
{
    for (const char* key : kDateKeys) store().setIntegerForKey(key, 0);
    store().flush();
}
