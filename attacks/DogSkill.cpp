#include "attacks/DogSkill.h"

#include <cmath>

#include "app/GlobalObj.h"
#include "app/MissionProgress.h"
#include "app/MissionSets.h"
#include "attacks/ShotPictures.h"
#include "attacks/MonsterPositions.h"
#include "enemies/Monster.h"
#include "player/Actor.h"
#include "script/LuaEx.h"
#include "toolkit/HxSpriteX.h"
#include "world/GameObjManager.h"
#include "world/RandomDraw.h"

namespace {

const float kBodyRadius = 24.f;
const float kFramesPerSecond = 10.f;
// Off the left edge until the staff starts.
const float kWaitingX = -100.f;
// The staff acts once its start delay has fallen to this.
const float kStartThreshold = 0.1f;
const float kDegreesPerSecond = 50.f;
// The picture's rotation is this minus the orbit angle.
const float kPictureTurn = 100.f;

// A staff touch credits its missions whose target kind ("num_2") is the
// touched monster's kind.
void creditMissions(const Monster* monster)
{
    for (int k = 0; k < MissionProgress::kSlots; ++k) {
        const int id = MissionProgress::activeMission(k);
        if (monster->m_Kind == LuaEx::getInt("RenWuData_t", id, "num_2") &&
            MissionProgress::contains(MissionSets::kStaffTouch, id))
            GlobalObj::getInstance()->setRenWuJingDu(id);
    }
}

}  // namespace

DogSkill::DogSkill() : angel(static_cast<float>(RandomDraw::modulo(360))) {}

DogSkill::~DogSkill() = default;

DogSkill* DogSkill::create()
{
    auto* staff = new DogSkill();
    staff->init();
    staff->autorelease();
    staff->setBodyRadius(kBodyRadius);
    staff->m_Picture = ShotPictures::spx("affect_baodongjiaya", 0);
    if (HxSpriteX* picture = staff->m_Picture.get()) picture->setFrameFrequency(kFramesPerSecond);
    return staff;
}

void DogSkill::onEnter()
{
    GameObj::onEnter();
    setPositionX(kWaitingX);
    // A staff that enters again keeps its picture where it is.
    if (m_Picture && !m_Picture->getParent()) addChild(m_Picture.get(), 0);
}

void DogSkill::doUpdate(float dt)
{
    m_StartDelay -= dt;
    if (m_StartDelay > kStartThreshold) return;

    if (angel < 0.f) angel = 360.f;
    angel -= kDegreesPerSecond * dt;

    Actor* hero = GameObjManager::getInstance()->getActor();
    if (!hero) return;
    const float a = angel * kDegToRad;
    setPosition(hero->getPositionX() + R * cosf(a), hero->getPositionY() + R * sinf(a));
    if (m_Picture) m_Picture->setRotation(kPictureTurn - angel);

    hitMonsters();
}

void DogSkill::hitMonsters()
{
    engine::ObjectArray* monsters = GameObjManager::getInstance()->getMonsters();
    MonsterPositions& positions = *MonsterPositions::getInstance();
    positions.begin();
    engine::Vec2 self = convertToWorldSpace(engine::Vec2(0.f, 0.f));
    // By index, and reading the count each time: a credit's script call
    // may change the list.
    for (size_t i = 0; i < monsters->count(); ++i) {
        auto* monster = static_cast<Monster*>(monsters->objectAt(i));
        if (!monster) break;
        const MonsterPositions::Entry& seen = positions.at(i, monster);
        if (!ObjectState::isHittable(seen.state) ||
            !MonsterPositions::touches(seen.world, seen.radius, self, getBodyRadius()) || !monster->isAlife())
            continue;
        // Keep the monster while its new state and the scripts run.
        engine::RefPtr<Monster> hold(monster);
        monster->takeHit();
        creditMissions(monster);
        self = convertToWorldSpace(engine::Vec2(0.f, 0.f));
    }
    positions.end();
}
