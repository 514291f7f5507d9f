/*
 * Steps particle emitters by hand and compares counts, places, sizes and colours with values
 * worked out beforehand. Settings come from a property list or are written into config(); doUpdate
 * then creates, moves and retires particles, and updateQuads turns the live ones into quads in the
 * texture atlas. Most tests step by 0.125 s, which a float holds exactly, so eight steps add up to
 * a life of 1 s with no rounding. The drawing test carries one particle through to the pixels.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/StringObject.h"
#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystemQuad.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/HeadlessGL.h"

using namespace engine;

namespace {

const std::string kSparkPlist = std::string(TEST_FIXTURES_DIR) + "/engine/particles/spark.plist";

// A system with no randomness: one particle per 1/8 s, each living 1 s.
ParticleSystemQuad* steadySystem(unsigned maxParticles = 8)
{
    ParticleSystemQuad* ps = ParticleSystemQuad::createWithTotalParticles(maxParticles);
    // config() gives a reference into the system, so the assignments below change the emitter in
    // place.
    ParticleEmitterConfig& c = ps->config();
    c.life = 1.f;
    c.emissionRate = 8.f;
    c.angle = 90.f;
    // With no speed a particle stays where it was born, which the moving-emitter and drawing tests
    // rely on.
    c.speed = 0.f;
    return ps;
}

class ParticleSystemTest : public testsupport::EngineFixture {
protected:
    void TearDown() override
    {
        // The cache is emptied before the base class takes the engine down, and pictures loaded by
        // one test do not carry over to the next.
        TextureCache::getInstance()->removeAllTextures();
        EngineFixture::TearDown();
    }
};

TEST_F(ParticleSystemTest, ReadsAParticleListWithAnEmbeddedPicture)
{
    ParticleSystemQuad* ps = ParticleSystemQuad::create(kSparkPlist);
    ASSERT_NE(ps, nullptr);
    const ParticleEmitterConfig& c = ps->getConfig();
    EXPECT_EQ(ps->getTotalParticles(), 20u);
    EXPECT_FLOAT_EQ(c.life, 0.5f);
    EXPECT_FLOAT_EQ(c.lifeVar, 0.25f);
    // 20 particles over a life of 0.5 s give 40 per second; the life variance of 0.25 plays no
    // part.
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 40.f);  // maxParticles / life
    EXPECT_EQ(c.duration, ParticleEmitterConfig::kDurationInfinity);
    EXPECT_EQ(c.mode, ParticleEmitterConfig::Mode::Gravity);
    EXPECT_FLOAT_EQ(c.angle, 90.f);
    EXPECT_FLOAT_EQ(c.speed, 120.f);
    EXPECT_FLOAT_EQ(c.speedVar, 30.f);
    EXPECT_EQ(c.gravity, Vec2(0, -50));
    EXPECT_EQ(c.positionVar, Vec2(6, 2));
    EXPECT_FLOAT_EQ(c.startColor.g, 0.6f);
    EXPECT_FLOAT_EQ(c.startColorVar.g, 0.1f);
    EXPECT_FLOAT_EQ(c.endColor.b, 1.f);
    EXPECT_FLOAT_EQ(c.startSize, 12.f);
    EXPECT_FLOAT_EQ(c.endSize, 4.f);
    EXPECT_FLOAT_EQ(c.endSpin, 180.f);
    // Additive blending; source alpha becomes one for premultiplied pictures.
    EXPECT_EQ(ps->getBlendFunc().dst, 1u);
    EXPECT_EQ(ps->getBlendFunc().src, 1u);
    // The named picture is missing; the embedded gzip'd PNG is used.
    ASSERT_NE(ps->getTexture(), nullptr);
    // The size tells which picture was loaded, as the blend and emission values would be the same
    // without one.
    EXPECT_EQ(ps->getTexture()->getPixelsWide(), 16);
    EXPECT_EQ(ps->getTexture()->getPixelsHigh(), 16);
}

TEST_F(ParticleSystemTest, LoadsThePictureNamedNextToTheList)
{
    std::string pattern = ::testing::TempDir() + "particleXXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable buffer ending in a null byte,
    // which the vector provides.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    ASSERT_NE(mkdtemp(buf.data()), nullptr);
    const std::string dir(buf.data());
    std::vector<unsigned char> rgba(8 * 4 * 4, 255);
    ASSERT_TRUE(Image::savePixelsToPNG(dir + "/dot.png", rgba.data(), 8, 4));
    // The stream is a temporary, destroyed at the end of this statement; that flushes and closes
    // the file before create reads it.
    std::ofstream(dir + "/dots.plist")
        << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
           "<key>maxParticles</key><integer>4</integer><key>particleLifespan</key><real>2</real>"
           "<key>textureFileName</key><string>dot.png</string></dict></plist>";
    // The list holds a bare file name, so the picture is found only if the name is taken relative
    // to the list's own directory.
    ParticleSystemQuad* ps = ParticleSystemQuad::create(dir + "/dots.plist");
    ASSERT_NE(ps, nullptr);
    ASSERT_NE(ps->getTexture(), nullptr);
    EXPECT_EQ(ps->getTexture()->getPixelsWide(), 8);
    // 4 particles over a life of 2 s.
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 2.f);
    // With an error code remove_all reports a failed cleanup there instead of throwing.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

TEST_F(ParticleSystemTest, AnAbsurdParticleCountIsCutWithALogLine)
{
    // The process id keeps test runs side by side from writing the same file.
    std::string path = ::testing::TempDir() + "huge-" + std::to_string(getpid()) + ".plist";
    // 2000000000 still fits a signed 32-bit int, whose maximum is 2147483647, so the cut comes
    // from the limit and not from a number that failed to parse.
    std::ofstream(path) << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                           "<key>maxParticles</key><integer>2000000000</integer>"
                           "<key>particleLifespan</key><real>1</real></dict></plist>";
    // Cleared so that only lines logged by create are counted below.
    logLines.clear();
    ParticleSystemQuad* ps = ParticleSystemQuad::create(path);
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->getTotalParticles(), 100000u);
    size_t cutLines = 0;
    // The comparison adds 0 or 1 per line; the total must be exactly one, so the cut is neither
    // silent nor repeated.
    for (const auto& line : logLines) cutLines += line.find("maxParticles") != std::string::npos;
    EXPECT_EQ(cutLines, 1u);
    std::remove(path.c_str());
}

TEST_F(ParticleSystemTest, MissingListGivesNoSystemAndALogLine)
{
    EXPECT_EQ(ParticleSystemQuad::create(std::string(TEST_FIXTURES_DIR) + "/engine/particles/none.plist"), nullptr);
    EXPECT_FALSE(logLines.empty());
}

TEST_F(ParticleSystemTest, EmitsAtItsRateAndEachParticleLivesItsLife)
{
    ParticleSystemQuad* ps = steadySystem();
    // Born, stepped in the same frame, gone on its eighth step (1 s).
    const unsigned expected[] = {1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7};
    // The first particle is 0.125 s old after frame 1 and 1 s old on frame 8. That frame adds one
    // and removes one, so the count settles at 7 and never reaches the capacity of 8.
    for (unsigned want : expected) {
        ps->doUpdate(0.125f);
        EXPECT_EQ(ps->getParticleCount(), want);
    }
    // Never more than the capacity, however fast it is asked to emit.
    ParticleSystemQuad* burst = steadySystem();
    // 1000 per second asks for 125 births in one step, of which 8 fit. They are all the same age
    // and die together, so later frames are held only to the upper bound.
    burst->setEmissionRate(1000.f);
    for (int i = 0; i < 10; ++i) {
        burst->doUpdate(0.125f);
        EXPECT_LE(burst->getParticleCount(), 8u);
        if (i == 0) {
            EXPECT_EQ(burst->getParticleCount(), 8u);
        }
    }
}

TEST_F(ParticleSystemTest, StoppedSystemsPlayOutAndFinish)
{
    ParticleSystemQuad* ps = steadySystem();
    for (int i = 0; i < 4; ++i) ps->doUpdate(0.125f);
    // Stopping ends births only. The system is inactive at once but not finished until its last
    // particle is gone.
    ps->stopSystem();
    EXPECT_FALSE(ps->isActive());
    EXPECT_FALSE(ps->isFinished());
    EXPECT_EQ(ps->getParticleCount(), 4u);
    // No births; the oldest (1 s old after frame 8) dies first.
    for (int i = 0; i < 3; ++i) ps->doUpdate(0.125f);
    EXPECT_EQ(ps->getParticleCount(), 4u);
    ps->doUpdate(0.125f);
    EXPECT_EQ(ps->getParticleCount(), 3u);
    // The remaining three were born one frame apart, so frames 9, 10 and 11 each take one.
    for (int i = 0; i < 3; ++i) ps->doUpdate(0.125f);
    EXPECT_EQ(ps->getParticleCount(), 0u);
    EXPECT_TRUE(ps->isFinished());
    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    // One step gives one birth, as on a fresh system, so neither old particles nor leftover
    // emission time survive the reset.
    ps->doUpdate(0.125f);
    EXPECT_EQ(ps->getParticleCount(), 1u);
}

TEST_F(ParticleSystemTest, DurationEndsEmissionAndAutoRemoveMarksTheSystemDead)
{
    Node* parent = Node::create();
    ParticleSystemQuad* ps = steadySystem();
    // After frame 4 exactly 0.5 s have passed, which does not yet end emission; frame 5 reaches
    // 0.625 s and does.
    ps->setDuration(0.5f);
    ps->setAutoRemoveOnFinish(true);
    parent->addChild(ps);
    int frames = 0;
    // The fifth particle takes its first step on frame 5 and its eighth on frame 12, after which
    // the parent drops the system. The limit of 100 turns a system that never finishes into a
    // failed check instead of an endless loop.
    while (parent->getChildrenCount() == 1 && frames < 100) {
        parent->update(0.125f);  // the walk that calls doUpdate and drops dead children
        ++frames;
        if (frames == 5) {
            EXPECT_FALSE(ps->isActive());
        }
    }
    // Emits on frames 1-5 (until more than 0.5 s have passed); the last dies 1 s later.
    EXPECT_EQ(frames, 12);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, MovesColoursAndSizesParticlesOverTheirLife)
{
    // With room for one, index 0 is the same particle throughout.
    ParticleSystemQuad* ps = ParticleSystemQuad::createWithTotalParticles(1);
    ParticleEmitterConfig& c = ps->config();
    c.life = 1.f;
    c.emissionRate = 8.f;  // one particle on the first frame, then full
    c.angle = 90.f;
    c.speed = 100.f;
    c.gravity = Vec2(-40.f, 0.f);
    c.startSize = 10.f;
    c.endSize = 30.f;
    c.startColor = Color4F(1, 0, 0, 1);
    c.endColor = Color4F(0, 0, 1, 0);
    c.startSpin = 0.f;
    c.endSpin = 90.f;
    for (int i = 0; i < 4; ++i) ps->doUpdate(0.125f);  // half of its life
    ASSERT_EQ(ps->getParticleCount(), 1u);
    const Particle& p = ps->getParticles()[0];
    // Explicit Euler: velocity first, then position.
    EXPECT_NEAR(p.pos.y, 100.f * 0.5f, 1e-3f);
    // Each step adds -5 to the velocity and then 0.125 of the new velocity to the position: -0.625
    // * (1 + 2 + 3 + 4) = -6.25. Moving before accelerating would give -3.75, so this pins the
    // order of the two.
    EXPECT_NEAR(p.pos.x, -40.f * 0.125f * 0.125f * (1 + 2 + 3 + 4), 1e-3f);
    // Halfway from 10 to 30; the colour channels and the rotation below are likewise at the middle
    // of their ranges.
    EXPECT_NEAR(p.size, 20.f, 1e-3f);
    EXPECT_NEAR(p.color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(p.color.b, 0.5f, 1e-4f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(p.rotation, 45.f, 1e-3f);
}

TEST_F(ParticleSystemTest, RadiusModeCirclesTheSourceWhileTheRadiusShrinks)
{
    ParticleSystemQuad* ps = ParticleSystemQuad::createWithTotalParticles(1);
    ParticleEmitterConfig& c = ps->config();
    c.mode = ParticleEmitterConfig::Mode::Radius;
    c.life = 1.f;
    c.emissionRate = 8.f;
    c.angle = 0.f;
    // The radius shrinks by 40 over 1 s, so by 5 a step: 35 after the first step and 20 after the
    // fourth.
    c.startRadius = 40.f;
    c.endRadius = 0.f;
    c.rotatePerSecond = 180.f;
    ps->doUpdate(0.125f);
    // Copied by value, because the steps that follow change the same particle.
    const Vec2 first = ps->getParticles()[0].pos;
    for (int i = 0; i < 3; ++i) ps->doUpdate(0.125f);
    const Particle& p = ps->getParticles()[0];
    EXPECT_NEAR(p.pos.length(), 20.f, 1e-3f);
    EXPECT_NEAR(first.length(), 35.f, 1e-3f);
    // A quarter turn after half a second.
    EXPECT_NEAR(p.pos.x, 0.f, 1e-3f);
    // The absolute value leaves the direction of the turn open.
    EXPECT_NEAR(std::fabs(p.pos.y), 20.f, 1e-3f);
}

TEST_F(ParticleSystemTest, RandomSpreadRepeatsWithTheSameSeed)
{
    // The seed is set before the system is created, so every random draw of the run follows from
    // it. Each run builds a new system and returns only the x positions.
    auto run = [](long seed) {
        srand48(seed);
        ParticleSystemQuad* ps = ParticleSystemQuad::create(kSparkPlist);
        // Ten steps make 1/6 s, time for about six births at 40 per second.
        for (int i = 0; i < 10; ++i) ps->doUpdate(1.f / 60.f);
        std::vector<float> xs;
        for (const Particle& p : ps->getParticles()) xs.push_back(p.pos.x);
        return xs;
    };
    const std::vector<float> a = run(7), b = run(7), c = run(8);
    ASSERT_FALSE(a.empty());
    // Exact equality is right here: the same seed and the same steps must repeat the same
    // arithmetic.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticleSystemTest, FreeParticlesStayBehindAMovingEmitter)
{
    ParticleSystemQuad* ps = steadySystem(1);
    ps->doUpdate(0.125f);
    ps->setPosition(100, 0);
    // Called directly, so the quads are rebuilt after the move without time passing or another
    // birth.
    ps->updateQuads();
    ASSERT_EQ(ps->getTextureAtlas()->getTotalQuads(), 1u);
    // A reference, so it also shows what the second updateQuads writes into the same slot.
    const Quad& q = ps->getTextureAtlas()->getQuads()[0];
    // Quad corners are relative to the emitter. The particle was born at 0 and the emitter is now
    // at 100, so its centre reads 0 - 100 = -100.
    EXPECT_NEAR((q.bl.x + q.tr.x) / 2, -100.f, 1e-3f);  // still at the old world place
    // Grouped particles travel with their emitter, so the same particle is back at the centre.
    ps->config().positionType = ParticleEmitterConfig::PositionType::Grouped;
    ps->updateQuads();
    EXPECT_NEAR((q.bl.x + q.tr.x) / 2, 0.f, 1e-3f);
}

class ParticleSystemDrawTest : public testsupport::HeadlessGLFixture {};

TEST_F(ParticleSystemDrawTest, DrawsItsParticlesWhereTheyAre)
{
    Scene* scene = Scene::create();
    ParticleSystemQuad* ps = steadySystem(1);
    ps->config().startSize = 24.f;
    ps->config().startColor = Color4F(1, 1, 0, 1);
    // Start and end colour are the same, so the particle's age does not matter to the pixels.
    ps->config().endColor = Color4F(1, 1, 0, 1);
    ps->setPosition(200, 300);
    scene->addChild(ps);
    Director::getInstance()->runWithScene(scene);
    // The particle must exist before the frame is drawn.
    ps->doUpdate(0.125f);
    drawFrame();
    const std::vector<unsigned char> pixels = gl->readPixels();
    const Color4B centre = gl->pixelAt(pixels, 200, 300);
    EXPECT_GT(centre.r, 200);
    EXPECT_GT(centre.g, 200);
    EXPECT_LT(centre.b, 30);
    // A size of 24 reaches 12 pixels from the centre, so a point 30 pixels to the right must be
    // background.
    EXPECT_LT(gl->pixelAt(pixels, 230, 300).r, 30);
    EXPECT_LT(gl->pixelAt(pixels, 427, 240).r, 30);
}

}  // namespace
