/*
 * Sets a prop up on entering the scene, then drives it every frame. onEnter draws its speed and
 * calls randomMove for a first heading. doUpdate spins and moves it, calling randomMove again when
 * the turn clock runs past its limit.
 */
#include "world/Prop.h"

#include "engine/actions/ScaleTo.h"
#include "player/Actor.h"
#include "toolkit/HxSpriteX.h"
#include "toolkit/ResourcesManager.h"
#include "world/ActorMode.h"
#include "world/GameObjManager.h"
#include "world/RandomDraw.h"

Prop* Prop::create(int propId)
{
    auto* prop = new Prop(propId);
    prop->init();
    prop->autorelease();
    return prop;
}

void Prop::onEnter()
{
    GameObj::onEnter();
    if (HxSpriteX* icon = ResourcesManager::getInstance()->getSpriteX("skill_Icon")) {
        icon->m_SequenceIndex = PropId;
        icon->m_FrameIndex = 0;
        setSpx(icon, 0);
    }
    setSpeeed(kMinSpeed + kMinSpeed * RandomDraw::uniform());
    randomMove();
    setScale(0.f);
    runAction(engine::ScaleTo::create(kPopInSeconds, 1.f));
    setBodyRadius(kBodyRadius);
}

void Prop::randomMove()
{
    setMoveAngle(360.f * RandomDraw::uniform());
    m_TurnAfter = kMaxTurnAfter * RandomDraw::uniform();
    m_TurnClock = 0.f;
}

void Prop::doUpdate(float dt)
{
    float rotation = getRotation() + kSpinPerSecond * dt;
    // One subtraction is enough for steps up to a second: 350 plus 36 gives 386, stored as 26.
    if (rotation > 360.f) rotation -= 360.f;
    setRotation(rotation);

    // Props stand still (still spinning) while the hero dies.
    Actor* hero = GameObjManager::getInstance()->getActor();
    if (hero && hero->getMode() == ActorMode::Dying) return;

    moveByAngle(dt);
    m_TurnClock += dt;
    if (m_TurnAfter < m_TurnClock) randomMove();
    // Runs after any redraw, so a fresh heading is reflected too: 30 becomes -30 at top or bottom,
    // 150 at a side.
    switch (boundaryLimit()) {
    case Boundary_Top:
    case Boundary_Bottom: setMoveAngle(-getMoveAngle()); break;
    case Boundary_Left:
    case Boundary_Right: setMoveAngle(180.f - getMoveAngle()); break;
    default: break;
    }
}
