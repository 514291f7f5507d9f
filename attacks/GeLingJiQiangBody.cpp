#include "attacks/GeLingJiQiangBody.h"

GeLingJiQiangBody* GeLingJiQiangBody::create()
{
    auto* body = new GeLingJiQiangBody();
    body->init();
    body->autorelease();
    // the pictures and the firing come with the firing bodies
    return body;
}

void GeLingJiQiangBody::onEnter() { GameObj::onEnter(); }
