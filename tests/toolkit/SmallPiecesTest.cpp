/*
 * Checks the toolkit's small helpers one at a time: a clamped value, number formatting, the audio
 * switch, the accelerometer singleton, a particle effect that follows a node, and the string
 * table. The value and convert tests run tables of inputs without the engine fixture; the others
 * use it. Audio is checked through a recorder that lists requests in order, so the test clears it
 * before each stage it compares. Some helpers outlive a test, so the audio switch and the resource
 * root are put back after use.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Accelerometer.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ParticleSystemQuad.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"
#include "support/RecordedAudio.h"
#include "tests/toolkit/TestPackage.h"
#include "toolkit/AudioManager.h"
#include "toolkit/HxAccelerateManager.h"
#include "toolkit/HxConvert.h"
#include "toolkit/HxPaEffect.h"
#include "toolkit/HxValue.h"
#include "toolkit/HxXml.h"

namespace {

using SmallPieces = testsupport::EngineFixture;

TEST(HxValue, ClampsAndRescales)
{
    engine::RefPtr<HxValue> v(HxValue::create());
    EXPECT_FLOAT_EQ(v->getValue(), 0.f);
    EXPECT_FLOAT_EQ(v->getMaxValue(), 2147483648.0f);
    EXPECT_TRUE(v->isEmpty());

    v->setMaxValue(100);
    v->fullValue();
    // Each row starts from the state the row above left, so rows can't be reordered or removed
    // alone. For example, sub 30 takes 100 to 70, and add 50 would then give 120 but stops at the
    // maximum of 100.
    struct Step {
        const char* op;
        float arg;
        float value, max, min;
    } steps[] = {
        {"sub", 30, 70, 100, 0},
        {"add", 50, 100, 100, 0},
        {"min", 10, 100, 100, 0},   // a full value keeps the old minimum
        {"max", 50, 50, 50, 0},     // lowers the value
        {"max", 0, 50, 50, 0},      // at or below the minimum: ignored
        {"sub", 80, 0, 50, 0},      // clamped to the minimum
        {"set", 25, 25, 50, 0},
        {"min", 30, 25, 50, 30},    // below the maximum: applies (the value is not touched)
        {"percent", 80, 20 * 25.f / 50, 50, 30},
    };
    for (const Step& s : steps) {
        const std::string op = s.op;
        if (op == "sub") v->subValue(s.arg);
        if (op == "add") v->addValue(s.arg);
        if (op == "min") v->setMinValue(s.arg);
        if (op == "max") v->setMaxValue(s.arg);
        if (op == "set") v->setValue(s.arg);
        // Rescales the value but leaves the maximum alone. The expected results fit value * (max -
        // min) / (arg - min): 25 * 20 / 50 = 10 in the last row, and 50 * 100 / 200 = 25 for w
        // below. The 10 is under the minimum of 30, so this path does not clamp.
        if (op == "percent") v->setMaxValuePercentNoChange(s.arg);
        EXPECT_FLOAT_EQ(v->getValue(), s.value) << op << " " << s.arg;
        EXPECT_FLOAT_EQ(v->getMaxValue(), s.max) << op;
        EXPECT_FLOAT_EQ(v->getMinValue(), s.min) << op;
    }

    engine::RefPtr<HxValue> w(HxValue::create());
    w->setMaxValue(100);
    w->setValue(50);
    w->setMaxValuePercentNoChange(200);
    EXPECT_FLOAT_EQ(w->getValue(), 25.f);
    EXPECT_FLOAT_EQ(w->getMaxValue(), 100.f);
    w->fullValue();
    EXPECT_TRUE(w->isFull());
}

TEST(HxConvert, NumbersToText)
{
    // Base 2 is the longest case: 32 digits and the terminator take 33 of the 40 chars.
    char buf[40];
    struct Itoa {
        unsigned int value;
        int base;
        const char* text;
    } cases[] = {
        {255, 16, "ff"}, {0, 10, "0"}, {300, 10, "300"}, {5, 2, "101"},
        {4294967295u, 2, "11111111111111111111111111111111"}, {35, 36, "z"},
    };
    for (const Itoa& c : cases) EXPECT_STREQ(HxConvert::itoa(c.value, buf, c.base), c.text) << c.value;

    // From 10000 on, the text counts whole ten-thousands and drops the rest: 123456 gives 12w.
    struct W {
        unsigned int value;
        const char* text;
    } ws[] = {{9999, "9999"}, {10000, "1w"}, {123456, "12w"}, {0, "0"}};
    for (const W& c : ws) EXPECT_STREQ(HxConvert::convertw(c.value, buf), c.text) << c.value;

    // The -1 start values show that all three outputs are written: 3725 = 1 * 3600 + 2 * 60 + 5.
    int h = -1, m = -1, s = -1;
    HxConvert::convertTime(h, m, s, 3725);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(s, 5);
}

// Starts each audio test with a silent engine and an empty request list, and switches audio back
// on afterwards because the manager is shared by the tests in a process.
class AudioManagerTest : public SmallPieces {
protected:
    void SetUp() override
    {
        SmallPieces::SetUp();
        engine::AudioEngine::getInstance()->setForceSilent(true);
        testsupport::recordedAudio().clearRequests();
    }
    void TearDown() override
    {
        AudioManager::getInstance()->setIsAudioOpen(true);
        SmallPieces::TearDown();
    }
    // Folds the loop flag into the name, so one vector comparison checks which requests were made,
    // in what order, and whether music loops.
    static std::vector<std::string> ops()
    {
        std::vector<std::string> out;
        for (const engine::AudioRequest& r : testsupport::recordedAudio().requests())
            out.push_back(r.op + (r.loop ? "+loop" : ""));
        return out;
    }
};

TEST_F(AudioManagerTest, WithAudioOffMusicWaitsPausedAndEffectsStaySilent)
{
    AudioManager* audio = AudioManager::getInstance();
    audio->setIsAudioOpen(false);
    EXPECT_FALSE(audio->getIsAudioOpen());
    testsupport::recordedAudio().clearRequests();

    // 0xFFFFFFFF is the id returned for an effect that was not started; the list compared below
    // has no playEffect entry for either call.
    EXPECT_EQ(audio->playEffectMusic("musice/dugujiujian.mp3"), 0xFFFFFFFFu);
    EXPECT_EQ(audio->playEffectMusic("musice/dugujiujian.mp3", true), 0xFFFFFFFFu);
    audio->playBgMusicLoop("musice/youxizhong_A.mp3");
    // The music is started and then paused at once, so the track is already waiting when audio is
    // switched on.
    EXPECT_EQ(ops(), (std::vector<std::string>{"rewindMusic", "resumeMusic", "playMusic+loop", "pauseMusic"}));
    EXPECT_FALSE(audio->getIsAudioOpen());
    EXPECT_FALSE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());

    testsupport::recordedAudio().clearRequests();
    audio->setIsAudioOpen(true);  // starts the waiting music from its beginning
    // There is no second playMusic: the paused track is rewound and resumed.
    EXPECT_EQ(ops(), (std::vector<std::string>{"rewindMusic", "resumeMusic"}));

    testsupport::recordedAudio().clearRequests();
    audio->preloadEffect("musice/a.mp3");
    unsigned int id = audio->playEffectMusic("musice/a.mp3");
    EXPECT_NE(id, 0xFFFFFFFFu);
    audio->pauseEffect(id);
    audio->playBgMusic("musice/start.mp3");
    audio->stopBgMusic();
    EXPECT_EQ(ops(), (std::vector<std::string>{"preloadEffect", "playEffect", "pauseEffect", "playMusic", "stopMusic"}));
    EXPECT_TRUE(testsupport::recordedAudio().requests().back().release);
    // Entry 2 is the pauseEffect request, which must carry the id that playEffectMusic() returned.
    EXPECT_EQ(testsupport::recordedAudio().requests()[2].id, id);
}

TEST_F(SmallPieces, AccelerateManagerKeepsTheLatestReading)
{
    HxAccelerateManager* acc = HxAccelerateManager::getInstance();
    EXPECT_EQ(engine::Director::getInstance()->getAccelerometerDelegate(), acc);
    engine::Acceleration reading;
    reading.x = 0.25;
    reading.y = -0.5;
    reading.z = 1.0;
    reading.timestamp = 7;
    engine::Director::getInstance()->deliverAcceleration(reading);
    EXPECT_FLOAT_EQ(acc->getAccelerationX(), 0.25f);
    EXPECT_FLOAT_EQ(acc->getAccelerationY(), -0.5f);
    EXPECT_FLOAT_EQ(acc->getAccelerationZ(), 1.0f);
    engine::Acceleration out;
    // A marker: getAcceleration() fills in the axes but leaves the timestamp alone, so 42 must
    // survive rather than become the reading's 7.
    out.timestamp = 42;
    acc->getAcceleration(&out);
    EXPECT_DOUBLE_EQ(out.y, -0.5);
    EXPECT_DOUBLE_EQ(out.timestamp, 42);
}

// The manager must take over from a delegate set before it existed. The
// singleton lives for the process, so this runs in a fresh one.
class OtherAccelerometerDelegate : public engine::AccelerometerDelegate {
public:
    void didAccelerate(const engine::Acceleration&) override {}
};

TEST_F(SmallPieces, AccelerateManagerReplacesAnEarlierDelegate)
{
    // The threadsafe style runs the test binary again for the child instead of only forking, so
    // the child does not inherit a manager that an earlier test created.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit code carries the result out of the child: 0 only if the manager is now the delegate
    // and has also received the 0.75 reading.
    EXPECT_EXIT(
        {
            OtherAccelerometerDelegate other;
            engine::Director* director = engine::Director::getInstance();
            director->setAccelerometerDelegate(&other);
            HxAccelerateManager* acc = HxAccelerateManager::getInstance();
            engine::Acceleration reading;
            reading.x = 0.75;
            director->deliverAcceleration(reading);
            std::exit(director->getAccelerometerDelegate() == acc && acc->getAccelerationX() == 0.75f ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(SmallPieces, ParticleEffectFollowsItsNodeAndEnds)
{
    engine::RefPtr<engine::Node> root(engine::Node::create());
    engine::Node* target = engine::Node::create();
    target->setPosition(100, 50);
    root->addChild(target);
    engine::ParticleSystemQuad* ps = engine::ParticleSystemQuad::createWithTotalParticles(10);
    engine::RefPtr<HxPaEffect> fx(HxPaEffect::create(ps, target, engine::Vec2(5, 5)));
    // Called by hand because fx is not in a running scene; the particle system must be its child
    // afterwards.
    fx->onEnter();
    EXPECT_EQ(ps->getParent(), fx.get());
    fx->setLifeTime(0.5f);

    const float dt = 0.2f;  // 0.2, 0.4, 0.6: dies in the third update
    fx->doUpdate(dt);
    EXPECT_EQ(fx->getPosition(), engine::Vec2(105, 55));
    fx->doUpdate(dt);
    EXPECT_FALSE(fx->getIsDead());
    fx->doUpdate(dt);
    EXPECT_TRUE(fx->getIsDead());
    fx->onExit();

    // With no life time set, the effect goes on until its target is marked dead; the next update
    // then ends it and stops the particle system.
    engine::RefPtr<HxPaEffect> follower(HxPaEffect::create(engine::ParticleSystemQuad::createWithTotalParticles(4), target, {}));
    follower->doUpdate(dt);
    EXPECT_FALSE(follower->getIsDead());
    target->setIsDead(true);
    follower->doUpdate(dt);
    EXPECT_TRUE(follower->getIsDead());
    EXPECT_FALSE(follower->getPs()->isActive());

    // Life used up exactly still ends the effect.
    struct LifeCase {
        float life;
        float dt;
        int diesInUpdate;
    } lives[] = {{0.5f, 0.25f, 2}, {0.5f, 0.2f, 3}, {1.f, 0.125f, 8}};
    // Steps of 0.25 and 0.125 add up exactly in binary, so they reach the life time precisely and
    // test the equal case. Steps of 0.2 pass it instead, going from 0.4 to 0.6.
    for (const LifeCase& c : lives) {
        engine::RefPtr<HxPaEffect> timed(HxPaEffect::create(nullptr, nullptr, {}));
        timed->setLifeTime(c.life);
        int update = 0;
        // The cap of 20 ends the loop if an effect never dies, which then shows up as a wrong
        // count.
        while (!timed->getIsDead() && update < 20) {
            timed->doUpdate(c.dt);
            ++update;
        }
        EXPECT_EQ(update, c.diesInUpdate) << c.life << " in steps of " << c.dt;
    }

    // Without a target the offset itself is the position.
    engine::RefPtr<HxPaEffect> still(HxPaEffect::create(nullptr, nullptr, engine::Vec2(3, 4)));
    still->doUpdate(dt);
    EXPECT_EQ(still->getPosition(), engine::Vec2(3, 4));
    EXPECT_FALSE(still->getIsDead());
}

TEST_F(SmallPieces, StringTableReadsItsPropertyList)
{
    const std::string root = testsupport::scratchDir("xml");
    const std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        "<key>title</key><string>Granny's Bubbles</string><key>coins</key><string>Coins</string>"
        "</dict></plist>\n";
    testsupport::writeBytes(root + "/xml/string.xml", std::vector<unsigned char>(plist.begin(), plist.end()));
    const std::string saved = engine::FileUtils::getInstance()->getResourceRoot();
    // The table is read inside sharedXml(), so the scratch root is needed only around that call.
    // The saved root goes back before the lookups, which need no file.
    engine::FileUtils::getInstance()->setResourceRoot(root);
    HxXml* xml = HxXml::sharedXml();
    engine::FileUtils::getInstance()->setResourceRoot(saved);
    EXPECT_EQ(xml->getStringByKey("title"), "Granny's Bubbles");
    EXPECT_EQ(xml->getStringByKey("coins"), "Coins");
    EXPECT_EQ(xml->getStringByKey("missing"), "");
}

}  // namespace
