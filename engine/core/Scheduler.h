// Per-frame update targets by priority, then timed calls. Removing a
// target or timer from inside a call is safe; it stops at once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Scheduler : public Ref {
public:
    static constexpr unsigned int kRepeatForever = 0xfffffffe;
    using Callback = std::function<void(float)>;

    static Scheduler* create();
    ~Scheduler() override;

    // One update target per object; a second call changes nothing.
    // Lower priorities run first. The target is not retained.
    void scheduleUpdate(Ref* target, int priority, bool paused, Callback fn);
    void unscheduleUpdate(Ref* target);
    bool isUpdateScheduled(const Ref* target) const;

    // A timed call: first after `delay` (or `interval` when delay is 0),
    // then every `interval`, `repeat` more times (kRepeatForever: no end).
    // Scheduling the same key on the same target again updates the interval.
    void schedule(Callback fn, Ref* target, const std::string& key, float interval, unsigned int repeat,
                  float delay, bool paused);
    void scheduleOnce(Callback fn, Ref* target, const std::string& key, float delay);
    void unschedule(const std::string& key, Ref* target);
    void unscheduleAllForTarget(Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);

    // Multiplies dt for everything this scheduler drives.
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

    void update(float dt);

private:
    Scheduler() = default;
    struct UpdateEntry {
        Ref* target;
        int priority;
        bool paused;
        bool removed;
        unsigned long order;
        // Shared, so that a call holds its function without copying it (a
        // copy may allocate) while the entry moves or goes.
        std::shared_ptr<const Callback> fn;
    };
    struct Timer {
        Ref* target;
        std::string key;
        std::shared_ptr<const Callback> fn;
        float interval;
        float delay;
        double elapsed;
        unsigned int repeat;
        unsigned int timesExecuted;
        bool useDelay;
        bool paused;
        bool removed;
    };
    Timer* findTimer(const std::string& key, const Ref* target);
    const Timer* findTimer(const std::string& key, const Ref* target) const;
    void compact();

    std::vector<UpdateEntry> m_updates;  // sorted by priority, then order
    std::vector<std::unique_ptr<Timer>> m_timers;
    std::vector<std::pair<Ref*, unsigned long>> m_updateOrder;
    unsigned long m_nextOrder = 0;
    float m_timeScale = 1.f;
    bool m_updating = false;
};

}  // namespace engine
