/*
 * Keeps no state: answers come from the game's singletons at the time of the call, and the dash
 * queries fall back to fixed values when the scene's current layer is not the practice layer.
 */
#include "tutorial/TutorialProbe.h"

#include <cstring>

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "scene/MyGame.h"
#include "tutorial/HelpTestLayer.h"
#include "tutorial/TestMonster.h"

namespace {

HelpTestLayer* practiceLayer()
{
    MyGame* game = MyGame::getInstance();
    // The cast gives null for another kind of layer as well as for none, so callers need one
    // check.
    return game ? dynamic_cast<HelpTestLayer*>(game->getCurLayer()) : nullptr;
}

// The set pieces by bit of TestMonster's record.
const char* const kPieces[] = {"CTmoney", "CTxiaogui", "CTmonster5", "CTShiDaoJu", "CTmonster6", "CTDaoju"};

}  // namespace

int TutorialProbe::step() { return GlobalObj::getInstance()->m_JiaoChengStep; }

int TutorialProbe::coins() { return GameDataCount::getInstance()->getGetHelpTestMoneyN(); }
bool TutorialProbe::running() { return GlobalObj::getInstance()->m_InJiaoCheng; }

float TutorialProbe::energy()
{
    HelpTestLayer* layer = practiceLayer();
    return layer ? layer->getEnergy() : -1.f;
}

bool TutorialProbe::dashing()
{
    HelpTestLayer* layer = practiceLayer();
    return layer && layer->isDashing();
}

int TutorialProbe::dashFrames()
{
    HelpTestLayer* layer = practiceLayer();
    return layer ? layer->getDashFrames() : 0;
}

// Asking creates the spawner if nothing has used it yet.
int TutorialProbe::setPieces() { return TestMonster::getInstance()->getSetPieces(); }

bool TutorialProbe::staged(const char* name)
{
    if (!name) return false;
    // The index doubles as the bit number, so the names must keep the record's order: "CTmonster5"
    // at index 2 tests mask 4.
    for (int i = 0; i < static_cast<int>(sizeof kPieces / sizeof kPieces[0]); ++i)
        if (!std::strcmp(name, kPieces[i])) return (setPieces() >> i) & 1;
    return false;
}
