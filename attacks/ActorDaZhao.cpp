// The hero's side of the special moves: the operations its call-back
// actions run once the announcement is over. The shots come from the
// world manager's factory; the sword show and the palm prints are laid by
// their builders and call-backs (DaZhao.cpp).
#include "player/Actor.h"

#include <algorithm>

#include "attacks/Shot.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "scene/ShakyAction.h"
#include "world/GameObjManager.h"
#include "world/ShotType.h"

namespace {

const int kBlasts = 11;
const float kBlastGapSeconds = 0.05f;

// Where each PaiShanDaoHai blast lands, one row per m_BlastIndex: x is
// xNum/xDen of the window width, y yNum/yDen of its height plus yOffset.
struct BlastPlace {
    int xNum, xDen;
    int yNum, yDen;
    float yOffset;
};
const BlastPlace kBlastPlaces[kBlasts] = {
    {1, 6, 5, 6, -50}, {5, 6, 5, 6, -50}, {5, 6, 1, 6, 50}, {1, 2, 5, 6, -50},
    {1, 2, 1, 6, 50},  {1, 6, 1, 6, 50},  {1, 3, 1, 2, 50}, {2, 3, 1, 2, 50},
    {1, 3, 1, 6, 50},  {2, 3, 5, 6, -50}, {2, 3, 1, 3, -50},
};

}  // namespace

void Actor::DuGuJiuJie_JiNeng() { GameObjManager::getInstance()->createShot(ShotType::DuGuJiuJian); }

void Actor::PaiSanDaoHai_JiNeng()
{
    runAction(engine::Repeat::create(
        engine::Sequence::create({engine::DelayTime::create(kBlastGapSeconds),
                                  engine::CallFunc::create(this, &Actor::PaiSanDaoHai_Shot)}),
        kBlasts));
    ShakyAction::shakeCurLayer();
}

void Actor::PaiSanDaoHai_Shot()
{
    GameObjManager* world = GameObjManager::getInstance();
    Shot* blast = world->createShot(ShotType::PaiSHanDaoHai);
    // The series walks on even without a field, so the next use starts
    // where this one would have.
    const int index = std::max(world->m_BlastIndex, 0);
    world->m_BlastIndex = index >= kBlasts - 1 ? 0 : index + 1;
    if (!blast) return;
    const BlastPlace& at = kBlastPlaces[std::min(index, kBlasts - 1)];
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    blast->setPosition(win.width * at.xNum / at.xDen, win.height * at.yNum / at.yDen + at.yOffset);
}

void Actor::RuLaiShenZhang_JiNeng()
{
    GameObjManager::getInstance()->createShot(ShotType::RuLaiShenZhang);
    ShakyAction::shakeCurLayer();
}
