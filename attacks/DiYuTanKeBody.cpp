#include "attacks/DiYuTanKeBody.h"

DiYuTanKeBody* DiYuTanKeBody::create()
{
    auto* body = new DiYuTanKeBody();
    body->init();
    body->autorelease();
    // the pictures and the firing come with the firing bodies
    return body;
}

void DiYuTanKeBody::onEnter() { GameObj::onEnter(); }
