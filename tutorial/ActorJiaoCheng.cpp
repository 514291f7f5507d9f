// The hero's tutorial call-backs: run at the end of a step's "well done"
// hint, each moves the tutorial one step on; the latch lets the hero's
// practice mode set the new step up on its next frame.
#include "app/GlobalObj.h"
#include "player/Actor.h"
#include "tutorial/JiaoCheng.h"

void Actor::JiaoCheng1() { GlobalObj::getInstance()->m_JiaoChengStep = JiaoCheng::RamGhost; }

void Actor::JiaoCheng2()
{
    GlobalObj::getInstance()->m_JiaoChengStep = JiaoCheng::PowerUps;
    m_PracticeStepPending = true;
}

void Actor::JiaoCheng3()
{
    GlobalObj::getInstance()->m_JiaoChengStep = JiaoCheng::HandOver;
    m_PracticeStepPending = true;
}
