// The daily log-in record: today or not, the streak across month and
// year ends, and the time since the last log-in.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "app/CurTime.h"
#include "engine/platform/SettingsStore.h"
#include "toolkit/HxWallClock.h"

namespace {

// The time the code under test sees as now; the tests move it by assignment.
std::time_t fakeNow = 0;
std::time_t fakeClock() { return fakeNow; }

// Local time, as the record keeps it.
std::time_t at(int year, int mon, int day, int hour = 12, int min = 0, int sec = 0)
{
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so March 2025 is stored as 125 and 2.
    t.tm_year = year - 1900;
    t.tm_mon = mon - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = min;
    t.tm_sec = sec;
    // A negative value lets mktime work out whether daylight saving time applies on that date.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// Gives each test an empty settings store in its own file and a clock that reads fakeNow.
class CurTimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One file per test: ctest runs them side by side.
        path = std::string(TEST_BINARY_DIR) + "/curtime-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite";
        // Removes what an interrupted earlier run may have left, so that the store starts without
        // a record.
        std::remove(path.c_str());
        ASSERT_TRUE(engine::SettingsStore::getInstance()->open(path));
        HxWallClock::setSource(fakeClock);
    }
    void TearDown() override
    {
        // The source is process-wide, so the fake clock must not stay installed for later tests.
        HxWallClock::setSource(nullptr);
        // The store is closed before its file is deleted.
        engine::SettingsStore::getInstance()->close();
        std::remove(path.c_str());
    }
    CurTime* record() { return CurTime::instance(); }
    std::string path;
};

TEST_F(CurTimeTest, AFirstLogInIsRecordedAndASecondOnTheSameDayIsKnown)
{
    fakeNow = at(2025, 3, 10, 9);
    // A day flag without any log-in record: the first comparison has to clear it, which the streak
    // of 0 shows.
    engine::SettingsStore::getInstance()->setIntegerForKey("DiYiTian", 1);
    // The comparison also writes the record, as the Qday and Qhour checks show. It returns 0 for a
    // new day and 1 for a day already recorded.
    EXPECT_EQ(record()->biJiaoDengLuTime(), 0);
    EXPECT_EQ(record()->huoDeDengLuTianShu(), 0);  // no record: flags cleared
    EXPECT_EQ(engine::SettingsStore::getInstance()->getIntegerForKey("Qday"), 10);
    EXPECT_EQ(engine::SettingsStore::getInstance()->getIntegerForKey("Qhour"), 9);
    fakeNow = at(2025, 3, 10, 23, 59);
    EXPECT_EQ(record()->biJiaoDengLuTime(), 1);
}

TEST_F(CurTimeTest, TheStreakSurvivesOnlyALogInYesterdayAlsoAcrossMonthAndYearEnds)
{
    struct Case {
        std::time_t last;
        std::time_t now;
        int streakAfter;
    } cases[] = {
        {at(2025, 3, 9), at(2025, 3, 10), 3},
        {at(2025, 3, 8), at(2025, 3, 10), 0},
        {at(2025, 1, 31, 23), at(2025, 2, 1, 8), 3},
        {at(2024, 2, 29), at(2024, 3, 1), 3},
        {at(2024, 12, 31, 22), at(2025, 1, 1, 1), 3},
        {at(2024, 12, 30), at(2025, 1, 1), 0},
        {at(2024, 3, 10), at(2025, 3, 10), 0},  // same day a year apart
    };
    for (const Case& c : cases) {
        // Each round records a log-in at the earlier time and sets a streak of 3, then compares at
        // the later time. The next calendar day keeps the 3, even when only three hours have
        // passed, as from 22:00 on 31 December to 01:00; a longer gap gives 0.
        fakeNow = c.last;
        record()->jiLuCurTime();
        record()->sheZhiShuJv(3);
        fakeNow = c.now;
        EXPECT_EQ(record()->biJiaoDengLuTime(), 0);
        EXPECT_EQ(record()->huoDeDengLuTianShu(), c.streakAfter) << c.now;
        // The comparison has replaced the recorded year with the current one.
        EXPECT_EQ(engine::SettingsStore::getInstance()->getIntegerForKey("Qyear"), record()->getNow().year);
    }
}

TEST_F(CurTimeTest, TheStreakCountsDayFlagsFromTheFirst)
{
    const int flags[] = {1, 1, 0, 1, 1, 1, 1};
    const char* keys[] = {"DiYiTian", "DiErTian", "DiSanTian", "DiSiTian", "DiWuTian", "DiLiuTian", "DiQiTian"};
    for (int i = 0; i < 7; ++i) engine::SettingsStore::getInstance()->setIntegerForKey(keys[i], flags[i]);
    // Six flags are set, but counting stops at the first gap, the third day, so the streak is 2.
    EXPECT_EQ(record()->huoDeDengLuTianShu(), 2);
    record()->sheZhiShuJv(7);
    EXPECT_EQ(record()->huoDeDengLuTianShu(), 7);
    record()->qingKongDay();
    EXPECT_EQ(record()->huoDeDengLuTianShu(), 0);
    // The default of 9 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::SettingsStore::getInstance()->getIntegerForKey("DiQiTian", 9), 0);
}

TEST_F(CurTimeTest, TimeSinceTheLastLogInWithinTheHourOrACap)
{
    struct Case {
        std::time_t last;
        std::time_t now;
        int result;
    } cases[] = {
        {at(2025, 5, 5, 10, 20, 30), at(2025, 5, 5, 10, 22, 0), 90},
        {at(2025, 5, 5, 10, 59, 30), at(2025, 5, 5, 11, 0, 30), 3000},
        {at(2025, 5, 5, 10), at(2025, 5, 6, 9), 3000},
        {at(2025, 5, 31, 10), at(2025, 6, 1, 10), 3000},
        {at(2024, 12, 31, 23, 59), at(2025, 1, 1, 0, 1), 1800},
    };
    // Within one hour the result is the seconds passed: 10:20:30 to 10:22:00 gives 90. Once the
    // hour, day or month differs it is a fixed 3000, even for the 60 seconds from 10:59:30 to
    // 11:00:30, and across a year end it is 1800.
    for (const Case& c : cases) {
        fakeNow = c.last;
        record()->jiLuCurTime();
        fakeNow = c.now;
        EXPECT_EQ(record()->biJiaoShiJianCha(), c.result) << c.now;
    }
}

TEST_F(CurTimeTest, TheSeparateDateIsWrittenAndCleared)
{
    fakeNow = at(2026, 7, 4);
    record()->jiLuTime();
    auto& store = *engine::SettingsStore::getInstance();
    EXPECT_EQ(store.getIntegerForKey("year"), 2026);
    EXPECT_EQ(store.getIntegerForKey("mon"), 7);
    EXPECT_EQ(store.getIntegerForKey("day"), 4);
    record()->initDay();
    // With a default of 1, a result of 0 proves that the key was written and not just absent.
    EXPECT_EQ(store.getIntegerForKey("year", 1), 0);
}

}  // namespace
