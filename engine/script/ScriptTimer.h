// Repeating script calls on the director's scheduler: handler(dt) every
// `interval` seconds (every frame for 0) until unscheduled. What scripts
// use for timers that belong to no node.
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class ScriptTimer : public Ref {
public:
    // Takes over the handler reference; returns the timer's id (> 0), or 0
    // for no handler.
    static unsigned int schedule(int handler, float interval, bool paused = false);
    // Stops the timer and releases its handler; unknown ids are ignored.
    static void unschedule(unsigned int id);
    static void unscheduleAll();
    static bool isScheduled(unsigned int id);
    ~ScriptTimer() override;

private:
    ScriptTimer(unsigned int id, int handler) : m_id(id), m_handler(handler) {}
    static void fire(unsigned int id, float dt);

    unsigned int m_id;
    int m_handler;
};

}  // namespace engine
