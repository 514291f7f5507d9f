#include "world/SuperObj.h"

void SuperObj::doSetState(int) {}

void SuperObj::setState(int s)
{
    if (s == m_State) return;
    setStateDirect(s);
}

void SuperObj::setStateDirect(int s)
{
    m_State = s;
    doSetState(s);
}

void SuperObj::moveX(float dx) { setPositionX(getPositionX() + dx); }

void SuperObj::moveY(float dy) { setPositionY(getPositionY() + dy); }

void SuperObj::moveXY(float dx, float dy)
{
    moveX(dx);
    moveY(dy);
}
