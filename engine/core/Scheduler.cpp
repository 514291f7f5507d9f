#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Frame times summed in floats fall short of round numbers: a call due
// within this much counts as due, so a 1 s delay at 1/60 fires on frame 60.
constexpr double kDueTolerance = 1e-5;
}  // namespace

Scheduler* Scheduler::create()
{
    return autoreleased(new Scheduler());
}

Scheduler::~Scheduler()
{
    // A function that dies here may free a node that unschedules itself:
    // let it find empty lists, not half-destroyed ones.
    std::vector<UpdateEntry> updates;
    updates.swap(m_updates);
    std::vector<std::unique_ptr<Timer>> timers;
    timers.swap(m_timers);
}

void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused, Callback fn)
{
    if (!target || !fn) return;
    for (auto& e : m_updates) {
        if (e.target == target && !e.removed) return;
    }
    UpdateEntry entry{target, priority, paused, false, m_nextOrder++, std::make_shared<const Callback>(std::move(fn))};
    auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), entry, [](const UpdateEntry& a, const UpdateEntry& b) {
        return a.priority < b.priority;
    });
    m_updates.insert(pos, std::move(entry));
}

void Scheduler::unscheduleUpdate(Ref* target)
{
    for (auto& e : m_updates) {
        if (e.target != target || e.removed) continue;
        e.removed = true;
        if (!m_updating) compact();
        return;
    }
}

bool Scheduler::isUpdateScheduled(const Ref* target) const
{
    return std::any_of(m_updates.begin(), m_updates.end(),
                       [target](const UpdateEntry& e) { return e.target == target && !e.removed; });
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const Ref* target)
{
    for (auto& t : m_timers)
        if (!t->removed && t->target == target && t->key == key) return t.get();
    return nullptr;
}

const Scheduler::Timer* Scheduler::findTimer(const std::string& key, const Ref* target) const
{
    for (auto& t : m_timers)
        if (!t->removed && t->target == target && t->key == key) return t.get();
    return nullptr;
}

void Scheduler::schedule(Callback fn, Ref* target, const std::string& key, float interval, unsigned int repeat,
                         float delay, bool paused)
{
    if (!fn) return;
    if (Timer* t = findTimer(key, target)) {
        t->interval = interval;
        return;
    }
    auto t = std::make_unique<Timer>();
    t->target = target;
    t->key = key;
    t->fn = std::make_shared<const Callback>(std::move(fn));
    t->interval = interval;
    t->delay = delay;
    t->elapsed = -1.f;
    t->repeat = repeat;
    t->timesExecuted = 0;
    t->useDelay = delay > 0.f;
    t->paused = paused;
    t->removed = false;
    m_timers.push_back(std::move(t));
}

void Scheduler::scheduleOnce(Callback fn, Ref* target, const std::string& key, float delay)
{
    schedule(std::move(fn), target, key, 0.f, 0, delay, false);
}

void Scheduler::unschedule(const std::string& key, Ref* target)
{
    if (Timer* t = findTimer(key, target)) t->removed = true;
    if (!m_updating) compact();
}

void Scheduler::unscheduleAllForTarget(Ref* target)
{
    for (auto& t : m_timers)
        if (t->target == target) t->removed = true;
    unscheduleUpdate(target);
    if (!m_updating) compact();
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const { return findTimer(key, target); }

void Scheduler::pauseTarget(Ref* target)
{
    for (auto& e : m_updates)
        if (e.target == target) e.paused = true;
    for (auto& t : m_timers)
        if (t->target == target) t->paused = true;
}

void Scheduler::resumeTarget(Ref* target)
{
    for (auto& e : m_updates)
        if (e.target == target) e.paused = false;
    for (auto& t : m_timers)
        if (t->target == target) t->paused = false;
}

void Scheduler::compact()
{
    bool updatesGone = std::any_of(m_updates.begin(), m_updates.end(), [](const UpdateEntry& e) { return e.removed; });
    bool timersGone =
        std::any_of(m_timers.begin(), m_timers.end(), [](const std::unique_ptr<Timer>& t) { return t->removed; });
    if (!updatesGone && !timersGone) return;
    // The dropped functions are destroyed only once both lists are whole
    // again: one may hold the last reference to a node, whose destructor
    // unschedules it from here.
    std::vector<UpdateEntry> updates;
    std::vector<std::unique_ptr<Timer>> timers;
    if (updatesGone) {
        std::vector<UpdateEntry> kept;
        kept.reserve(m_updates.size());
        for (auto& e : m_updates) (e.removed ? updates : kept).push_back(std::move(e));
        m_updates.swap(kept);
    }
    if (timersGone) {
        std::vector<std::unique_ptr<Timer>> kept;
        kept.reserve(m_timers.size());
        for (auto& t : m_timers) (t->removed ? timers : kept).push_back(std::move(t));
        m_timers.swap(kept);
    }
}

void Scheduler::update(float dt)
{
    dt *= m_timeScale;
    m_updating = true;

    // Entries added during the pass wait for the next frame.
    const size_t updateCount = m_updates.size();
    // The list's storage is kept from frame to frame (a frame allocates
    // nothing); taken out so that a nested update gets a list of its own.
    std::vector<std::pair<Ref*, unsigned long>> order;
    order.swap(m_updateOrder);
    order.clear();
    order.reserve(updateCount);
    for (size_t i = 0; i < updateCount; ++i) order.emplace_back(m_updates[i].target, m_updates[i].order);
    for (auto& [target, id] : order) {
        for (auto& e : m_updates) {
            if (e.order != id) continue;
            if (!e.removed && !e.paused) {
                std::shared_ptr<const Callback> fn = e.fn;  // the entry may move while it runs
                (*fn)(dt);
            }
            break;
        }
        (void)target;
    }
    order.clear();
    m_updateOrder.swap(order);

    const size_t timerCount = m_timers.size();
    for (size_t i = 0; i < timerCount; ++i) {
        Timer* t = m_timers[i].get();
        if (t->removed || t->paused) continue;
        if (t->elapsed < 0.f) {
            t->elapsed = 0.f;
            t->timesExecuted = 0;
            // A fresh timer counts from now; the first tick still adds dt.
        }
        t->elapsed += dt;
        bool forever = t->repeat == kRepeatForever;
        double due = t->useDelay ? t->delay : t->interval;
        if (t->elapsed + kDueTolerance < due) continue;
        // What ran past the due time counts towards the next call.
        double over = t->elapsed - due;
        double carried = 0.0;
        if (over > 0.0 && t->interval > 0.f) carried = std::fmod(over, static_cast<double>(t->interval));
        float sinceLast = static_cast<float>(t->elapsed);
        t->elapsed = carried;
        t->useDelay = false;
        std::shared_ptr<const Callback> fn = t->fn;
        (*fn)(sinceLast);
        t->timesExecuted++;
        if (!forever && t->timesExecuted > t->repeat) t->removed = true;
    }

    m_updating = false;
    compact();
}

}  // namespace engine
