/*
 * Makes sprites, starts actions on them and hangs them on a parent, passing null through so that
 * calls can be chained unchecked.
 */
#include "attacks/ShotPictures.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "toolkit/HxSpriteX.h"
#include "toolkit/ResourcesManager.h"

namespace ShotPictures {

HxSpriteX* spx(const char* name, int sequence)
{
    HxSpriteX* sprite = ResourcesManager::getInstance()->getSpriteX(name);
    if (sprite) {
        sprite->m_SequenceIndex = sequence;
        sprite->m_FrameIndex = 0;
    }
    return sprite;
}

engine::Sprite* picture(const char* file) { return engine::Sprite::create(file); }

void spin(engine::Node* node, float seconds, float degrees)
{
    // The repeat has no end of its own; 360 degrees over 2 seconds turns the node half a turn each
    // second.
    if (node) node->runAction(engine::RepeatForever::create(engine::RotateBy::create(seconds, degrees)));
}

void scaleTo(engine::Node* node, float seconds, float scale)
{
    if (node) node->runAction(engine::ScaleTo::create(seconds, scale));
}

void fadeOut(engine::Node* node, float seconds)
{
    if (node) node->runAction(engine::FadeOut::create(seconds));
}

void add(engine::Node* parent, engine::Node* child, int tag)
{
    if (!parent || !child) return;
    // -1 leaves tag and z-order to the one-argument addChild; other values, 0 included, are passed
    // on as the tag.
    if (tag == -1)
        parent->addChild(child);
    else
        parent->addChild(child, 0, tag);
}

}  // namespace ShotPictures
