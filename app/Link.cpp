/*
 * Lets the scripts start a round, revive the hero and control the sound through one object. Little
 * is kept here: sound calls go to AudioManager, a revival acts on the hero and monsters held by
 * GameObjManager, and a new round is a fresh MyGame scene given to the director.
 */
#include "app/Link.h"

#include "app/GlobalObj.h"
#include "app/MissionProgress.h"
#include "app/MissionSets.h"
#include "engine/core/Director.h"
#include "enemies/Monster.h"
#include "player/Actor.h"
#include "scene/MyGame.h"
#include "script/LuaEx.h"
#include "toolkit/AudioManager.h"
#include "world/ActorMode.h"
#include "world/GameObjManager.h"
#include "world/ObjectState.h"

Link* Link::s_Instance = new Link();  // made while the library loads, kept for the process

Link* Link::getInstance() { return s_Instance; }

Link* Link::create() { return new Link(); }

bool Link::getState()
{
    engine::Director::getInstance()->resume();
    return m_State;
}

void Link::setState(bool state)
{
    (void)state;
    // From here on AppDelegate treats the hero as up again, so a switch to the background asks for
    // the pause dialog.
    GlobalObj::getInstance()->m_ActorDead = false;
    GameObjManager* world = GameObjManager::getInstance();
    // There may be no hero; the monsters still die and the revive missions are still credited.
    if (Actor* hero = world->getActor()) hero->setMode(ActorMode::Revived);
    // Every monster on the field dies.
    engine::ObjectArray* monsters = world->getMonsters();
    // Runs from the last index down, so a monster that leaves the array as it dies does not shift
    // those still to be visited. Three monsters are taken as 2, 1, 0, and an empty array ends the
    // loop at once without the unsigned index being used.
    for (size_t i = monsters->count(); i-- > 0;)
        if (auto* monster = static_cast<Monster*>(monsters->objectAt(i))) monster->setState(ObjectState::State_Dead);
    MissionProgress::creditNow(MissionSets::kRevive);
}

void Link::setSound(bool on) { AudioManager::getInstance()->setIsAudioOpen(on); }

bool Link::getSound() { return AudioManager::getInstance()->getIsAudioOpen(); }

void Link::boFangYinYue(int which)
{
    if (which == 1)
        AudioManager::getInstance()->playEffectMusic("musice/youxikaishi.mp3");
    else if (which == 2)
        AudioManager::getInstance()->playBgMusicLoop("musice/youxifengmian.mp3");
}

void Link::myAddNode()
{
    setState(true);
    m_Value = 100;
}

void Link::myAddLayer() {}

void Link::myAddScene() { engine::Director::getInstance()->replaceScene(MyGame::create()); }
