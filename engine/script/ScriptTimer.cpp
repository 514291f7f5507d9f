/*
 * Keeps script timers in a map from id to object and drives them from the director's scheduler.
 * The scheduled callback carries only the id, and fire() looks the timer up again, so a call for a
 * removed id does nothing. The timer owns its handler reference and gives it back in the
 * destructor.
 */
#include "engine/script/ScriptTimer.h"

#include <map>

#include "engine/base/ScriptEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace engine {

namespace {

std::map<unsigned int, ScriptTimer*>& timers()
{
    static std::map<unsigned int, ScriptTimer*> live;
    return live;
}

// Starts at 1 because schedule() returns 0 for no handler.
unsigned int g_nextId = 1;
const char* const kKey = "script-timer";

}  // namespace

unsigned int ScriptTimer::schedule(int handler, float interval, bool paused)
{
    if (!handler) return 0;
    unsigned int id = g_nextId++;
    auto* timer = new ScriptTimer(id, handler);
    timers()[id] = timer;
    // Each timer is its own scheduler target, so all can share one key and unschedule() stops just
    // this one. A negative interval counts as 0.
    Director::getInstance()->getScheduler()->schedule([id](float dt) { fire(id, dt); }, timer, kKey,
                                                      interval < 0.f ? 0.f : interval, Scheduler::kRepeatForever,
                                                      0.f, paused);
    return id;
}

void ScriptTimer::unschedule(unsigned int id)
{
    auto it = timers().find(id);
    if (it == timers().end()) return;
    ScriptTimer* timer = it->second;
    // Erased before the release, so the map never holds a pointer to a destroyed timer.
    timers().erase(it);
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(timer);
    timer->release();
}

void ScriptTimer::unscheduleAll()
{
    while (!timers().empty()) unschedule(timers().begin()->first);
}

bool ScriptTimer::isScheduled(unsigned int id) { return timers().count(id) != 0; }

ScriptTimer::~ScriptTimer()
{
    if (ScriptEngine* se = ScriptEngineManager::getInstance()->getScriptEngine()) se->removeScriptHandler(m_handler);
}

void ScriptTimer::fire(unsigned int id, float dt)
{
    auto it = timers().find(id);
    if (it == timers().end()) return;
    ScriptTimer* timer = it->second;
    // The handler may unschedule its own timer.
    timer->retain();
    if (ScriptEngine* se = ScriptEngineManager::getInstance()->getScriptEngine()) se->executeSchedule(timer->m_handler, dt);
    timer->release();
}

}  // namespace engine
