#include "tutorial/TeachHint.h"

#include "engine/actions/MoveTo.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"

namespace {

// How far above the window a hint goes when it flies off.
const float kOffScreenRise = 800.f;

}  // namespace

namespace TeachHint {

engine::Size winSize() { return engine::Director::getInstance()->getWinSize(); }

engine::Node* add(engine::Node* parent, const char* picture, const engine::Vec2& at, int z, int tag)
{
    if (!parent) return nullptr;
    // The engine's loaders would each log a missing file; one line is
    // enough for a hint the tutorial can do without.
    const engine::FileUtils& files = *engine::FileUtils::getInstance();
    engine::Node* hint = nullptr;
    if (files.isFileExist(files.fullPathForFilename(picture)))
        hint = engine::Sprite::create(picture);
    else
        engine::log("tutorial", "no hint picture \"%s\", the tutorial goes on without it", picture);
    if (!hint) hint = engine::Node::create();
    hint->setPosition(at);
    if (tag == engine::Node::kInvalidTag)
        parent->addChild(hint, z);
    else
        parent->addChild(hint, z, tag);
    return hint;
}

engine::Vec2 offScreen()
{
    const engine::Size win = winSize();
    return engine::Vec2(win.width / 2.f, win.height + kOffScreenRise);
}

engine::FiniteTimeAction* flyOff(float seconds) { return engine::MoveTo::create(seconds, offScreen()); }

}  // namespace TeachHint
