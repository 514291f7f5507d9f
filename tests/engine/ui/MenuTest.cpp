/*
 * Drives menus and their items through the director's touch entry points and checks which taps
 * fire, what the items show and which nodes stay alive. The fixture starts every test with a
 * running scene; a test hangs a menu in it, sends touches and reads results from C++ getters or
 * from Lua globals. Objects made by create() are held by a pool until a frame passes, so calls to
 * frames() mark the points where ownership is settled. Tests about lifetime depend on that order:
 * attach, run a frame, then detach and look again.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/MenuItemSprite.h"
#include "support/LuaTestSupport.h"

using namespace engine;

namespace {

// The window is 854x480; a menu's origin is its centre (427, 240). Touches
// are given in frame pixels, origin top-left.
class MenuTest : public testsupport::LuaFixture {
protected:
    // The base fixture comes first, since the director and the Lua stack are used from here on.
    // The frame at the end means a test body starts with a scene that has already been run once.
    void SetUp() override
    {
        LuaFixture::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        frames(1);
    }
    // Callers pass y counted upwards from the bottom, and 480 - y turns it into the downward frame
    // pixel: y 20 is sent as 460. The three helpers share touch id 1, so a down, its moves and its
    // up belong to one finger.
    void down(float x, float y) { Director::getInstance()->handleTouchesBegin({1}, {x}, {480 - y}); }
    void move(float x, float y) { Director::getInstance()->handleTouchesMove({1}, {x}, {480 - y}); }
    void up(float x, float y) { Director::getInstance()->handleTouchesEnd({1}, {x}, {480 - y}); }
    void tap(float x, float y)
    {
        down(x, y);
        up(x, y);
    }
    // Stands in for a label or picture where only the size matters. The caller gets no reference
    // of its own, so the node must find a parent before the next frame if it is to be used after
    // it.
    static Node* box(float w, float h)
    {
        Node* n = Node::create();
        n->setContentSize(Size(w, h));
        return n;
    }

    Scene* scene = nullptr;
};

TEST_F(MenuTest, LuaTapHandlerFiresOnATapThroughTheDirector)
{
    // The handler records the sender's Lua type and tag, so the check below proves that the script
    // receives the item under its concrete class, not as a base MenuItem.
    run("taps = {}\n"
        "local label = engine.Node:create(); label:setContentSize(engine.Size(100, 40))\n"
        "local item = engine.MenuItemLabel:create(label)\n"
        "item:setTag(9)\n"
        "item:registerScriptTapHandler(function(sender) taps[#taps + 1] = tolua.type(sender) .. ' ' .. sender:getTag() end)\n"
        "menu = engine.Menu:createWithItems({item})\n"
        "engine.Director:getInstance():getRunningScene():addChild(menu)\n"
        "function count() return #taps end");
    // The item spans x 377..477, y 220..260 in the window.
    tap(427, 240);
    EXPECT_EQ(1, stack->executeGlobalFunction("count"));
    run("first = taps[1]");
    EXPECT_EQ("engine::MenuItemLabel 9", text("first"));

    struct Case {
        const char* what;
        // The first point is the down and the last the up; only the points between become moves. A
        // path of two points is a plain tap.
        std::vector<Vec2> path;  // down, moves..., up
        int taps;
    } cases[] = {
        {"tap outside", {{10, 10}, {10, 10}}, 0},
        {"tap on the edge", {{377, 221}, {377, 221}}, 1},
        {"slide off and lift", {{427, 240}, {600, 240}, {600, 240}}, 0},
        {"slide off and back", {{427, 240}, {600, 240}, {430, 250}, {430, 250}}, 1},
        {"start outside, lift inside", {{10, 10}, {427, 240}, {427, 240}}, 0},
    };
    for (const auto& c : cases) {
        // The list of taps keeps growing across cases and already holds one entry, so each case is
        // judged by the difference.
        int before = stack->executeGlobalFunction("count");
        down(c.path.front().x, c.path.front().y);
        for (size_t i = 1; i + 1 < c.path.size(); ++i) move(c.path[i].x, c.path[i].y);
        up(c.path.back().x, c.path.back().y);
        EXPECT_EQ(c.taps, stack->executeGlobalFunction("count") - before) << c.what;
    }
    EXPECT_TRUE(logLines.empty());
}

TEST_F(MenuTest, MenuTakesTouchesBeforePlainLayersAndDisabledItemsClaimNothing)
{
    // The layer lies above the menu (z-order 5) and accepts every touch it is offered, so a menu
    // that went by drawing order would never see the tap.
    run("layerSaw = 0\n"
        "local layer = engine.Layer:create()\n"
        "layer:registerScriptTouchHandler(function(event, x, y) if event == 'began' then layerSaw = layerSaw + 1 end\n"
        "  return true end, false, 0, true)\n"
        "layer:setTouchEnabled(true)\n"
        "local label = engine.Node:create(); label:setContentSize(engine.Size(100, 40))\n"
        "item = engine.MenuItemLabel:create(label)\n"
        "item:registerScriptTapHandler(function() itemTaps = (itemTaps or 0) + 1 end)\n"
        "local scene = engine.Director:getInstance():getRunningScene()\n"
        "scene:addChild(engine.Menu:createWithItem(item))\n"
        "scene:addChild(layer, 5)");
    tap(427, 240);
    EXPECT_EQ(1, number("itemTaps"));
    EXPECT_EQ(0, number("layerSaw"));
    // This touch misses the item, so the menu leaves it to the layer.
    tap(20, 20);
    EXPECT_EQ(1, number("layerSaw"));
    run("item:setEnabled(false)");
    // Same spot as the first tap: with the item disabled the touch passes through the menu, and
    // layerSaw goes from 1 to 2.
    tap(427, 240);
    EXPECT_EQ(1, number("itemTaps"));
    EXPECT_EQ(2, number("layerSaw"));
}

TEST_F(MenuTest, CallbackThatRemovesTheMenuIsSafe)
{
    int calls = 0;
    // The sender's parent is the menu that is still handling the touch, so the handler takes menu
    // and item out of the scene in the middle of their own call.
    MenuItem* item = MenuItemLabel::create(box(100, 40), [&](MenuItem* sender) {
        ++calls;
        sender->getParent()->removeFromParent();
    });
    scene->addChild(Menu::createWithItem(item));
    tap(427, 240);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(0u, scene->getChildrenCount());
    // Gives the removed menu time to be let go before the same spot is tapped again.
    frames(2);
    tap(427, 240);
    EXPECT_EQ(1, calls);
}

TEST_F(MenuTest, AlignItemsStacksThemAroundTheOrigin)
{
    std::vector<MenuItem*> items = {MenuItemLabel::create(box(60, 40)), MenuItemLabel::create(box(80, 20)),
                                    MenuItemLabel::create(box(100, 40))};
    Menu* menu = Menu::createWithItems(items);
    // Heights 40 + 20 + 40 and two gaps of 10 make 120, so the stack starts at y 60: the centres
    // fall at 60 - 20 = 40, then 0, then -40.
    menu->alignItemsVertically(10);
    EXPECT_EQ(Vec2(0, 40), items[0]->getPosition());
    EXPECT_EQ(Vec2(0, 0), items[1]->getPosition());
    EXPECT_EQ(Vec2(0, -40), items[2]->getPosition());
    // Widths 60 + 80 + 100 and two gaps make 260, starting at x -130: the centres are -130 + 30 =
    // -100, -60 + 40 = -20 and 30 + 50 = 80.
    menu->alignItemsHorizontally(10);
    EXPECT_EQ(Vec2(-100, 0), items[0]->getPosition());
    EXPECT_EQ(Vec2(-20, 0), items[1]->getPosition());
    EXPECT_EQ(Vec2(80, 0), items[2]->getPosition());
}

TEST_F(MenuTest, ImageItemShowsTheImageOfItsState)
{
    // The process id keeps test processes running side by side from writing over each other's
    // pictures.
    std::string dir = testing::TempDir() + "menu_" + std::to_string(getpid());
    std::vector<unsigned char> rgba(20 * 10 * 4, 255);
    ASSERT_TRUE(Image::savePixelsToPNG(dir + "_normal.png", rgba.data(), 20, 10));
    ASSERT_TRUE(Image::savePixelsToPNG(dir + "_selected.png", rgba.data(), 20, 10));
    MenuItemImage* item = MenuItemImage::create((dir + "_normal.png").c_str(), (dir + "_selected.png").c_str());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Size(20, 10), item->getContentSize());
    scene->addChild(Menu::createWithItem(item));
    Node* normal = item->getNormalImage();
    Node* selected = item->getSelectedImage();
    EXPECT_TRUE(normal->isVisible() && !selected->isVisible());
    down(427, 240);
    EXPECT_TRUE(!normal->isVisible() && selected->isVisible());
    up(427, 240);
    EXPECT_TRUE(normal->isVisible() && !selected->isVisible());
    item->setEnabled(false);  // no disabled image: the normal one stays
    EXPECT_TRUE(normal->isVisible() && !selected->isVisible());

    // Cleared so that the log check below can only be met by the failed load.
    logLines.clear();
    EXPECT_EQ(nullptr, MenuItemImage::create((dir + "_absent.png").c_str(), ""));
    EXPECT_FALSE(logLines.empty());
}

TEST_F(MenuTest, LabelItemZoomsWhileHeldAndFollowsItsLabelSize)
{
    Node* label = box(100, 40);
    MenuItemLabel* item = MenuItemLabel::create(label);
    scene->addChild(Menu::createWithItem(item));
    down(427, 240);
    // The zoom is animated, so it needs some frames to reach its full scale; the lift below is
    // checked without a frame, because the scale must be back at once.
    frames(10);
    EXPECT_FLOAT_EQ(MenuItemLabel::kSelectedScale, item->getScale());
    up(427, 240);
    EXPECT_FLOAT_EQ(1.f, item->getScale());

    // The item picks up its label's new size during a frame, not at the moment of the change.
    label->setContentSize(Size(300, 40));
    frames(1);
    EXPECT_EQ(Size(300, 40), item->getContentSize());
    item->setEnabled(false);
    EXPECT_EQ(item->getDisabledColor(), label->getColor());
    item->setEnabled(true);
    EXPECT_EQ(Color3B(255, 255, 255), label->getColor());
}

TEST_F(MenuTest, ItemsNeverUseALabelOrImageThatIsNotTheirChild)
{
    // One shown elsewhere is refused; one taken out of the item is
    // forgotten. Either may die later, and the item goes on being drawn.
    Node* elsewhere = box(10, 10);
    scene->addChild(elsewhere);
    logLines.clear();
    MenuItemLabel* refused = MenuItemLabel::create(elsewhere);
    // A refused label does not make create() fail: the item exists, without a label.
    EXPECT_EQ(nullptr, refused->getLabel());
    EXPECT_EQ(1u, logLines.size());
    Node* label = box(100, 40);
    MenuItemLabel* labelled = MenuItemLabel::create(label);
    MenuItemSprite* pictured = MenuItemSprite::create(box(50, 50), box(50, 50), box(50, 50));
    MenuItemSprite* taken = MenuItemSprite::create(box(50, 50), nullptr);
    scene->addChild(Menu::createWithItems({refused, labelled, pictured, taken}));
    scene->removeChild(elsewhere, true);
    // Three ways for a node to leave its item: by its own call, with all children at once, and
    // singly through the parent. The item must notice each.
    label->removeFromParentAndCleanup(true);
    pictured->removeAllChildrenWithCleanup(true);
    taken->removeChild(taken->getNormalImage(), true);
    frames(2);  // the pool lets them go, then a frame visits the items
    EXPECT_EQ(nullptr, labelled->getLabel());
    EXPECT_EQ(nullptr, pictured->getNormalImage());
    EXPECT_EQ(nullptr, pictured->getSelectedImage());
    EXPECT_EQ(nullptr, pictured->getDisabledImage());
    EXPECT_EQ(nullptr, taken->getNormalImage());
    // These calls would normally reach the label or picture, so they must cope with having none.
    labelled->selected();
    labelled->setEnabled(false);
    pictured->selected();
    pictured->setEnabled(false);
    taken->setOpacity(10);
    frames(1);

    // Nor can the item, or a node above it, be its own picture or label;
    // a refused one leaves what was there.
    MenuItemSprite* lone = MenuItemSprite::create(box(50, 50), nullptr);
    MenuItemLabel* loneLabel = MenuItemLabel::create(box(50, 50));
    Node* above = box(10, 10);
    above->addChild(loneLabel);
    logLines.clear();
    Node* loneImage = lone->getNormalImage();
    Node* loneText = loneLabel->getLabel();
    lone->setNormalImage(lone);
    loneLabel->setLabel(above);
    EXPECT_EQ(loneImage, lone->getNormalImage());
    EXPECT_EQ(loneText, loneLabel->getLabel());
    // rfind with position 0 matches only at the start of a line, so this counts messages beginning
    // with "ui:", one for each refusal.
    EXPECT_EQ(2, std::count_if(logLines.begin(), logLines.end(), [](const std::string& l) { return l.rfind("ui:", 0) == 0; }));
    lone->setOpacity(20);
    loneLabel->setEnabled(false);
    // A node inside the current label is shown there already.
    Node* outer = box(20, 20);
    Node* inner = box(5, 5);
    outer->addChild(inner);
    // The item is in no scene, so this reference keeps it alive over the frame below.
    RefPtr<MenuItemLabel> nested(MenuItemLabel::create(outer));
    frames(1);  // outer and inner are held by the item alone
    // Letting go of outer first would free inner along with it, while inner is being taken in.
    nested->setLabel(inner);
    EXPECT_EQ(outer, nested->getLabel());

    // One node in two slots stays while one of them still shows it.
    Node* both = box(50, 50);
    // The node fills both slots but is one child; after the selected slot is replaced, the
    // children are this node and the new box.
    MenuItemSprite* shared = MenuItemSprite::create(both, both);
    shared->setSelectedImage(box(50, 50));
    EXPECT_EQ(both, shared->getNormalImage());
    EXPECT_EQ(shared, both->getParent());
    EXPECT_EQ(2u, shared->getChildrenCount());
}

TEST_F(MenuTest, LabelItemKeptOnlyByItsZoomSurvivesStoppingIt)
{
    // Taken out of its menu without clean-up while it zooms, the item
    // lives on through the zoom alone; stopping the zoom must not free it
    // under the item's own feet.
    Menu* menu = Menu::create();
    scene->addChild(menu);
    frames(1);
    // Taken after a frame, so the menu is counted but nothing still waiting to be released is.
    const int baseline = Ref::liveCount();
    // Each round ends the zoom by a different call: activate, unselected, or selected again.
    for (int round = 0; round < 3; ++round) {
        MenuItemLabel* item = MenuItemLabel::create(box(100, 40));
        menu->addChild(item);
        frames(1);  // the menu holds the only reference
        item->selected();
        // Passing false leaves the zoom running, and with it the reference that keeps the item
        // alive.
        menu->removeChild(item, false);
        if (round == 0) item->activate();
        if (round == 1) item->unselected();
        if (round == 2) item->selected();
        if (round > 0) {
            // A fresh zoom waits for the item's return; clean-up ends it.
            EXPECT_EQ(item->numberOfRunningActions(), 1u);
            // Ends the last thing holding the item, so the pointer must not be used after this.
            item->cleanup();
        }
        frames(10);
        EXPECT_EQ(Ref::liveCount(), baseline) << round;
    }
}

TEST_F(MenuTest, ALabelThatLeavesAsItEntersIsNotUsed)
{
    // Held by the script alone, the new label drops itself from its enter
    // handler, in the middle of being taken in.
    run("item = engine.MenuItemLabel:create(engine.Node:create())\n"
        "engine.Director:getInstance():getRunningScene():addChild(engine.Menu:createWithItems({item}))\n"
        "first = item:getLabel()\n"
        "label = engine.Node:create() label:retain()\n"
        "label:registerScriptHandler(function(e)\n"
        "  if e == 'enter' then label:removeFromParentAndCleanup(true) label:release() end\n"
        "end)");
    // The script's retain() carries the new label over this frame; afterwards the script's
    // reference is the only one.
    frames(1);
    logLines.clear();
    // The enter handler runs inside setLabel, so the label is removed and released before that
    // call returns. The item must keep its first label.
    stack->executeString("item:setLabel(label) same = tostring(item:getLabel() == first)");
    EXPECT_EQ("true", text("same"));
    EXPECT_EQ(1u, linesWith("cannot become a child"));
    frames(1);
}

}  // namespace
