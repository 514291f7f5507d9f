/*
 * Holds the round's counters in one process-wide object and resets them in two groups, so that
 * clearing a round does not disturb the tutorial's counts.
 */
#include "app/GameDataCount.h"

GameDataCount* GameDataCount::getInstance()
{
    static GameDataCount* instance = new GameDataCount();  // kept for the process
    return instance;
}

void GameDataCount::clean()
{
    setGameTime(0.f);
    setKillMonsterN(0);
    setGetMoneyN(0);
    setBossNumber(0);
    setKillShiShengN(0);
    setKillNanGuaGuaiN(0);
    setKillShiTouRenN(0);
    setKillZuoGuiN(0);
    setShunBuTime(0.f);
    setYueTuTime(0.f);
}

void GameDataCount::cleanHelpTest()
{
    setGetHelpTestMoneyN(0);
    setKillMonsterHelpTestN(0);
}
