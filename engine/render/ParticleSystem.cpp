/*
 * Turns a particle property list into an emitter configuration and a texture, then simulates the
 * particles step by step. Initialisation sets the capacity first, since the default emission rate
 * is worked out from it, then the configuration, the blend function and last the texture, which
 * may change the blend function. After that doUpdate() adds new particles, whose random values and
 * rates of change initParticle() fixes at birth, then ages and moves the live ones and drops the
 * dead. Both halves share m_particles, a dense array in which a particle's index may change from
 * one step to the next.
 */
#include "engine/render/ParticleSystem.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Uniform in [-1, 1) from the process's 48-bit generator.
float randomMinus1To1() { return static_cast<float>(lrand48()) * 4.656613e-10f * 2.f - 1.f; }

// Zero variance returns the value untouched and draws no random number. Otherwise 10 with a
// variance of 2 gives something from 8 up to 12.
float vary(float value, float variance) { return variance == 0.f ? value : value + variance * randomMinus1To1(); }

float clamp01(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }

float radians(float degrees) { return degrees * kPi / 180.f; }

Color4F readColor(Dictionary* dict, const std::string& prefix, const Color4F& fallback)
{
    return Color4F(dict->floatForKey(prefix + "Red", fallback.r), dict->floatForKey(prefix + "Green", fallback.g),
                   dict->floatForKey(prefix + "Blue", fallback.b), dict->floatForKey(prefix + "Alpha", fallback.a));
}

// Takes the standard and the URL-safe alphabet. Six bits go in per character and a byte comes out
// once eight are waiting: "TW" gives 19 and 22, so 19 * 64 + 22 = 1238, and 1238 >> 4 is 77, the
// letter M. Leftover bits that fill no byte are dropped.
std::vector<unsigned char> decodeBase64(const std::string& text)
{
    std::vector<unsigned char> out;
    out.reserve(text.size() * 3 / 4);
    unsigned buffer = 0;
    int bits = 0;
    for (char ch : text) {
        int v;
        if (ch >= 'A' && ch <= 'Z') v = ch - 'A';
        else if (ch >= 'a' && ch <= 'z') v = ch - 'a' + 26;
        else if (ch >= '0' && ch <= '9') v = ch - '0' + 52;
        else if (ch == '+' || ch == '-') v = 62;
        else if (ch == '/' || ch == '_') v = 63;
        else if (ch == '=') break;
        else continue;  // line breaks and spaces in the list's text
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<unsigned char>((buffer >> bits) & 0xFF));
        }
    }
    return out;
}

// Inflates gzip or zlib data; empty when the data is neither.
std::vector<unsigned char> inflateData(const std::vector<unsigned char>& in)
{
    std::vector<unsigned char> out;
    if (in.empty()) return out;
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return out;  // +32: detect gzip or zlib headers
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    unsigned char chunk[16384];
    int rc = Z_OK;
    // Embedded pictures are small; the cap only guards against a bomb.
    const size_t kMaxOut = 64u << 20;
    while (rc == Z_OK && out.size() < kMaxOut) {
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.insert(out.end(), chunk, chunk + (sizeof chunk - zs.avail_out));
    }
    inflateEnd(&zs);
    // Output counts only if the stream reached its end, so damaged data, truncated data and data
    // cut off by the cap come back empty, not half inflated.
    if (rc != Z_STREAM_END) out.clear();
    return out;
}

}  // namespace

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::initWithTotalParticles(unsigned int count)
{
    if (!Node::init()) return false;
    setTotalParticles(count);
    m_active = true;
    m_elapsed = 0.f;
    m_emitCounter = 0.f;
    return true;
}

void ParticleSystem::setTotalParticles(unsigned int count)
{
    m_totalParticles = count;
    // Lowering the capacity drops the particles at the end of the array at once. Reserving the
    // full count here keeps emission from reallocating the array in the middle of a step.
    if (m_particles.size() > count) m_particles.resize(count);
    m_particles.reserve(count);
}

bool ParticleSystem::initWithFile(const std::string& plistFile)
{
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(plistFile);
    Dictionary* dict = PropertyList::dictionaryFromFile(fullPath);
    if (!dict || dict->count() == 0) {
        log("particles", "cannot read particle list \"%s\"", plistFile.c_str());
        return false;
    }
    return initWithDictionary(dict, FileUtils::directoryOf(fullPath));
}

bool ParticleSystem::initWithDictionary(Dictionary* dict, const std::string& directory)
{
    if (!dict) return false;
    int maxParticles = dict->intForKey("maxParticles", 0);
    if (maxParticles < 0) maxParticles = 0;
    // A damaged list must not reserve gigabytes; no effect needs this many.
    constexpr int kMostParticles = 100000;
    if (maxParticles > kMostParticles) {
        log("particles", "maxParticles %d cut to %d", maxParticles, kMostParticles);
        maxParticles = kMostParticles;
    }
    // This has to come before the rate below, which reads m_totalParticles, and before
    // loadTexture(), whose setTexture() call is virtual and may rely on what a subclass built
    // here.
    if (!initWithTotalParticles(static_cast<unsigned>(maxParticles))) return false;

    ParticleEmitterConfig c;
    c.duration = dict->floatForKey("duration", ParticleEmitterConfig::kDurationInfinity);
    c.mode = dict->intForKey("emitterType", 0) == 1 ? ParticleEmitterConfig::Mode::Radius
                                                      : ParticleEmitterConfig::Mode::Gravity;
    switch (dict->intForKey("positionType", 0)) {
    case 1: c.positionType = ParticleEmitterConfig::PositionType::Relative; break;
    case 2: c.positionType = ParticleEmitterConfig::PositionType::Grouped; break;
    default: c.positionType = ParticleEmitterConfig::PositionType::Free; break;
    }
    c.life = dict->floatForKey("particleLifespan", 1.f);
    c.lifeVar = dict->floatForKey("particleLifespanVariance", 0.f);
    c.angle = dict->floatForKey("angle", 0.f);
    c.angleVar = dict->floatForKey("angleVariance", 0.f);
    // The designer's preview position; the node's position places the emitter.
    c.sourcePosition = Vec2();
    c.positionVar = Vec2(dict->floatForKey("sourcePositionVariancex"), dict->floatForKey("sourcePositionVariancey"));
    c.startSize = dict->floatForKey("startParticleSize", 8.f);
    c.startSizeVar = dict->floatForKey("startParticleSizeVariance", 0.f);
    c.endSize = dict->floatForKey("finishParticleSize", ParticleEmitterConfig::kSizeEqualToStart);
    c.endSizeVar = dict->floatForKey("finishParticleSizeVariance", 0.f);
    c.startColor = readColor(dict, "startColor", Color4F(1, 1, 1, 1));
    c.startColorVar = readColor(dict, "startColorVariance", Color4F(0, 0, 0, 0));
    c.endColor = readColor(dict, "finishColor", Color4F(1, 1, 1, 0));
    c.endColorVar = readColor(dict, "finishColorVariance", Color4F(0, 0, 0, 0));
    c.startSpin = dict->floatForKey("rotationStart", 0.f);
    c.startSpinVar = dict->floatForKey("rotationStartVariance", 0.f);
    c.endSpin = dict->floatForKey("rotationEnd", 0.f);
    c.endSpinVar = dict->floatForKey("rotationEndVariance", 0.f);

    c.gravity = Vec2(dict->floatForKey("gravityx"), dict->floatForKey("gravityy"));
    c.speed = dict->floatForKey("speed", 0.f);
    c.speedVar = dict->floatForKey("speedVariance", 0.f);
    c.radialAccel = dict->floatForKey("radialAcceleration", 0.f);
    c.radialAccelVar = dict->floatForKey("radialAccelVariance", 0.f);
    c.tangentialAccel = dict->floatForKey("tangentialAcceleration", 0.f);
    c.tangentialAccelVar = dict->floatForKey("tangentialAccelVariance", 0.f);

    // The list's maximum radius is where a particle starts and the minimum is where it ends. With
    // no minRadius the end is 0, so particles close in on the source, unlike the struct's default
    // of keeping the start radius.
    c.startRadius = dict->floatForKey("maxRadius", 0.f);
    c.startRadiusVar = dict->floatForKey("maxRadiusVariance", 0.f);
    c.endRadius = dict->floatForKey("minRadius", 0.f);
    c.endRadiusVar = dict->floatForKey("minRadiusVariance", 0.f);
    c.rotatePerSecond = dict->floatForKey("rotatePerSecond", 0.f);
    c.rotatePerSecondVar = dict->floatForKey("rotatePerSecondVariance", 0.f);

    // Lists give no rate: the system keeps itself full over one life.
    float rate = dict->floatForKey("emissionRate", -1.f);
    // A negative rate is treated like a missing one. With 200 particles and a life of 2 seconds
    // the rate becomes 100 per second, so new particles replace the dying ones; a life of 0 gives
    // rate 0 and no emission.
    if (rate < 0.f) rate = c.life > 0.f ? static_cast<float>(m_totalParticles) / c.life : 0.f;
    c.emissionRate = rate;
    m_config = c;

    m_blendFunc.src = static_cast<unsigned>(dict->intForKey("blendFuncSource", static_cast<int>(BlendFunc::kOne)));
    m_blendFunc.dst =
        static_cast<unsigned>(dict->intForKey("blendFuncDestination", static_cast<int>(BlendFunc::kOneMinusSrcAlpha)));
    loadTexture(dict, directory);
    return true;
}

// Tries the cache, then the file, then the picture embedded in the list, and stops at the first
// that gives a texture. Failure is not passed on: the current texture stays and
// initWithDictionary() still returns true.
void ParticleSystem::loadTexture(Dictionary* dict, const std::string& directory)
{
    std::string name = dict->valueForKey("textureFileName");
    std::string path;
    if (!name.empty())
        path = (directory.empty() || FileUtils::getInstance()->isAbsolutePath(name)) ? name : directory + "/" + name;

    TextureCache* cache = TextureCache::getInstance();
    if (!path.empty()) {
        if (Texture2D* cached = cache->textureForKey(path)) {
            setTexture(cached);
            return;
        }
        if (FileUtils::getInstance()->isFileExist(path)) {
            if (Texture2D* tex = cache->addImage(path)) {
                setTexture(tex);
                return;
            }
        }
    }
    std::string embedded = dict->valueForKey("textureImageData");
    if (!embedded.empty()) {
        std::vector<unsigned char> bytes = decodeBase64(embedded);
        std::vector<unsigned char> inflated = inflateData(bytes);
        // Data that does not inflate is taken to be the picture file itself, so both compressed
        // and plain embedded pictures work.
        const std::vector<unsigned char>& picture = inflated.empty() ? bytes : inflated;
        Image* image = Image::create();
        if (image && image->initWithImageData(picture.data(), picture.size())) {
            std::string key = path.empty() ? "particle-embedded:" + std::to_string(picture.size()) : path;
            if (Texture2D* tex = cache->addImage(image, key)) {
                setTexture(tex);
                return;
            }
        }
        log("particles", "embedded picture of \"%s\" cannot be decoded", name.c_str());
        return;
    }
    if (!name.empty()) log("particles", "particle picture \"%s\" not found", path.c_str());
}

// Adjusts the blend function as it stands at this call; one set later through setBlendFunc() is
// stored unchanged. With kSrcAlpha left in place, a white pixel at alpha 0.5, already stored as
// 0.5, would be multiplied by alpha again and contribute 0.25.
void ParticleSystem::setTexture(Texture2D* texture)
{
    m_texture = texture;
    // Our pictures carry premultiplied alpha, and so do the vertex colours.
    if (texture && texture->hasPremultipliedAlpha() && m_blendFunc.src == BlendFunc::kSrcAlpha) m_blendFunc.src = BlendFunc::kOne;
}

void ParticleSystem::stopSystem()
{
    m_active = false;
    m_emitCounter = 0.f;
}

void ParticleSystem::resetSystem()
{
    m_active = true;
    m_elapsed = 0.f;
    m_emitCounter = 0.f;
    m_particles.clear();
}

// Recorded at birth and asked again when drawing; the difference is how far the emitter has moved
// since. Grouped needs no such correction, so its origin is zero.
Vec2 ParticleSystem::currentEmitterOrigin() const
{
    switch (m_config.positionType) {
    case ParticleEmitterConfig::PositionType::Free: return convertToWorldSpace(Vec2());
    case ParticleEmitterConfig::PositionType::Relative: return m_position;
    default: return Vec2();
    }
}

bool ParticleSystem::addParticle()
{
    if (isFull()) return false;
    m_particles.emplace_back();
    initParticle(m_particles.back());
    return true;
}

// Rolls the random values of one particle and turns each start and end pair into a change per
// second, so doUpdate() only has to add delta * dt. Alpha going from 1 to 0 over 2 seconds gets a
// delta of -0.5.
void ParticleSystem::initParticle(Particle& p)
{
    const ParticleEmitterConfig& c = m_config;
    p.timeToLive = std::max(0.f, vary(c.life, c.lifeVar));
    // A particle that dies at birth still gets a finite rate of change.
    const float life = p.timeToLive > 0.f ? p.timeToLive : 1.f;

    p.pos = Vec2(c.sourcePosition.x + c.positionVar.x * randomMinus1To1(),
                 c.sourcePosition.y + c.positionVar.y * randomMinus1To1());

    Color4F start(clamp01(vary(c.startColor.r, c.startColorVar.r)), clamp01(vary(c.startColor.g, c.startColorVar.g)),
                  clamp01(vary(c.startColor.b, c.startColorVar.b)), clamp01(vary(c.startColor.a, c.startColorVar.a)));
    Color4F end(clamp01(vary(c.endColor.r, c.endColorVar.r)), clamp01(vary(c.endColor.g, c.endColorVar.g)),
                clamp01(vary(c.endColor.b, c.endColorVar.b)), clamp01(vary(c.endColor.a, c.endColorVar.a)));
    p.color = start;
    p.deltaColor = Color4F((end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                           (end.a - start.a) / life);

    const float startSize = std::max(0.f, vary(c.startSize, c.startSizeVar));
    p.size = startSize;
    // The sentinel is tested on the configured value, before variance, so endSizeVar has no effect
    // when the size is to stay constant.
    if (c.endSize == ParticleEmitterConfig::kSizeEqualToStart) {
        p.deltaSize = 0.f;
    } else {
        p.deltaSize = (std::max(0.f, vary(c.endSize, c.endSizeVar)) - startSize) / life;
    }

    const float startSpin = vary(c.startSpin, c.startSpinVar);
    p.rotation = startSpin;
    p.deltaRotation = (vary(c.endSpin, c.endSpinVar) - startSpin) / life;

    p.startPos = currentEmitterOrigin();

    const float a = radians(vary(c.angle, c.angleVar));
    if (c.mode == ParticleEmitterConfig::Mode::Gravity) {
        const float speed = vary(c.speed, c.speedVar);
        p.dir = Vec2(std::cos(a) * speed, std::sin(a) * speed);
        p.radialAccel = vary(c.radialAccel, c.radialAccelVar);
        p.tangentialAccel = vary(c.tangentialAccel, c.tangentialAccelVar);
    } else {
        const float startRadius = vary(c.startRadius, c.startRadiusVar);
        p.radius = startRadius;
        p.deltaRadius = c.endRadius == ParticleEmitterConfig::kRadiusEqualToStart
                            ? 0.f
                            : (vary(c.endRadius, c.endRadiusVar) - startRadius) / life;
        // In this mode doUpdate() rebuilds pos from angle and radius at each step, so the scatter
        // from positionVar above lasts only until the first one.
        p.angle = a;
        p.degreesPerSecond = radians(vary(c.rotatePerSecond, c.rotatePerSecondVar));
    }
}

// Emission comes before the movement loop, so a particle born now is also moved by the full dt of
// this step.
void ParticleSystem::doUpdate(float dt)
{
    if (dt < 0.f) dt = 0.f;
    if (m_active && m_config.emissionRate > 0.f) {
        const float interval = 1.f / m_config.emissionRate;
        // Time spent full is not saved up, otherwise a burst would follow as soon as room appears.
        if (!isFull()) m_emitCounter += dt;
        // A tiny tolerance so a rate that divides the frame exactly emits
        // on that frame rather than one late by rounding.
        while (!isFull() && m_emitCounter >= interval * 0.9999f) {
            addParticle();
            // At 50 per second the interval is 0.02, so a dt of 0.05 emits two particles and
            // carries 0.01 over to the next step.
            m_emitCounter -= interval;
        }
        if (m_emitCounter < 0.f) m_emitCounter = 0.f;
        // The clock runs only while the system is active with a positive rate, so the duration is
        // not used up at rate 0.
        m_elapsed += dt;
        if (m_config.duration != ParticleEmitterConfig::kDurationInfinity && m_config.duration < m_elapsed) stopSystem();
    }

    const bool gravity = m_config.mode == ParticleEmitterConfig::Mode::Gravity;
    size_t i = 0;
    while (i < m_particles.size()) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.f) {
            // Order does not matter for drawing additive sprites much, and
            // a swap keeps removal O(1).
            p = m_particles.back();
            m_particles.pop_back();
            // The index stays put: the particle moved in from the end has not been stepped yet and
            // gets its turn here. If the dead one was itself the last, the loop simply ends.
            continue;
        }
        if (gravity) {
            Vec2 radial;
            const float len = p.pos.length();
            if (len > 0.f) radial = p.pos / len;
            // A quarter turn counter-clockwise from radial, taken before radial is scaled:
            // position (3, 4) gives radial (0.6, 0.8) and tangential (-0.8, 0.6). At the source
            // itself both are zero and only gravity acts.
            Vec2 tangential(-radial.y, radial.x);
            radial = radial * p.radialAccel;
            tangential = tangential * p.tangentialAccel;
            p.dir += (radial + tangential + m_config.gravity) * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The minus signs put angle 0 on the opposite side: with radius 100 the particle sits
            // at (-100, 0).
            p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }

    if (m_autoRemoveOnFinish && isFinished()) setIsDead(true);
}

}  // namespace engine
