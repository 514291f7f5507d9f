// The step machine of the guided round. The step lives in GlobalObj
// (m_JiaoChengStep); the hero's practice mode reports what the player did
// and this class shows the step's closing hint, whose action calls the
// hero's JiaoCheng1..3 to move on. Steps only move forward:
// 0 coins -> 1 ram the ghost -> 2 power-ups -> 3 hand-over -> 4 free play
// -> 5 finished.
#pragma once

class Actor;

class JiaoCheng {
public:
    enum Step { Coins = 0, RamGhost = 1, PowerUps = 2, HandOver = 3, FreePlay = 4, Finished = 5 };
    // The practice coin that ends step 0, and how many practice props must
    // be exceeded to end step 2.
    static constexpr int kCoinsToCollect = 15;
    static constexpr int kPropsToExceed = 4;

    static int getStep();

    // Step 0 is done (the 15th practice coin): the coin hint flies off and
    // the "well done" hint leads to JiaoCheng1.
    static void coinsCollected(Actor* hero);
    // Step 1 is done (the first monster contact): the ghost hint flies off,
    // the "well done" hint leads to JiaoCheng2.
    static void ghostRammed(Actor* hero);
    // Step 2 is done (more than four practice props): the "well done" hint
    // leads to JiaoCheng3.
    static void propsTaken(Actor* hero);
    // Step 3's hand-over, the tutorial's share of it: the game scene plays
    // as a normal round from now on, the step becomes 4 and the free-play
    // hints are scheduled. The hero changes its own mode and place.
    static void beginFreePlay();
    // The hero's end of play: in step 4 the tutorial ends (step 5, the
    // statistics screen, normal game mode) and true is returned; in any
    // other step nothing happens and the revive screen is the hero's.
    static bool endOfPlay();
};
