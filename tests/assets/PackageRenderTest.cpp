// The sample package through the engine: the round's animations preloaded
// as the game scene does, then a mock round drawn in a headless GL context.
// Every sprite must put pixels where it stands; the frame is also written
// to the build tree (asset-round.png) for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessGL.h"
#include "toolkit/HxSpriteX.h"
#include "toolkit/ResourcesManager.h"

namespace {

// The names and folders the game scene preloads, in its order.
struct Preload {
    // The folder is used only to load; the name alone is what isSpxLoaded and getSpriteX are asked
    // for, and the names drawn in kRound are all listed here.
    const char* dir;
    const char* name;
};
const Preload kPreloads[] = {
    {"affect", "affect_xiaolongfuti"},    {"affect", "affect_baodongjiaya"},   {"affect", "affect_hedanjiqiang"},
    {"affect", "affect_qianniao"},        {"affect", "affect_paishandaohai"},  {"affect", "affect_jinzhongzhao"},
    {"affect", "affect_kuangshentieqiu"}, {"affect", "affect_dagoubangfa"},    {"affect", "affect_BBgun"},
    {"affect", "affect_anranxiaohunxie"}, {"affect", "affect_dugujiujian"},    {"affect", "affect_rulaishenzhang"},
    {"affect", "affect_liumaishenjian"},  {"affect", "affect_cibaoshoulijian"}, {"affect", "affect_xixingdafa"},
    {"affect", "affect_diyutanke"},       {"affect", "affect_gelinjiqiang"},   {"affect", "affect_qiankundanuoyi"},
    {"affect", "affect_kuihuadianxueshou"}, {"affect", "affect_changeyuetu"},  {"affect", "affect_nianhuazhi"},
    {"affect", "affect_dingshendafa"},    {"affect", "skill_Icon"},            {"affect", "enemy_attacked_thunder"},
    {"member", "memberG"},                {"member", "member_death"},          {"member", "member_death_oldwoman"},
    {"ui", "jinbi"},                      {"member", "shisheng"},
};

// What stands where on the mock round (design coordinates, y up).
struct Placed {
    const char* name;
    // Goes into m_SequenceIndex; the frame is fixed at 0 for every entry.
    int sequence;
    float x, y, scale, rotation;
};
// The check reads 8 pixels to each side of x and y, so a new entry must stand at least that far
// inside the frame.
const Placed kRound[] = {
    {"affect_BBgun", 1, 427, 240, 0.8f, -25},  {"memberG", 3, 620, 300, 0.8f, 160},
    {"memberG", 4, 250, 360, 0.8f, 30},        {"memberG", 5, 700, 120, 0.8f, 200},
    {"memberG", 6, 180, 150, 0.8f, -20},       {"memberG", 7, 560, 400, 0.8f, 120},
    {"shisheng", 0, 330, 250, 0.5f, 0},        {"shisheng", 1, 500, 180, 0.6f, 210},
    {"jinbi", 0, 300, 90, 1.0f, 0},            {"skill_Icon", 27, 120, 300, 1.0f, 40},
    {"skill_Icon", 66, 760, 300, 1.0f, 0},     {"affect_baodongjiaya", 0, 470, 300, 1.0f, 0},
};

class PackageRenderTest : public testsupport::HeadlessGLFixture {
protected:
    void SetUp() override {
        HeadlessGLFixture::SetUp();
        // FileUtils is shared by the whole process, so the added package path would otherwise stay
        // for the tests that run later.
        savedPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->addSearchPath(DEMO_PACKAGE_DIR);
    }
    void TearDown() override {
        engine::FileUtils::getInstance()->setSearchPaths(savedPaths);
        HeadlessGLFixture::TearDown();
    }
    std::vector<std::string> savedPaths;
};

TEST_F(PackageRenderTest, RoundAnimationsPreloadAndDrawWhereTheyStand) {
    ResourcesManager* resources = ResourcesManager::getInstance();
    for (const Preload& p : kPreloads) {
        resources->loadSpx(p.dir, p.name);
        EXPECT_TRUE(resources->isSpxLoaded(p.name)) << p.name;
    }
    // The preload loop has already run, so its checks count even on a machine without a GL
    // context. Everything from here on uses gl and must not be reached when it is null.
    if (!gl) {
        const char* allow = std::getenv("ENGINE_TESTS_ALLOW_NO_GL");
        // Only the first character is looked at: "1" skips the test, while an unset, empty or "0"
        // value makes it fail.
        if (allow && *allow == '1') GTEST_SKIP() << "no GL context";
        FAIL() << "no GL ES 2.0 context (set ENGINE_TESTS_ALLOW_NO_GL=1 to skip)";
    }

    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* background = engine::Sprite::create("map/BG_caodi.png");
    ASSERT_NE(background, nullptr);
    background->setPosition(427, 240);
    background->setScale(1.1f);
    scene->addChild(background, 0);
    engine::Director::getInstance()->runWithScene(scene);
    // This frame holds the background alone and is the reference for the later comparison, so it
    // must be drawn and read before any sprite joins the scene.
    drawFrame();
    std::vector<unsigned char> ground = gl->readPixels();

    for (const Placed& p : kRound) {
        HxSpriteX* s = resources->getSpriteX(p.name);
        ASSERT_NE(s, nullptr) << p.name;
        s->m_SequenceIndex = p.sequence;
        s->m_FrameIndex = 0;
        s->setPosition(p.x, p.y);
        s->setScale(p.scale);
        s->setRotation(p.rotation);
        // Layer 2 puts the sprites above the background at 0, which would otherwise hide them.
        scene->addChild(s, 2);
    }
    drawFrame();
    std::vector<unsigned char> round = gl->readPixels();
    // Written before the pixel checks, so the picture is there to look at when one of them fails.
    gl->savePNG(std::string(TEST_BINARY_DIR) + "/asset-round.png");

    for (const Placed& p : kRound) {
        SCOPED_TRACE(std::string(p.name) + " sequence " + std::to_string(p.sequence));
        // Counts over a 17 by 17 block, 289 pixels in all; more than 60 of them, about a fifth,
        // have to differ from the bare background.
        int changed = 0;
        for (int dy = -8; dy <= 8; ++dy)
            for (int dx = -8; dx <= 8; ++dx) {
                engine::Color4B a = gl->pixelAt(ground, static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
                engine::Color4B b = gl->pixelAt(round, static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
                // The three channel differences are added up. Going from (100, 100, 100) to (110,
                // 110, 110) gives exactly 30 and does not count; one more step in any channel
                // does.
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30) ++changed;
            }
        EXPECT_GT(changed, 60) << "the sprite should cover most of its centre";
    }
}

}  // namespace
