/*
 * Wraps the node setters so that a watched object's changes reach the shared contact epoch. Each
 * override applies the change first and counts it after, even if the value is the same. State
 * changes go through setStateDirect, which setState calls only for a new state.
 */
#include "world/SuperObj.h"

unsigned long SuperObj::s_ContactEpoch = 0;

void SuperObj::doSetState(int) {}

void SuperObj::setPosition(const engine::Vec2& p)
{
    engine::Node::setPosition(p);
    contactChanged();
}

void SuperObj::setAnchorPoint(const engine::Vec2& p)
{
    engine::Node::setAnchorPoint(p);
    contactChanged();
}

void SuperObj::setContentSize(const engine::Size& s)
{
    engine::Node::setContentSize(s);
    contactChanged();
}

void SuperObj::setScale(float s)
{
    engine::Node::setScale(s);
    contactChanged();
}

void SuperObj::setScaleX(float s)
{
    engine::Node::setScaleX(s);
    contactChanged();
}

void SuperObj::setScaleY(float s)
{
    engine::Node::setScaleY(s);
    contactChanged();
}

void SuperObj::setRotation(float degrees)
{
    engine::Node::setRotation(degrees);
    contactChanged();
}

void SuperObj::setState(int s)
{
    if (s == m_State) return;
    setStateDirect(s);
}

void SuperObj::setStateDirect(int s)
{
    // Stored before doSetState, so the entry action sees the new state and may switch again
    // without being overwritten.
    m_State = s;
    contactChanged();
    doSetState(s);
}

void SuperObj::moveX(float dx) { setPositionX(getPositionX() + dx); }

void SuperObj::moveY(float dy) { setPositionY(getPositionY() + dy); }

void SuperObj::moveXY(float dx, float dy)
{
    moveX(dx);
    moveY(dy);
}
