#include "scene/RoundPreload.h"

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/render/GLContext.h"
#include "engine/render/TextureCache.h"
#include "scene/MyGame.h"
#include "scene/RoundAnimations.h"

namespace {
const char* const kKey = "RoundPreload";
// Work per frame, so the screen shown meanwhile keeps its frame rate.
constexpr double kBudgetMs = 10.0;
}  // namespace

RoundPreload* RoundPreload::getInstance()
{
    static RoundPreload* preload = new RoundPreload();
    return preload;
}

void RoundPreload::start()
{
    if (m_running || !engine::GLContext::isAvailable()) return;
    m_running = true;
    m_next = 0;
    m_decoding = false;
    m_frames = 0;
    engine::Director::getInstance()->getScheduler()->schedule([this](float) { step(); }, this, kKey, 0.f,
                                                              engine::Scheduler::kRepeatForever, 0.f, false);
}

void RoundPreload::stop()
{
    m_running = false;
    engine::Director::getInstance()->getScheduler()->unschedule(kKey, this);
}

void RoundPreload::step()
{
    // The round loads whatever is left itself, in its own order.
    if (MyGame::getInstance() || !engine::GLContext::isAvailable()) {
        stop();
        return;
    }
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // The first frame (the start-up's) is left alone; the next only
    // starts the decoding threads.
    if (++m_frames < 2) return;
    if (!m_decoding) {
        cache->decodeAhead(roundPictures());
        m_decoding = true;
        return;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    while (m_next < kRoundAnimationCount &&
           std::chrono::duration<double, std::milli>(Clock::now() - start).count() < kBudgetMs) {
        const RoundAnimation& a = kRoundAnimations[m_next++];
        if (!a.onDemand) cache->preloadImage(a.picture());
    }
    if (m_next >= kRoundAnimationCount) stop();
}
