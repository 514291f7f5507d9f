#include "toolkit/HxSpriteX.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/render/ClipVolume.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/MatrixStack.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteBatcher.h"
#include "engine/render/Texture2D.h"
#include "toolkit/SPXData.h"

namespace {

uint8_t unitToByte(float f)
{
    if (!(f > 0.f)) return 0;
    if (f >= 1.f) return 255;
    return static_cast<uint8_t>(f * 255.f);
}

}  // namespace

HxSpriteX::HxSpriteX() = default;

HxSpriteX::~HxSpriteX() { engine::safeRelease(m_Data); }

HxSpriteX* HxSpriteX::createSpriteX(SPXData* data)
{
    auto* sprite = new HxSpriteX();
    sprite->setData(data);
    sprite->autorelease();
    sprite->setShaderProgram(engine::ShaderCache::getInstance()->getProgram(engine::ShaderCache::kPositionTextureColor));
    return sprite;
}

void HxSpriteX::setData(SPXData* data)
{
    // Retained, so a cache entry replaced or released while this node still
    // shows it cannot leave the node pointing at freed data.
    engine::safeRetain(data);
    engine::safeRelease(m_Data);
    m_Data = data;
    const int cmax = data ? data->getMaxTileCount() : 0;
    m_VertexColors.assign(static_cast<size_t>(6 * cmax) * 4, 1.f);
    m_FilledColorVertices = 6 * cmax;
    m_FilledColor = engine::Color4B(255, 255, 255, 255);
    setTexture(data ? data->getTexture2D() : nullptr);
}

int HxSpriteX::getCurrentFrame() const
{
    return m_Data ? m_Data->getSequenceFrame(m_SequenceIndex, m_FrameIndex) : -1;
}

void HxSpriteX::doUpdate(float dt)
{
    // A non-positive or NaN interval would never let the loop end; neither
    // would an infinite dt.
    if (!(m_FrameInterval > 0.f) || !std::isfinite(dt)) return;
    m_ElapsedTime += dt;
    if (m_ElapsedTime < m_FrameInterval) return;
    // A listener may drop the last reference to this sprite (by removing it
    // from its parent); keep it alive until the end of the frame.
    const bool guard = m_PointListener || m_RectListener;
    if (guard) retain();
    if (std::floor(static_cast<double>(m_ElapsedTime) / m_FrameInterval) > kMaxStepsPerUpdate) {
        const long steps = skipWholeTurns();
        for (long i = 0; i < steps; ++i) nextFrame();
    } else {
        stepIntervals();
    }
    if (guard) autorelease();
}

void HxSpriteX::stepIntervals()
{
    // One interval at a time, each read afresh: a listener may change the
    // rate, and the step goes on with the interval then in place.
    long steps = 0;
    while (m_ElapsedTime >= m_FrameInterval && steps < kMaxStepsPerUpdate) {
        nextFrame();
        m_ElapsedTime -= m_FrameInterval;
        ++steps;
    }
    if (!std::isfinite(m_ElapsedTime)) m_ElapsedTime = 0.f;  // the rate went to 0 fps
    // Sped up past a frame's worth of steps: the rest of this step is dropped.
    if (steps == kMaxStepsPerUpdate && m_FrameInterval > 0.f && m_ElapsedTime >= m_FrameInterval)
        m_ElapsedTime = static_cast<float>(std::fmod(static_cast<double>(m_ElapsedTime), m_FrameInterval));
}

long HxSpriteX::skipWholeTurns()
{
    // Far more steps than a frame can play (an absurd dt or interval): the
    // remainder at once, and only the last turns through the sequence, which
    // leave the same frame as playing every step would.
    const double interval = m_FrameInterval;
    const double whole = std::floor(m_ElapsedTime / interval);
    m_ElapsedTime = static_cast<float>(std::fmod(static_cast<double>(m_ElapsedTime), interval));
    const int length = m_Data ? std::max(1, m_Data->getSequenceLength(m_SequenceIndex)) : 1;
    const double limit = std::max<double>(kMaxStepsPerUpdate, length);
    const double turnRemainder = std::fmod(whole, length);
    return static_cast<long>(limit - std::fmod(limit - turnRemainder, length));
}

void HxSpriteX::nextFrame()
{
    m_FrameIndex += 1;
    const int length = m_Data ? m_Data->getSequenceLength(m_SequenceIndex) : 0;
    if (m_FrameIndex >= length) m_FrameIndex = m_IsFinalHold ? length - 1 : 0;

    if (m_PointListener) {
        engine::Vec2 point;
        if (getReferencePoint(m_PointListenerIndex, point)) {
            Listener call = m_PointListener;  // the callee may replace it
            call(this, &point);
        }
    }
    if (m_RectListener) {
        engine::Rect rect;
        if (getCollision(m_RectListenerIndex, rect)) {
            Listener call = m_RectListener;
            call(this, &rect);
        }
    }
}

bool HxSpriteX::isFinalFrame()
{
    const int length = m_Data ? m_Data->getSequenceLength(m_SequenceIndex) : 0;
    return m_FrameIndex == length - 1;
}

void HxSpriteX::setFrameFrequency(float framesPerSecond)
{
    m_FrameFrequency = framesPerSecond;
    m_FrameInterval = 1.f / m_FrameFrequency / m_FrameFrequencyScale;
}

void HxSpriteX::setFrameFrequencyScale(float scale)
{
    m_FrameFrequencyScale = scale;
    m_FrameInterval = 1.f / m_FrameFrequency / m_FrameFrequencyScale;
}

void HxSpriteX::setColor(const engine::Color3B& color) { engine::Node::setColor(color); }

void HxSpriteX::setColor(float r, float g, float b, float a)
{
    setColor(engine::Color3B(unitToByte(r), unitToByte(g), unitToByte(b)));
    setOpacity(unitToByte(a));
}

void HxSpriteX::setOpacity(uint8_t opacity) { engine::Node::setOpacity(opacity); }

bool HxSpriteX::getFrameBounds(int frame, engine::Rect& rect)
{
    engine::Rect r;
    if (!m_Data || !m_Data->getFrameBounds(frame, r)) return false;
    r.origin.x += std::trunc(m_position.x);
    r.origin.y += std::trunc(m_position.y);
    rect = r;
    return true;
}

bool HxSpriteX::getFrameBounds(engine::Rect& rect) { return getFrameBounds(getCurrentFrame(), rect); }

bool HxSpriteX::getCollision(int i, engine::Rect& rect)
{
    engine::Rect r;
    if (!m_Data || !m_Data->getCollision(getCurrentFrame(), i, r)) return false;
    r.origin.x += std::trunc(m_position.x);
    r.origin.y += std::trunc(m_position.y);
    rect = r;
    return true;
}

bool HxSpriteX::getReferencePoint(int i, engine::Vec2& point)
{
    engine::Vec2 p;
    if (!m_Data || !m_Data->getReferencePoint(getCurrentFrame(), i, p)) return false;
    point = p + m_position;
    return true;
}

namespace {

HxSpriteX::Listener bindMember(engine::Ref* target, SEL_SpriteXListener fn)
{
    if (!target || !fn) return {};
    return [target, fn](HxSpriteX* sprite, void* data) { (target->*fn)(sprite, data); };
}

}  // namespace

void HxSpriteX::registerPointListener(engine::Ref* target, SEL_SpriteXListener fn, int pointIndex)
{
    registerPointListener(bindMember(target, fn), pointIndex);
}

void HxSpriteX::registerPointListener(Listener fn, int pointIndex)
{
    m_PointListener = std::move(fn);
    m_PointListenerIndex = pointIndex;
}

void HxSpriteX::registerRectListener(engine::Ref* target, SEL_SpriteXListener fn, int rectIndex)
{
    registerRectListener(bindMember(target, fn), rectIndex);
}

void HxSpriteX::registerRectListener(Listener fn, int rectIndex)
{
    m_RectListener = std::move(fn);
    m_RectListenerIndex = rectIndex;
}

void HxSpriteX::draw()
{
    // Nothing to draw without data, a program or a picture; a frame outside
    // the data (a damaged file or a bad index) has no tiles.
    if (!m_Data || !m_ShaderProgram || !m_Texture) return;
    const int frame = getCurrentFrame();
    const int tiles = m_Data->getTileCount(frame);
    if (tiles <= 0) return;
    const int n = 6 * tiles;
    if (static_cast<size_t>(n) * 4 > m_VertexColors.size()) return;  // data replaced behind our back
    // Shots that flew off the screen are still on the field: their frames
    // would be set up and clipped away vertex by vertex.
    const float* vertices = m_Data->getFrameVertices(frame, m_IsMirror);
    const engine::Mat4 mvp = engine::MatrixStack::currentMVP();
    if (engine::outsideClipVolume(mvp, vertices, static_cast<size_t>(n))) return;

    // Queued sprite quads go first (they set state of their own), so the
    // painter's order holds.
    engine::SpriteBatcher::flush();
    const engine::Color4B tint(m_color.r, m_color.g, m_color.b, m_opacity);
    const float r = tint.r / 255.f, g = tint.g / 255.f, b = tint.b / 255.f, a = tint.a / 255.f;
    // Every vertex has the tint: an equivalent program without the colour
    // attribute draws the same pixels for less.
    engine::ShaderCache* shaders = engine::ShaderCache::getInstance();
    engine::ShaderProgram* oneColour = shaders->oneColourProgram(m_ShaderProgram, r, g, b, a);
    engine::ShaderProgram* program = oneColour ? oneColour : m_ShaderProgram;
    program->use();
    program->setUniformMVP(mvp);
    engine::GLStateCache::enableVertexAttribs(oneColour ? engine::GLStateCache::kFlagPosTex
                                                        : engine::GLStateCache::kFlagPosColorTex);
    engine::GLStateCache::blendFunc(m_BlendFunc);
    m_Texture->bind();

    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(engine::GLStateCache::kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, vertices);
    glVertexAttribPointer(engine::GLStateCache::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, 0,
                          m_Data->getFrameTexCoords(frame));
    if (!oneColour && (!(tint == m_FilledColor) || n > m_FilledColorVertices)) {
        for (int k = 0; k < n; ++k) {
            float* c = &m_VertexColors[static_cast<size_t>(4 * k)];
            c[0] = r;
            c[1] = g;
            c[2] = b;
            c[3] = a;
        }
        m_FilledColor = tint;
        m_FilledColorVertices = n;
    }
    if (!oneColour)
        glVertexAttribPointer(engine::GLStateCache::kAttribColor, 4, GL_FLOAT, GL_FALSE, 0, m_VertexColors.data());
    glDrawArrays(GL_TRIANGLES, 0, n);
    engine::GLStateCache::addDrawCalls(1);
}
