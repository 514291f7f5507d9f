/*
 * Runs Lua snippets against the engine's bindings and checks what they leave behind, through Lua
 * globals, through the C++ objects they touched and through the log. A test runs one chunk that
 * acts, steps frames where the engine needs time to pass, then runs a second chunk that copies
 * results into globals for the C++ side to compare. Lua locals end with their chunk, so whatever a
 * later chunk needs is a global or is looked up again. Failing scripts go straight to the stack's
 * executeString and must return 0 and log an error. Counts of log lines hold only if logLines is
 * cleared at the right moment before them.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Image.h"
#include "engine/render/LabelTTF.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "support/LuaTestSupport.h"
#include "support/RecordedAudio.h"

using namespace engine;

namespace {

// Adds image files to the Lua fixture, for the tests that need a real texture of a known size.
class LuaBindingsTest : public testsupport::LuaFixture {
protected:
    // Writes a PNG in which every byte is 200, alpha included, and returns its full path. The name
    // carries the process id, so test processes running side by side do not share files. It also
    // carries the size, so a second call with the same size in one process overwrites the first
    // file.
    std::string picture(int width, int height)
    {
        std::string path = testing::TempDir() + "lua_bindings_" + std::to_string(getpid()) + "_" +
                           std::to_string(width) + "x" + std::to_string(height) + ".png";
        // Four bytes per pixel: 26 x 37 needs 3848 bytes.
        std::vector<unsigned char> rgba(static_cast<size_t>(width * height * 4), 200);
        // An ASSERT macro returns without a value and would not compile in a function that returns
        // a string, so a failure here is recorded and the path is still returned.
        EXPECT_TRUE(Image::savePixelsToPNG(path, rgba.data(), width, height));
        return path;
    }
};

// Width and height differ, and so do z order and tag, so a getter or argument that mixes two of
// them up gives a wrong number instead of passing by luck.
TEST_F(LuaBindingsTest, LuaBuildsASceneWithASpriteAndReadsItBack)
{
    std::string png = picture(26, 37);
    run("local scene = engine.Scene:create()\n"
        "local sprite = engine.Sprite:create('" + png + "')\n"
        "sprite:setPosition(120, 45)\n"
        "sprite:setFlipX(true)\n"
        "scene:addChild(sprite, 2, 5)\n"
        "engine.Director:getInstance():runWithScene(scene)");
    // A frame passes before the second chunk asks the director for its running scene.
    frames(1);
    run("local found = engine.Director:getInstance():getRunningScene():getChildByTag(5)\n"
        "kind = tolua.type(found)\n"
        "x = found:getPosition().x; y = found:getPositionY()\n"
        "width = found:getContentSize().width\n"
        "flipped = tostring(found:isFlipX())\n"
        "z = found:getZOrder()\n"
        "size = engine.Director:getInstance():getWinSize()\n"
        "win = size.width .. 'x' .. size.height");
    EXPECT_EQ("engine::Sprite", text("kind"));
    EXPECT_EQ(120, number("x"));
    EXPECT_EQ(45, number("y"));
    EXPECT_EQ(26, number("width"));
    EXPECT_EQ("true", text("flipped"));
    EXPECT_EQ(2, number("z"));
    EXPECT_EQ("854x480", text("win"));

    // The same child is fetched from C++ to show that Lua changed the engine's object and not a
    // copy on its own side. The cast also proves the class, and a failed cast must stop the test
    // before the pointer is used.
    auto* sprite = dynamic_cast<Sprite*>(Director::getInstance()->getRunningScene()->getChildByTag(5));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(Vec2(120, 45), sprite->getPosition());
}

// Runs four nodes at once, one per way of composing actions. Sequence is given both plain
// arguments and a single table, so both calling forms are covered.
TEST_F(LuaBindingsTest, ActionsRunFromLua)
{
    Director::getInstance()->runWithScene(Scene::create());
    frames(1);
    // The nodes are globals because the chunks after the frames read them again. The callback
    // takes the node as its argument and stores the position at that moment, which shows that it
    // ran after the move had ended and not before.
    run("local scene = engine.Director:getInstance():getRunningScene()\n"
        "mover = engine.Node:create(); scene:addChild(mover)\n"
        "mover:runAction(engine.Sequence:create(engine.MoveTo:create(0.5, engine.Vec2(100, 50)),\n"
        "  engine.CallFunc:create(function(node) arrivedAt = node:getPositionX() end)))\n"
        "fader = engine.Node:create(); scene:addChild(fader)\n"
        "fader:runAction(engine.Sequence:create({engine.DelayTime:create(0.25), engine.FadeOut:create(0.25),\n"
        "  engine.FadeIn:create(0.25)}))\n"
        "pulse = engine.Node:create(); scene:addChild(pulse)\n"
        "pulse:runAction(engine.RepeatForever:create(engine.Sequence:create(engine.ScaleTo:create(0.1, 2),\n"
        "  engine.ScaleTo:create(0.1, 1))))\n"
        "walker = engine.Node:create(); scene:addChild(walker)\n"
        "walker:runAction(engine.Spawn:create(engine.MoveBy:create(0.5, engine.Vec2(10, 0)), engine.RotateBy:create(0.5, 90)))");
    // Thirty default frames make half a second. That ends the 0.5 move and spin, and takes the
    // fader through its delay (0.25) and fade out (0.25) but not into the fade in, hence opacity 0
    // below.
    frames(30);
    EXPECT_EQ(100, number("arrivedAt"));
    run("opacity = fader:getOpacity(); walked = walker:getPositionX() .. ' ' .. walker:getRotation()");
    EXPECT_EQ(0, number("opacity"));
    EXPECT_EQ("10 90", text("walked"));
    // Another half second covers the remaining 0.25 fade in, so the opacity is back at 255.
    frames(30);
    run("opacity = fader:getOpacity(); pulsing = pulse:numberOfRunningActions(); mover:stopAllActions()");
    EXPECT_EQ(255, number("opacity"));
    // The inner sequence lasts 0.2 seconds and has ended several times by now. The repeating
    // action around it still counts as one running action.
    EXPECT_EQ(1, number("pulsing"));

    // Bad composite arguments are script errors, not crashes.
    logLines.clear();
    // The number in the message counts from 1 in the script's own argument list, so the string
    // after the delay is argument 2.
    EXPECT_EQ(0, stack->executeString("engine.Sequence:create(engine.DelayTime:create(1), 'oops')"));
    EXPECT_EQ(1u, linesWith("argument 2 is not a engine::FiniteTimeAction"));
    EXPECT_EQ(0, stack->executeString("engine.Sequence:create({})"));
    EXPECT_EQ(1u, linesWith("no actions"));
}

// A wrong argument must cost one call only: an error with a traceback in the log, nothing left on
// the Lua stack and the next script running normally.
TEST_F(LuaBindingsTest, ArgumentErrorsAreLoggedAndTheNextCallWorks)
{
    logLines.clear();
    EXPECT_EQ(0, stack->executeString("engine.Node:create():setPosition('left', {})"));
    // Stops the test when nothing was logged, since the next lines index the first entry.
    ASSERT_EQ(1u, logLines.size());
    EXPECT_NE(std::string::npos, logLines[0].find("setPosition"));
    EXPECT_NE(std::string::npos, logLines[0].find("stack traceback"));
    EXPECT_EQ(0, stack->executeString("engine.Node:create():registerScriptHandler(42)"));
    EXPECT_EQ(1u, linesWith("registerScriptHandler"));
    // Leftovers from failed calls would pile up over a session, so the stack has to be empty after
    // both errors.
    EXPECT_EQ(0, lua_gettop(L));
    EXPECT_EQ(3, run("local n = engine.Node:create(); n:setTag(3); return n:getTag()"));
}

// A script's tag and text reach the platform log as one line, joined by a colon and a space.
TEST_F(LuaBindingsTest, ScriptsLogOnThePlatformLog)
{
    logLines.clear();
    EXPECT_EQ(0, stack->executeString("engine.log('profile', 'a new profile starts')"));
    ASSERT_EQ(1u, logLines.size());
    EXPECT_EQ("profile: a new profile starts", logLines[0]);
    EXPECT_EQ(0, stack->executeString("engine.log('profile')"));  // no text: a script error, logged
    // logLines was not cleared after the first call, but that line lacks this text, so the count
    // is still 1.
    EXPECT_EQ(1u, linesWith("bad argument #2"));
}

// Stores one value of each type from Lua, reads them back in the same chunk, then reopens the file
// and reads two of them from C++.
TEST_F(LuaBindingsTest, SettingsStoreRoundTripFromLua)
{
    std::string path = testing::TempDir() + "lua_settings_" + std::to_string(getpid()) + ".sqlite";
    // Process ids get reused, so a file left by an earlier run could otherwise supply old values.
    std::remove(path.c_str());
    ASSERT_TRUE(SettingsStore::getInstance()->open(path));
    // The fallbacks differ from what is stored, so they show where a result came from: 'sound' is
    // stored as false and asked for with true, and only a real read gives false. The key 'none' is
    // never written, so it returns the fallbacks 'dflt' and 7.
    run("local s = engine.SettingsStore:getInstance()\n"
        "s:setIntegerForKey('coins', 1250)\n"
        "s:setBoolForKey('sound', false)\n"
        "s:setFloatForKey('volume', 0.5)\n"
        "s:setStringForKey('name', 'grandma')\n"
        "s:flush()\n"
        "got = s:getIntegerForKey('coins') .. ' ' .. tostring(s:getBoolForKey('sound', true)) .. ' ' ..\n"
        "  s:getFloatForKey('volume') .. ' ' .. s:getStringForKey('name') .. ' ' .. s:getStringForKey('none', 'dflt') ..\n"
        "  ' ' .. s:getIntegerForKey('none', 7)");
    EXPECT_EQ("1250 false 0.5 grandma dflt 7", text("got"));
    // Closing and opening again means that the values below have to come from the file and not
    // from what the store held in memory.
    SettingsStore::getInstance()->close();
    ASSERT_TRUE(SettingsStore::getInstance()->open(path));
    EXPECT_EQ(1250, SettingsStore::getInstance()->getIntegerForKey("coins"));
    EXPECT_EQ("grandma", SettingsStore::getInstance()->getStringForKey("name"));
    SettingsStore::getInstance()->close();
    std::remove(path.c_str());
}

TEST_F(LuaBindingsTest, AudioRequestsFromLua)
{
    AudioEngine& audio = *AudioEngine::getInstance();
    audio.setForceSilent(true);
    // The whole list is compared below, so requests recorded earlier have to go first.
    testsupport::recordedAudio().clearRequests();
    run("local a = engine.AudioEngine:getInstance()\n"
        "a:playBackgroundMusic('musice/title.mp3', true)\n"
        "a:playEffect('musice/click.wav')\n"
        "a:pauseBackgroundMusic(); a:pauseAllEffects(); a:resumeBackgroundMusic(); a:resumeAllEffects()\n"
        "a:stopBackgroundMusic()");
    std::vector<std::string> ops;
    for (const auto& r : testsupport::recordedAudio().requests()) ops.push_back(r.op);
    // The extra parentheses keep the macro from taking the commas inside the braces as argument
    // separators.
    EXPECT_EQ((std::vector<std::string>{"playMusic", "playEffect", "pauseMusic", "pauseAllEffects", "resumeMusic",
                                        "resumeAllEffects", "stopMusic"}),
              ops);
    ASSERT_FALSE(testsupport::recordedAudio().requests().empty());
    // Entry 0 is the music request, as the comparison above established, and its loop flag is the
    // true passed from Lua. For the path only a part is searched for, so a directory put in front
    // of it does not matter.
    EXPECT_TRUE(testsupport::recordedAudio().requests()[0].loop);
    EXPECT_NE(std::string::npos, testsupport::recordedAudio().requests()[0].path.find("musice/title.mp3"));
}

// Covers a bitmap label, whose width can be worked out exactly, and a TTF label, whose width
// depends on the font in use.
TEST_F(LuaBindingsTest, LabelsFromLua)
{
    // A two-glyph bitmap font: '1' and '2', 8x12 each.
    std::string fnt = testing::TempDir() + "lua_digits_" + std::to_string(getpid()) + ".fnt";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the script loads it. picture() returns a full path; cutting off the temp directory
    // leaves a bare file name, which fits because the image lies beside the font file. Its 32x16
    // pixels match scaleW and scaleH.
    std::ofstream(fnt) << "info face=\"Digits\" size=12\ncommon lineHeight=16 base=13 scaleW=32 scaleH=16 pages=1\n"
                          "page id=0 file=\"" << picture(32, 16).substr(testing::TempDir().size()) << "\"\nchars count=2\n"
                          "char id=49 x=0 y=0 width=8 height=12 xoffset=0 yoffset=0 xadvance=10 page=0\n"
                          "char id=50 x=10 y=0 width=8 height=12 xoffset=0 yoffset=0 xadvance=10 page=0\n";
    run("local bm = engine.LabelBMFont:create('12', '" + fnt + "')\n"
        "bm:setString('2112')\n"
        "bmText = bm:getString()\n"
        "bmWidth = bm:getContentSize().width\n"
        "local ttf = engine.LabelTTF:create('Start', 'Arial', 32)\n"
        "ttf:setHorizontalAlignment('right'); ttf:setVerticalAlignment('center')\n"
        "ttf:setString('Sound on')\n"
        "ttfText = ttf:getString() .. ' / ' .. ttf:getFontName() .. ' / ' .. ttf:getFontSize()\n"
        "ttfWide = tostring(ttf:getContentSize().width > 0)\n"
        "ttfKind = tolua.type(engine.MenuItemLabel:create(ttf):getLabel())");
    EXPECT_EQ("2112", text("bmText"));
    // The width adds up xadvance, not glyph width: 4 x 10 = 40, where 4 x 8 would give 32.
    EXPECT_EQ(40, number("bmWidth"));  // four advances
    EXPECT_EQ("Sound on / Arial / 32", text("ttfText"));
    EXPECT_EQ("true", text("ttfWide"));
    // The label comes back from the menu item under its own class.
    EXPECT_EQ("engine::LabelTTF", text("ttfKind"));
    logLines.clear();
    // Alignments are given by name, and an unknown name is a script error that quotes it.
    EXPECT_EQ(0, stack->executeString("engine.LabelTTF:create('x', 'Arial', 12):setHorizontalAlignment('middle')"));
    EXPECT_EQ(1u, linesWith("invalid option 'middle'"));
}

// A Lua reference does not keep a node alive. Once the node is destroyed, using the reference has
// to be a logged error and not an access to freed memory.
TEST_F(LuaBindingsTest, ObjectsDestroyedUnderAScriptBecomeDeadReferences)
{
    Node* node = Node::create();
    // With this extra reference the test decides when the node dies, whatever the pool does in
    // between.
    node->retain();
    stack->pushObject(node, "engine::Node");
    // Pops the pushed userdata, so the stack is level again and `held` is the script's only
    // handle.
    lua_setglobal(L, "held");
    EXPECT_EQ(0, run("held:setTag(4); return 0"));
    EXPECT_EQ(4, node->getTag());

    // Gives back the reference taken above. The one from create() belongs to the pool, so the node
    // is destroyed by the drain that follows, and `node` must not be used from here on.
    node->release();
    engine::AutoreleasePool::getInstance()->drain();  // gone now; its destructor told the script engine
    logLines.clear();
    EXPECT_EQ(0, stack->executeString("held:setTag(5)"));
    EXPECT_EQ(1u, linesWith("invalid 'self'"));
    // A new object at any address gets a fresh userdata of its own class.
    Scene* scene = Scene::create();
    // The object is pushed under its base class name, yet the type read back is engine::Scene: the
    // actual class decides, not the name passed in.
    stack->pushObject(scene, "engine::Node");
    lua_setglobal(L, "fresh");
    run("kind = tolua.type(fresh)");
    EXPECT_EQ("engine::Scene", text("kind"));
}

TEST_F(LuaBindingsTest, ARectsOriginAndSizeOutliveTheRectTheyCameFrom)
{
    // The fields are views into the rect: they keep it alive, and writing
    // through them still changes it.
    run("local r = engine.Rect(1, 2, 3, 4)\n"
        "origin, size = r.origin, r.size\n"
        "r = nil\n"
        "local n = engine.Node:create() n:setContentSize(engine.Size(30, 40))\n"
        "box = n:boundingBox().size\n"
        "collectgarbage('collect') collectgarbage('collect')\n"
        "sum = origin.x + origin.y + size.width + size.height + box.width + box.height\n"
        "kept = engine.Rect(0, 0, 1, 1) local o = kept.origin o.x = 7 moved = kept.origin.x + kept:getMinX()");
    // 1 + 2 + 3 + 4 from the rect plus 30 + 40 from the bounding box. Both rects had lost their
    // last direct reference before the collections, so correct values mean that the views kept
    // them.
    EXPECT_EQ(80, number("sum"));
    // The 7 written through the view is seen twice, once by reading origin again and once by
    // getMinX().
    EXPECT_EQ(14, number("moved"));
    // Once the view goes, so can the rect (finalisers take a cycle or two).
    run("probe = setmetatable({}, {__mode = 'v'}) probe[1] = engine.Rect(1, 1, 1, 1) view = probe[1].size\n"
        "collectgarbage('collect') held = tostring(probe[1] ~= nil)\n"
        "view = nil for _ = 1, 4 do collectgarbage('collect') end gone = tostring(probe[1] == nil)");
    // Weak values do not count as references, so at this point the view alone held the rect.
    EXPECT_EQ("true", text("held"));
    EXPECT_EQ("true", text("gone"));
}

// The `done` flag makes each node remove itself once, even if the same event reaches its handler
// again. Every node has a child of its own, so the walk still has something below the node when it
// goes.
TEST_F(LuaBindingsTest, NodesThatRemoveThemselvesFromTheirOwnEventHandlers)
{
    // Each handler drops the node's last reference while the engine is
    // still walking it (and its children) for that event; the last one
    // does it while its removal is already under way.
    run("scene = engine.Scene:create() engine.Director:getInstance():runWithScene(scene)\n"
        "events = ''\n"
        "local function quitter(on, name)\n"
        "  local n = engine.Node:create() n:addChild(engine.Node:create())\n"
        "  local done = false\n"
        "  n:registerScriptHandler(function(e)\n"
        "    if e == on and not done then done = true events = events .. name .. ' ' n:removeFromParentAndCleanup(true) end\n"
        "  end)\n"
        "  return n\n"
        "end\n"
        "scene:addChild(quitter('exit', 'exit'))\n"
        "scene:addChild(quitter('cleanup', 'cleanup'))\n"
        "again = quitter('cleanup', 'again') scene:addChild(again)");
    frames(1);  // the pool lets go: the scene is the only owner now
    // Taken after the pool has let go, so that only the removal below can change the count.
    const int live = Ref::liveCount();
    run("again:removeFromParentAndCleanup(true)");
    // The global `again` is still set in Lua, which shows once more that a script reference does
    // not own the node.
    EXPECT_EQ(Ref::liveCount(), live - 2);  // it and its child, once
    EXPECT_EQ(2u, Director::getInstance()->getRunningScene()->getChildrenCount());
    // Replacing the scene sends exit and then cleanup to the two nodes left. The first removes
    // itself on exit and the second on cleanup, which gives the order in the expected text; each
    // name is followed by a space, hence the one at the end.
    run("engine.Director:getInstance():replaceScene(engine.Scene:create())");
    frames(2);
    EXPECT_EQ("again exit cleanup ", text("events"));
}

}  // namespace
