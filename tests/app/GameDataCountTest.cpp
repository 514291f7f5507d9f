// What the two clean-ups reset and what they keep.
#include <gtest/gtest.h>

#include "app/GameDataCount.h"

namespace {

TEST(GameDataCountTest, CleanKeepsTheTutorialCountersAndCleanHelpTestKeepsTheRest)
{
    // The counters live in a singleton, so values set here would still be there for later tests in
    // the same process.
    GameDataCount* count = GameDataCount::getInstance();
    // Every value is non-zero, so a counter that was reset can be told from one that was kept.
    auto fill = [count] {
        count->setGameTime(12.5f);
        count->setKillMonsterN(1);
        count->setGetMoneyN(2);
        count->setBossNumber(3);
        count->setKillShiShengN(4);
        count->setKillNanGuaGuaiN(5);
        count->setKillShiTouRenN(6);
        count->setKillZuoGuiN(7);
        count->setShunBuTime(8.5f);
        count->setYueTuTime(9.5f);
        count->setGetHelpTestMoneyN(10);
        count->setKillMonsterHelpTestN(11);
    };

    fill();
    count->clean();
    EXPECT_EQ(count->getGameTime(), 0.f);
    // The seven values set are positive and add up to 28, so a sum of 0 means that none of them
    // survived.
    EXPECT_EQ(count->getKillMonsterN() + count->getGetMoneyN() + count->getBossNumber() + count->getKillShiShengN() +
                  count->getKillNanGuaGuaiN() + count->getKillShiTouRenN() + count->getKillZuoGuiN(),
              0);
    EXPECT_EQ(count->getShunBuTime(), 0.f);
    EXPECT_EQ(count->getYueTuTime(), 0.f);
    EXPECT_EQ(count->getGetHelpTestMoneyN(), 10);
    EXPECT_EQ(count->getKillMonsterHelpTestN(), 11);

    // clean() has just zeroed most counters, so they are filled again to show what cleanHelpTest()
    // leaves alone.
    fill();
    count->cleanHelpTest();
    EXPECT_EQ(count->getGetHelpTestMoneyN(), 0);
    EXPECT_EQ(count->getKillMonsterHelpTestN(), 0);
    EXPECT_EQ(count->getBossNumber(), 3);
    EXPECT_EQ(count->getGameTime(), 12.5f);
    EXPECT_EQ(count->getYueTuTime(), 9.5f);

    // Leaves the counters at zero for whichever test runs next; the two tutorial ones were reset
    // above.
    count->clean();
}

}  // namespace
