/*
 * Builds the field on which shots are tested and gives the tests their tools. SetUp() loads the
 * animations, runs a scene with one layer, binds that layer to the world manager and then creates
 * the hero, in this order. The helpers create monsters and shots through the same manager, so
 * these land on the bound layer.
 */
#include "attacks/ShotFixture.h"

#include <string>

#include "attacks/Shot.h"
#include "enemies/Monster.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "player/Actor.h"
#include "toolkit/ResourcesManager.h"
#include "world/GameObjManager.h"
#include "world/MoveAI.h"

namespace testsupport {

namespace {

const char* const kEffects[] = {
    "affect_BBgun",          "affect_hedanjiqiang",    "affect_diyutanke",       "affect_gelinjiqiang",
    "affect_nianhuazhi",     "affect_xiaolongfuti",    "affect_qianniao",        "affect_paishandaohai",
    "affect_jinzhongzhao",   "affect_kuangshentieqiu", "affect_dagoubangfa",     "affect_anranxiaohunxie",
    "affect_liumaishenjian", "affect_cibaoshoulijian", "affect_xixingdafa",      "affect_qiankundanuoyi",
    "affect_changeyuetu",    "affect_dingshendafa",    "affect_rulaishenzhang",  "affect_dugujiujian",
    "enemy_attacked_thunder",
};

}  // namespace

void ShotFixture::SetUp()
{
    RoundFixture::SetUp();
    ResourcesManager* resources = ResourcesManager::getInstance();
    // The manager keeps animations between tests, so only missing ones are loaded, such as one
    // that a test released.
    for (const char* name : kEffects)
        if (!resources->isSpxLoaded(name)) resources->loadSpx("affect", name);
    for (const char* name : {"memberG", "shisheng"})
        if (!resources->isSpxLoaded(name)) resources->loadSpx("member", name);
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    layer = engine::Node::create();
    scene->addChild(layer);
    world()->blindLayer(layer);
    actor = world()->createActor();
    actor->setPosition(427.f, 240.f);
    frames(1);
}

Monster* ShotFixture::monster(int kind, float x, float y, int state)
{
    // The idle AI is chosen so that the monster stays where the test puts it.
    Monster* m = world()->createMonster(kind, MoveAI::idleAI);
    m->setPosition(x, y);
    m->setStateDirect(state);
    return m;
}

Shot* ShotFixture::shot(int type, float x, float y)
{
    Shot* s = world()->createShot(type);
    s->setPosition(x, y);
    return s;
}

void ShotFixture::tick(Shot* s, int n)
{
    for (int i = 0; i < n; ++i) {
        frames(1, kDt);
        s->doUpdate(kDt);
    }
}

void ShotFixture::missions(int m1, int m2, int m3, int target, int kind)
{
    std::string code = "renwu_t.RenWu_1 = " + std::to_string(m1) + "; renwu_t.RenWu_2 = " + std::to_string(m2) +
                       "; renwu_t.RenWu_3 = " + std::to_string(m3) + "; RenWuData_t = {}";
    // A repeated id just writes the same row twice.
    for (int id : {m1, m2, m3})
        code += "; RenWuData_t[" + std::to_string(id) + "] = {renwu_Type = 1, num_1 = " + std::to_string(target) +
                ", num_2 = " + std::to_string(kind) + "}";
    script(code);
    // Calls made before this point are dropped, so tests count only their own.
    clearHookCalls();
}

}  // namespace testsupport
