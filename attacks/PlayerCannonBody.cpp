#include "attacks/PlayerCannonBody.h"

PlayerCannonBody* PlayerCannonBody::create()
{
    auto* body = new PlayerCannonBody();
    body->init();
    body->autorelease();
    // the pictures and the firing come with the firing bodies
    return body;
}

void PlayerCannonBody::onEnter() { GameObj::onEnter(); }
