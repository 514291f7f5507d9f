// The daily log-in record in the settings store: the last log-in's local
// date and time, a seven-day streak of day flags, and a separately
// recorded date. Answers: logged in today already, how many days in a
// row, how long ago within the hour. Reads the wall clock through
// HxWallClock; nothing in a round uses it.
#pragma once

#include "engine/scene/Node.h"

class CurTime : public engine::Node {
public:
    static constexpr int kDays = 7;

    static CurTime* instance();

    // Now / exactly 86400 s earlier, in local time.
    void getCurTime();
    void getZuoTianTime();
    // Records now as the last log-in; flushed.
    void jiLuCurTime();
    void getQdengLuTime();
    // 1 when the last log-in was yesterday; otherwise the flags are
    // cleared and 0.
    int check_LianXvDengLu();
    // 1 when the player already logged in today; otherwise records now
    // (keeping the streak only after a log-in yesterday) and 0.
    int biJiaoDengLuTime();
    // The first n day flags set, the rest cleared; saved.
    void sheZhiShuJv(int n);
    void duQvDayData();
    void baoCunDayData();
    void qingKongDay();
    // Flags set in a row from day 1.
    int huoDeDengLuTianShu();
    // Seconds since the last log-in within the hour; 3000 across a month,
    // day or hour, 1800 across a year.
    int biJiaoShiJianCha();
    void jiLuTime();
    void initDay();

    struct DateTime {
        int year = 0, mon = 0, day = 0, hour = 0, min = 0, second = 0;
    };
    const DateTime& getNow() const { return m_Now; }
    const DateTime& getYesterday() const { return m_Yesterday; }
    const DateTime& getLastLogIn() const { return m_LastLogIn; }
    int getDayFlag(int i) const { return (i >= 0 && i < kDays) ? m_Days[i] : 0; }

private:
    CurTime() = default;
    static DateTime localAt(long seconds);

    DateTime m_Now;
    DateTime m_Yesterday;
    DateTime m_LastLogIn;
    int m_Days[kDays] = {};
    int m_Streak = 0;
};
