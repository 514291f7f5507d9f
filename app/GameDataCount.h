// The counters of the current round: time played, kills by kind, coins,
// bosses, dash and YueTu time, and the two tutorial counters. The missions
// read them (GlobalObj); what happens in the round writes them.
#pragma once

class GameDataCount {
public:
    static GameDataCount* getInstance();
    virtual ~GameDataCount() = default;

    virtual float getGameTime() { return m_GameTime; }
    virtual void setGameTime(float seconds) { m_GameTime = seconds; }
    virtual int getKillMonsterN() { return m_KillMonsterN; }
    virtual void setKillMonsterN(int n) { m_KillMonsterN = n; }
    virtual int getGetMoneyN() { return m_GetMoneyN; }
    virtual void setGetMoneyN(int n) { m_GetMoneyN = n; }
    virtual int getBossNumber() { return m_BossNumber; }
    virtual void setBossNumber(int n) { m_BossNumber = n; }
    virtual int getKillShiShengN() { return m_KillShiShengN; }
    virtual void setKillShiShengN(int n) { m_KillShiShengN = n; }
    virtual int getKillNanGuaGuaiN() { return m_KillNanGuaGuaiN; }
    virtual void setKillNanGuaGuaiN(int n) { m_KillNanGuaGuaiN = n; }
    virtual int getKillShiTouRenN() { return m_KillShiTouRenN; }
    virtual void setKillShiTouRenN(int n) { m_KillShiTouRenN = n; }
    virtual int getKillZuoGuiN() { return m_KillZuoGuiN; }
    virtual void setKillZuoGuiN(int n) { m_KillZuoGuiN = n; }
    virtual float getShunBuTime() { return m_ShunBuTime; }
    virtual void setShunBuTime(float seconds) { m_ShunBuTime = seconds; }
    virtual float getYueTuTime() { return m_YueTuTime; }
    virtual void setYueTuTime(float seconds) { m_YueTuTime = seconds; }
    virtual int getGetHelpTestMoneyN() { return m_GetHelpTestMoneyN; }
    virtual void setGetHelpTestMoneyN(int n) { m_GetHelpTestMoneyN = n; }
    virtual int getKillMonsterHelpTestN() { return m_KillMonsterHelpTestN; }
    virtual void setKillMonsterHelpTestN(int n) { m_KillMonsterHelpTestN = n; }

    // Every round counter back to 0; the tutorial counters are kept.
    void clean();
    // The two tutorial counters back to 0.
    void cleanHelpTest();

private:
    GameDataCount() = default;

    float m_GameTime = 0.f;
    int m_KillMonsterN = 0;
    int m_GetMoneyN = 0;
    int m_BossNumber = 0;
    int m_KillShiShengN = 0;
    int m_KillNanGuaGuaiN = 0;
    int m_KillShiTouRenN = 0;
    int m_KillZuoGuiN = 0;
    float m_ShunBuTime = 0.f;
    float m_YueTuTime = 0.f;
    int m_GetHelpTestMoneyN = 0;
    int m_KillMonsterHelpTestN = 0;
};
