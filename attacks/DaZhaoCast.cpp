/*
 * Begins a special move on a hero in two stages. At once the hero's mode is set and GlobalObj
 * starts the announcement; the attack waits in an action queued on the hero, which calls one of
 * Actor's move methods after kAnnounceSeconds. Each entry point returns on a null hero before it
 * changes anything.
 */
#include "attacks/DaZhaoCast.h"

#include "app/GlobalObj.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "player/Actor.h"
#include "scene/ShakyAction.h"
#include "toolkit/AudioManager.h"
#include "world/ActorMode.h"

namespace {

using Move = void (Actor::*)();

// The wait is an action on the hero itself, so the move depends on the hero's actions still
// running. The hero must not be null here.
void afterAnnouncement(Actor* hero, Move move)
{
    hero->runAction(engine::Sequence::create(
        {engine::DelayTime::create(DaZhaoCast::kAnnounceSeconds), engine::CallFunc::create(hero, move)}));
}

// The palm moves only take the cast mode from Normal: a hero in a timed
// mode keeps it while the move runs.
void castFromNormal(Actor* hero)
{
    if (hero->getMode() == ActorMode::Normal) hero->setMode(ActorMode::SkillCast);
}

bool present(Actor* hero, const char* move)
{
    if (!hero) engine::log("attacks", "%s without a hero", move);
    return hero != nullptr;
}

}  // namespace

namespace DaZhaoCast {

void DuGuJiuJian(Actor* hero)
{
    if (!present(hero, "DuGuJiuJian")) return;
    hero->removeMode();
    hero->setMode(ActorMode::SkillCast);
    GlobalObj::getInstance()->UI_DaZhaoDongHua_DuGuJiuJIan();
    afterAnnouncement(hero, &Actor::DuGuJiuJie_JiNeng);
    // This move shakes now because DuGuJiuJie_JiNeng only creates the shot; the two palm moves
    // shake in their own JiNeng methods.
    ShakyAction::shakeCurLayer();
}

void PaiShanDaoHai(Actor* hero)
{
    if (!present(hero, "PaiShanDaoHai")) return;
    castFromNormal(hero);
    AudioManager::getInstance()->playEffectMusic("musice/paishandaohai.mp3");
    GlobalObj::getInstance()->UI_DaZhaoDongHua_PaiShanDaoHai();
    afterAnnouncement(hero, &Actor::PaiSanDaoHai_JiNeng);
}

void RuLaiShenZhang(Actor* hero)
{
    if (!present(hero, "RuLaiShenZhang")) return;
    castFromNormal(hero);
    AudioManager::getInstance()->playEffectMusic("musice/rulaishenzhang.mp3");
    GlobalObj::getInstance()->UI_DaZhaoDongHua_RuLaiShengZhang();
    afterAnnouncement(hero, &Actor::RuLaiShenZhang_JiNeng);
}

}  // namespace DaZhaoCast
