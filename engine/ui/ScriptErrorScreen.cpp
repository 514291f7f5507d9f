/*
 * Turns a script error string into nodes: either a whole new scene, or a strip along the top of
 * the running one. Both paths split the string with parseScriptError and size themselves from the
 * Director's window size. The scene is laid out from the top down with a running y, while the hint
 * sits at a fixed height above the bottom edge. The strip carries its own timer and is found again
 * by its tag, so nothing is remembered here between calls.
 */
#include "engine/ui/ScriptErrorScreen.h"

#include <algorithm>
#include <sstream>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/render/LabelTTF.h"
#include "engine/render/SolidRect.h"
#include "engine/scene/Scene.h"
#include "engine/script/ScriptErrors.h"

namespace engine {

namespace {

const char* const kFont = "DejaVu Sans";
const char* const kMonoFont = "DejaVu Sans Mono";
const float kBannerSeconds = 6.f;
const size_t kTracebackLines = 12;

// The anchor is the top left corner, so y is the top edge and wrapped text grows downwards from
// it. Returns null, with nothing added to the parent, when the label cannot be made.
LabelTTF* textAt(Node* parent, const std::string& text, const char* font, float size, float x, float y, float width,
                 const Color3B& color)
{
    LabelTTF* label = LabelTTF::create(text, font, size, Size(width, 0), TextHAlignment::Left);
    if (!label) return nullptr;
    label->setAnchorPoint(Vec2(0, 1));
    label->setPosition(x, y);
    label->setColor(color);
    parent->addChild(label);
    return label;
}

// The traceback's first lines, with its tabs as spaces.
std::string shortTraceback(const std::string& traceback)
{
    std::istringstream in(traceback);
    std::string line, out;
    size_t n = 0;
    while (std::getline(in, line)) {
        std::replace(line.begin(), line.end(), '\t', ' ');
        // The count is tested before it is raised: 12 lines are copied and a thirteenth becomes
        // the dots, so a traceback of exactly 12 lines ends without them.
        if (n++ == kTracebackLines) {
            out += "...\n";
            break;
        }
        out += line + "\n";
    }
    return out;
}

}  // namespace

Scene* ScriptErrorScreen::create(const std::string& error, const std::string& hint)
{
    Scene* scene = Scene::create();
    const Size win = Director::getInstance()->getWinSize();
    scene->addChild(SolidRect::create(win, Color4F(0.1f, 0.12f, 0.2f, 1.f)));
    const ScriptErrorPlace place = parseScriptError(error);
    const float left = 24.f;
    const float width = win.width - 2 * left;
    float y = win.height - 18.f;
    textAt(scene, "Script error", kFont, 26, left, y, width, Color3B(255, 110, 90));
    y -= 40.f;
    // The message may wrap, so the next block starts 8 below its measured height.
    if (LabelTTF* message = textAt(scene, place.message, kFont, 17, left, y, width, Color3B(255, 255, 255)))
        y -= message->getContentSize().height + 8.f;
    if (!place.file.empty()) {
        textAt(scene, "in " + place.file + ", line " + std::to_string(place.line), kFont, 15, left, y, width,
               Color3B(255, 214, 92));
        y -= 28.f;
    }
    if (!place.traceback.empty())
        textAt(scene, "stack traceback:\n" + shortTraceback(place.traceback), kMonoFont, 11, left, y, width,
               Color3B(190, 200, 220));
    LabelTTF* tip = textAt(scene, hint, kFont, 16, left, 34.f, width, Color3B(140, 230, 120));
    // Replaces the top left anchor set by textAt, so 34 is the middle of the hint.
    if (tip) tip->setAnchorPoint(Vec2(0, 0.5f));
    return scene;
}

void ScriptErrorScreen::showBanner(const std::string& error)
{
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    // Has to run before the new banner is added, since both carry the same tag.
    scene->removeChildByTag(kBannerTag, true);
    const Size win = Director::getInstance()->getWinSize();
    const ScriptErrorPlace place = parseScriptError(error);
    std::string text = "Script error: " +
                       (place.file.empty() ? "" : place.file + ":" + std::to_string(place.line) + ": ") + place.message;
    // 160 bytes pass unchanged; 161 are cut to 157 plus three dots, which makes 160 again.
    if (text.size() > 160) text = text.substr(0, 157) + "...";
    const float height = 26.f;
    Node* banner = SolidRect::create(Size(win.width, height), Color4F(0.45f, 0.05f, 0.05f, 0.85f));
    banner->setPosition(0, win.height - height);
    LabelTTF* label = LabelTTF::create(text, kFont, 13, Size(win.width - 16, 0), TextHAlignment::Left);
    if (label) {
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setPosition(8, height / 2);
        banner->addChild(label);
    }
    // The callback takes the node as its argument, so the lambda captures no banner pointer.
    banner->runAction(Sequence::create(
        {DelayTime::create(kBannerSeconds), CallFunc::create([](Node* node) { node->removeFromParent(); })}));
    scene->addChild(banner, 1 << 30, kBannerTag);
}

}  // namespace engine
