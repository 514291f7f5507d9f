// The practice spawner of the guided round: a layer on the practice layer
// that stages the tutorial's set pieces (hints, the coin ring, one ZuoGui,
// two rows of ShiSheng, five props) and, in the free-play step only, runs
// the round clock and the world manager. One instance for the process,
// re-added by every tutorial.
#pragma once

#include "engine/base/Size.h"
#include "engine/scene/Layer.h"

class TestMonster : public engine::Layer {
public:
    // Coordinates of the set pieces, from the window's size.
    static constexpr int kRowLength = 10;
    static constexpr float kRowFirstX = 100.f;
    static constexpr float kRowStepX = 70.f;
    static constexpr float kRowOffsetY = 100.f;

    // Created on first use and kept for the process.
    static TestMonster* getInstance();

    // Only in the free-play step: the round clock and the world's step.
    // Its children (hints) are not walked.
    void update(float dt) override;

    // The set pieces, in the order the tutorial reaches them.
    void CTmoney();
    void CTxiaogui();
    void CTmonster5();
    void CTShiDaoJu();
    void CTmonster6();
    void CTDaoju();

    // Which set pieces this tutorial has staged so far (a bit per piece,
    // in the order above), for the scripts' view; cleared by reset().
    int getSetPieces() const { return m_SetPieces; }
    // A new tutorial: the hints of an earlier one and their pending
    // call-backs go, the record starts again.
    void reset();

private:
    TestMonster();
    void staged(int piece) { m_SetPieces |= 1 << piece; }

    engine::Size m_WinSize;
    int m_SetPieces = 0;
};
