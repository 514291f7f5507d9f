#include "tutorial/TestMonster.h"

TestMonster* TestMonster::getInstance()
{
    static TestMonster* instance = [] {
        auto* spawner = new TestMonster();
        spawner->init();
        return spawner;  // the construction's reference is the one kept
    }();
    return instance;
}

void TestMonster::CTxiaogui()
{
    // the set piece comes with the tutorial
}

void TestMonster::CTShiDaoJu()
{
    // the set piece comes with the tutorial
}
