/*
 * Adds at most one prop per update while the field is below its cap. The owned-skill count from
 * the scripts bounds a random list index, and the entry there becomes the prop id. randomPoint
 * then picks its place.
 */
#include "world/PropCreater.h"

#include "engine/base/Log.h"
#include "script/LuaEx.h"
#include "world/GameObjManager.h"
#include "world/Prop.h"
#include "world/RandomDraw.h"
#include "world/SpawnPoint.h"

PropCreater* PropCreater::create()
{
    auto* creater = new PropCreater();
    creater->autorelease();
    return creater;
}

void PropCreater::update(float)
{
    GameObjManager* world = GameObjManager::getInstance();
    if (static_cast<int>(world->getProps()->count()) >= world->getDaoJuShu()) return;

    const int owned = LuaEx::getInt("JiNeng_Num_t", "jinengNum");
    if (owned <= 0) {
        if (!m_NoSkillsLogged) engine::log("world", "no owned skills (jinengNum %d), no props", owned);
        m_NoSkillsLogged = true;
        return;
    }
    // Script keys start at 1: with 5 owned skills, a draw of 0 to 4 reads keys 1 to 5.
    const int id = LuaEx::getInt("JiNeng_YiGouMai_t", 1 + RandomDraw::modulo(owned));
    Prop* prop = world->createProp(id);
    if (!prop) return;
    engine::Vec2 p;
    randomPoint(p);
    prop->setPosition(p);
}

void PropCreater::randomPoint(engine::Vec2& point)
{
    engine::Rect box;
    GameObjManager::getInstance()->getWorldBox(box);
    point = SpawnPoint::awayFromHero([&box] {
        // Separate statements fix the draw order, x before y, so a seeded round repeats.
        const float x = box.origin.x + RandomDraw::uniform() * box.size.width;
        const float y = box.origin.y + RandomDraw::uniform() * box.size.height;
        return engine::Vec2(x, y);
    });
}
