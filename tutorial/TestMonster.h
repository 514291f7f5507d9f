// The practice spawner of the tutorial: stages the tutorial's set pieces.
// Only the two the hero's practice mode starts are declared so far; the
// rest comes with the tutorial.
#pragma once

#include "engine/scene/Layer.h"

class TestMonster : public engine::Layer {
public:
    // Created on first use and kept for the process.
    static TestMonster* getInstance();

    // Step 1: the ZuoGui hint and its monster.
    void CTxiaogui();
    // Step 2: the prop hint, its monsters and props.
    void CTShiDaoJu();

protected:
    TestMonster() = default;
};
