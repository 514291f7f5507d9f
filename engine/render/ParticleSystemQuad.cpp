/*
 * Draws the particles that the base class simulates. Initialisation creates the atlas with the set
 * picture or, failing that, a generated disc; later texture changes go to the base class and the
 * atlas together. draw() rewrites the atlas from m_particles each time and issues one draw call,
 * so nothing here has to follow particles being born, moved or removed. m_textureRect is kept in
 * pixels of the shown texture and becomes texture coordinates when the quads are written.
 */
#include "engine/render/ParticleSystemQuad.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Image.h"
#include "engine/render/MatrixStack.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

constexpr const char* kDefaultTextureKey = "engine:particle-disc";
constexpr int kDefaultTextureSize = 32;

// Clamps first, because a value above 1 would not fit the byte; 0.5 becomes 128.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

}  // namespace

ParticleSystemQuad::ParticleSystemQuad() = default;

ParticleSystemQuad::~ParticleSystemQuad() = default;

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile)
{
    auto* ps = new ParticleSystemQuad();
    return autoreleased(ps, ps->initWithFile(plistFile));
}

ParticleSystemQuad* ParticleSystemQuad::createWithDictionary(Dictionary* dict, const std::string& directory)
{
    auto* ps = new ParticleSystemQuad();
    return autoreleased(ps, ps->initWithDictionary(dict, directory));
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(unsigned int count)
{
    auto* ps = new ParticleSystemQuad();
    return autoreleased(ps, ps->initWithTotalParticles(count));
}

Texture2D* ParticleSystemQuad::defaultTexture()
{
    TextureCache* cache = TextureCache::getInstance();
    if (Texture2D* tex = cache->textureForKey(kDefaultTextureKey)) return tex;
    // A white disc whose edge fades over the outer third.
    const int n = kDefaultTextureSize;
    std::vector<unsigned char> rgba(static_cast<size_t>(n) * static_cast<size_t>(n) * 4);
    const float c = (n - 1) * 0.5f;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Distance from the centre in units of the half width. Pixel (28, 15) is about 12.51
            // from (15.5, 15.5), so d is 0.78, a is 0.65 and the byte is 167; the corners lie
            // beyond 1 and clamp to 0.
            float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c)) / (n * 0.5f);
            float a = std::clamp((1.f - d) * 3.f, 0.f, 1.f);
            unsigned char v = static_cast<unsigned char>(std::lround(a * 255.f));
            unsigned char* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(n) + static_cast<size_t>(x)) * 4];
            // Equal bytes are white already multiplied by its alpha.
            p[0] = p[1] = p[2] = p[3] = v;
        }
    }
    Image* image = Image::create();
    if (!image->initWithRawData(rgba.data(), n, n, true)) return nullptr;
    return cache->addImage(image, kDefaultTextureKey);
}

bool ParticleSystemQuad::initWithTotalParticles(unsigned int count)
{
    // The base call reaches setTotalParticles() below, which on a first initialisation finds no
    // atlas yet and leaves it to be made here.
    if (!ParticleSystem::initWithTotalParticles(count)) return false;
    Texture2D* tex = m_texture ? m_texture.get() : defaultTexture();
    m_atlas = TextureAtlas::createWithTexture(tex, std::max(1u, count));
    if (!m_atlas) return false;
    if (tex) m_textureRect = Rect(0, 0, static_cast<float>(tex->getPixelsWide()), static_cast<float>(tex->getPixelsHigh()));
    return true;
}

void ParticleSystemQuad::setTotalParticles(unsigned int count)
{
    ParticleSystem::setTotalParticles(count);
    // The atlas only grows; lowering the count keeps its capacity.
    if (m_atlas && m_atlas->getCapacity() < count) m_atlas->resizeCapacity(count);
}

void ParticleSystemQuad::setTexture(Texture2D* texture)
{
    Rect rect;
    if (texture)
        rect = Rect(0, 0, static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh()));
    setTextureWithRect(texture, rect);
}

void ParticleSystemQuad::setTextureWithRect(Texture2D* texture, const Rect& rect)
{
    // The qualified call matters: a virtual setTexture() would come back to this method without
    // end. A null texture stays null in the base class while the atlas shows the disc, and the
    // given rect is then ignored.
    ParticleSystem::setTexture(texture);
    Texture2D* shown = texture ? texture : defaultTexture();
    if (m_atlas) m_atlas->setTexture(shown);
    m_textureRect = texture ? rect
                            : Rect(0, 0, static_cast<float>(shown ? shown->getPixelsWide() : 0),
                                   static_cast<float>(shown ? shown->getPixelsHigh() : 0));
}

void ParticleSystemQuad::updateQuads()
{
    if (!m_atlas) return;
    if (m_atlas->getCapacity() < m_particles.size()) m_atlas->resizeCapacity(m_particles.size());
    // Quads are written anew from index 0, since removing a dead particle can move another into
    // its place.
    m_atlas->removeAllQuads();

    Texture2D* tex = m_atlas->getTexture();
    float u0 = 0.f, v0 = 0.f, u1 = 1.f, v1 = 1.f;
    if (tex && tex->getPixelsWide() > 0 && tex->getPixelsHigh() > 0) {
        const float w = static_cast<float>(tex->getPixelsWide());
        const float h = static_cast<float>(tex->getPixelsHigh());
        // A rect from x 32 to 64 in a picture 64 wide gives u from 0.5 to 1.
        u0 = m_textureRect.getMinX() / w;
        u1 = m_textureRect.getMaxX() / w;
        v0 = m_textureRect.getMinY() / h;
        v1 = m_textureRect.getMaxY() / h;
    }
    const bool premultiply = !tex || tex->hasPremultipliedAlpha();
    // For a particle born with the origin at x 100 and drawn with it at 130, the shift below is
    // -30, which cancels the emitter's move.
    const Vec2 origin = currentEmitterOrigin();
    const bool grouped = m_config.positionType == ParticleEmitterConfig::PositionType::Grouped;

    size_t index = 0;
    for (const Particle& p : m_particles) {
        // Free and relative particles stay where the emitter was at birth.
        const Vec2 centre = grouped ? p.pos : p.pos - (origin - p.startPos);
        const float half = p.size * 0.5f;
        Color4B color = premultiply ? Color4B(toByte(p.color.r * p.color.a), toByte(p.color.g * p.color.a),
                                              toByte(p.color.b * p.color.a), toByte(p.color.a))
                                    : Color4B(toByte(p.color.r), toByte(p.color.g), toByte(p.color.b), toByte(p.color.a));
        Quad q;
        // The order bottom left, bottom right, top left, top right is shared with vs, us and vsTex
        // below; change them together.
        const Vec2 corners[4] = {Vec2(-half, -half), Vec2(half, -half), Vec2(-half, half), Vec2(half, half)};
        Vec2 placed[4];
        if (p.rotation != 0.f) {
            // Clockwise degrees, as node rotations.
            const float r = -p.rotation * 3.14159265358979f / 180.f;
            // At 90 degrees clockwise the corner (half, half) lands on (half, -half).
            const float cr = std::cos(r), sr = std::sin(r);
            for (int k = 0; k < 4; ++k)
                placed[k] = Vec2(centre.x + corners[k].x * cr - corners[k].y * sr,
                                 centre.y + corners[k].x * sr + corners[k].y * cr);
        } else {
            for (int k = 0; k < 4; ++k) placed[k] = centre + corners[k];
        }
        QuadVertex* vs[4] = {&q.bl, &q.br, &q.tl, &q.tr};
        const float us[4] = {u0, u1, u0, u1};
        // The rect is measured from the top, so the bottom corners take the larger v.
        const float vsTex[4] = {v1, v1, v0, v0};
        for (int k = 0; k < 4; ++k) {
            vs[k]->x = placed[k].x;
            vs[k]->y = placed[k].y;
            vs[k]->z = 0.f;
            vs[k]->color = color;
            vs[k]->u = us[k];
            vs[k]->v = vsTex[k];
        }
        m_atlas->updateQuad(q, index++);
    }
}

void ParticleSystemQuad::draw()
{
    if (!GLContext::isAvailable() || m_particles.empty() || !m_atlas) return;
    updateQuads();
    ShaderProgram* program = ShaderCache::getInstance()->getProgram(ShaderCache::kPositionTextureColor);
    if (!program) return;
    // Bound before its uniforms are set, since glUniform calls act on the program in use.
    program->use();
    program->setUniformsForBuiltins();
    GLStateCache::blendFunc(m_blendFunc);
    m_atlas->drawNumberOfQuads(m_particles.size(), 0);
}

}  // namespace engine
