#include "tutorial/JiaoCheng.h"

#include "app/GlobalObj.h"
#include "app/Link.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "player/Actor.h"
#include "scene/MyGame.h"
#include "tutorial/TeachHint.h"
#include "world/ChildTag.h"
#include "world/GameObjManager.h"
#include "world/MoneyCreater.h"
#include "world/ZOrder.h"

namespace {

const char* const kWellDone = "jiaoxue/clew_06.png";
// How fast a step's own hint leaves, and the "well done" hint's flight.
const float kStepHintFlight = 0.5f;
const float kWellDoneFlight = 3.f;
// How long the "well done" hint stays after each step.
const float kCoinsWait = 2.f;
const float kGhostWait = 1.f;
const float kPropsWait = 2.f;
// Two of the free-play hints wait this far above the window.
const float kHintWaitAbove = 150.f;

engine::Node* field() { return GameObjManager::getInstance()->getCurLayer(); }

// Sends the step's hint (by tag on the play field) off the window.
void dismiss(int tag)
{
    engine::Node* layer = field();
    engine::Node* hint = layer ? layer->getChildByTag(tag) : nullptr;
    if (hint) hint->runAction(TeachHint::flyOff(kStepHintFlight));
}

// The "well done" hint at the top centre: waits, flies off, then moves the
// tutorial on through the hero's call-back.
void wellDone(Actor* hero, float wait, void (Actor::*next)())
{
    engine::Node* layer = field();
    if (!layer || !hero) {
        engine::log("tutorial", "no play field or hero, the tutorial cannot move on");
        return;
    }
    const engine::Size win = TeachHint::winSize();
    engine::Node* hint =
        TeachHint::add(layer, kWellDone, engine::Vec2(win.width / 2.f, win.height - TeachHint::kBelowTop), ZOrder::PracticeHint);
    hint->runAction(engine::Sequence::create({engine::DelayTime::create(wait), TeachHint::flyOff(kWellDoneFlight),
                                              engine::CallFunc::create(hero, next)}));
}

}  // namespace

int JiaoCheng::getStep() { return GlobalObj::getInstance()->m_JiaoChengStep; }

void JiaoCheng::coinsCollected(Actor* hero)
{
    dismiss(ChildTag::PracticeHintA);
    wellDone(hero, kCoinsWait, &Actor::JiaoCheng1);
}

void JiaoCheng::ghostRammed(Actor* hero)
{
    dismiss(ChildTag::PracticeHintB);
    wellDone(hero, kGhostWait, &Actor::JiaoCheng2);
}

void JiaoCheng::propsTaken(Actor* hero) { wellDone(hero, kPropsWait, &Actor::JiaoCheng3); }

void JiaoCheng::beginFreePlay()
{
    if (MyGame* game = MyGame::getInstance()) game->setMode(MyGameMode_Normal);
    GlobalObj::getInstance()->m_JiaoChengStep = FreePlay;
    // Coins as in a normal round, from a spawner of its own: not none (a
    // fresh process) nor whatever the last normal round left behind.
    GameObjManager::getInstance()->setMoneyCreater(MoneyCreater::create());

    engine::Node* layer = field();
    if (!layer) return;
    const engine::Size win = TeachHint::winSize();
    const float x = win.width / 2.f + TeachHint::kRightOfCentre;
    const engine::Vec2 down(win.width / 2.f, win.height - TeachHint::kBelowTop);

    // "Free play": shown at once, gone after 4 s.
    engine::Node* freePlay = TeachHint::add(layer, "jiaoxue/clew_04.png", engine::Vec2(x, win.height - TeachHint::kBelowTop),
                                            ZOrder::PracticeHint);
    freePlay->runAction(engine::Sequence::create(engine::DelayTime::create(4.f), TeachHint::flyOff(3.f)));

    // "Dash": slides down at 10 s, stays 4 s.
    engine::Node* dash =
        TeachHint::add(layer, "jiaoxue/clew_05.png", engine::Vec2(x, win.height + kHintWaitAbove), ZOrder::PracticeHint);
    dash->runAction(engine::Sequence::create({engine::DelayTime::create(10.f), engine::MoveTo::create(1.f, down),
                                              engine::DelayTime::create(4.f), TeachHint::flyOff(3.f)}));

    // "Well done": slides down at 20 s and stays 7 s.
    engine::Node* done = TeachHint::add(layer, kWellDone, engine::Vec2(x, win.height + kHintWaitAbove), ZOrder::PracticeHint);
    done->runAction(engine::Sequence::create({engine::DelayTime::create(20.f), engine::MoveTo::create(1.f, down),
                                              engine::DelayTime::create(4.f), engine::MoveTo::create(3.f, down),
                                              TeachHint::flyOff(3.f)}));
}

bool JiaoCheng::endOfPlay()
{
    GlobalObj* global = GlobalObj::getInstance();
    if (global->m_JiaoChengStep != FreePlay) return false;
    global->m_JiaoChengStep = Finished;
    global->UI_TongJi();
    global->m_InJiaoCheng = false;
    Link::getInstance()->setGameMode(1);
    return true;
}
