/*
 * Gives scripts a read-only view of the hero and one debug entry that feeds her a prop. The
 * readers look the hero up afresh through GameObjManager on each call, so no pointer is kept
 * between rounds, and without a hero they fall back to a neutral value.
 */
#include "player/HeroScript.h"

#include "app/GlobalObj.h"
#include "attacks/DiYuTanKeBody.h"
#include "attacks/GeLingJiQiangBody.h"
#include "attacks/PlayerCannonBody.h"
#include "attacks/PlayerSimpleBody.h"
#include "engine/base/Log.h"
#include "player/Actor.h"
#include "toolkit/HxSpriteX.h"
#include "world/GameObjManager.h"

namespace {

Actor* hero() { return GameObjManager::getInstance()->getActor(); }

}  // namespace

namespace Hero {

int getMode() { return hero() ? hero()->getMode() : ActorMode::None; }

float getModeTimer() { return hero() ? hero()->getModeTimer() : 0.f; }

const char* getBody()
{
    Actor* h = hero();
    engine::Node* body = h ? h->getCurBody() : nullptr;
    if (!body) return "none";
    // A body implies a hero, so h needs no further check. Identity is tested before type, and what
    // matches neither counts as an effect.
    if (body == h->getSimpleBody()) return "simple";
    if (body == h->getCannonBody()) return "cannon";
    if (body == h->getDeathBody()) return "death";
    if (dynamic_cast<DiYuTanKeBody*>(body)) return "tank";
    if (dynamic_cast<GeLingJiQiangBody*>(body)) return "gatling";
    return "effect";
}

float getTiltLimit() { return hero() ? hero()->getTiltLimit() : Actor::kTiltLimit; }

}  // namespace Hero

bool debug_giveProp(int propId)
{
    Actor* h = hero();
    if (!h || h->getParent() == nullptr) {
        engine::log("hero", "debug_giveProp(%d): no hero on the field", propId);
        return false;
    }
    if (h->getMode() == ActorMode::Dying || GlobalObj::getInstance()->m_ActorDead) {
        engine::log("hero", "debug_giveProp(%d): the hero is down", propId);
        return false;
    }
    // Integer division: ids 3, 4 and 5 all log group 1.
    engine::log("hero", "debug_giveProp(%d): group %d", propId, propId / 3);
    h->eatProp(propId);
    return true;
}
