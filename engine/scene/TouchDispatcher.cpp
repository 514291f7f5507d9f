/*
 * Turns raw finger ids and points into long-lived Touch objects and routes them to delegates.
 * handleTouches keeps one Touch per finger in m_live from began to ended or cancelled, and
 * dispatch passes the event's touches through the handler list. A handler remembers the touches it
 * claimed on began, and that record decides who hears of their later phases. While m_dispatching
 * is set, additions wait in m_pending and removals only mark entries; compact applies both
 * afterwards.
 */
#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

#include "engine/scene/Touch.h"
#include "engine/scene/TouchDelegate.h"

namespace engine {

TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority)
{
    // A delegate is registered once at most, whichever kind it is; a second add is ignored and
    // keeps the first priority.
    if (!delegate || isRegistered(delegate)) return;
    insertHandler({delegate, priority, false, false, m_nextOrder++, false, {}});
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches)
{
    if (!delegate || isRegistered(delegate)) return;
    insertHandler({delegate, priority, true, swallowsTouches, m_nextOrder++, false, {}});
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate)
{
    for (auto& h : m_pending)
        if (h.delegate == delegate) h.removed = true;
    for (auto& h : m_handlers) {
        if (h.delegate == delegate && !h.removed) {
            // Only marked here, since dispatch may be walking m_handlers by index. The flag also
            // makes isRegistered false at once, so the delegate can be added again during the same
            // event.
            h.removed = true;
            h.claimed.clear();
        }
    }
    if (!m_dispatching) compact();
}

void TouchDispatcher::removeAllDelegates()
{
    // Pointers are copied first because removeDelegate may compact m_handlers, which would
    // invalidate a loop over it.
    std::vector<TouchDelegate*> all;
    for (auto& h : m_handlers) all.push_back(h.delegate);
    for (auto& h : m_pending) all.push_back(h.delegate);
    for (TouchDelegate* d : all) removeDelegate(d);
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const
{
    auto live = [delegate](const Handler& h) { return h.delegate == delegate && !h.removed; };
    return std::any_of(m_handlers.begin(), m_handlers.end(), live) || std::any_of(m_pending.begin(), m_pending.end(), live);
}

void TouchDispatcher::insertHandler(Handler handler)
{
    // Registration from inside a delegate waits until the event is delivered.
    if (m_dispatching) {
        m_pending.push_back(std::move(handler));
        return;
    }
    // upper_bound lands after entries of equal priority, which keeps registration order: a new 0
    // joining 0, 0, 5 goes to index 2.
    auto pos = std::upper_bound(m_handlers.begin(), m_handlers.end(), handler,
                                [](const Handler& a, const Handler& b) { return a.priority < b.priority; });
    m_handlers.insert(pos, std::move(handler));
}

void TouchDispatcher::compact()
{
    m_handlers.erase(std::remove_if(m_handlers.begin(), m_handlers.end(), [](const Handler& h) { return h.removed; }),
                     m_handlers.end());
    // Swapped out so that insertHandler can work on m_handlers while this list is walked.
    // m_dispatching must already be false, or the handlers would just be queued again.
    std::vector<Handler> pending;
    pending.swap(m_pending);
    for (auto& h : pending)
        if (!h.removed) insertHandler(std::move(h));
}

void TouchDispatcher::handleTouches(TouchPhase phase, const std::vector<int>& ids, const std::vector<Vec2>& points)
{
    std::vector<Touch*> touches;
    // An id without a matching point is dropped.
    for (size_t i = 0; i < ids.size() && i < points.size(); ++i) {
        int id = ids[i];
        auto it = m_live.find(id);
        if (phase == TouchPhase::Began) {
            if (it != m_live.end()) continue;  // a second began for a live finger is noise
            Touch* t = Touch::create(id, points[i]);
            m_live[id] = t;
            touches.push_back(t);
        } else {
            // Moves and ends for a finger with no recorded began are ignored.
            if (it == m_live.end()) continue;
            it->second->moveTo(points[i]);
            touches.push_back(it->second.get());
        }
    }
    if (touches.empty()) return;
    // Holds the touches through the callbacks and the erase from m_live below, which can drop the
    // map's reference.
    for (Touch* t : touches) t->retain();
    // With dispatching switched off the fingers are still tracked, so m_live stays right when it
    // is switched on again.
    if (m_dispatchEvents) dispatch(phase, touches);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        for (Touch* t : touches) {
            auto it = m_live.find(t->getID());
            // Erases only if the id still maps to this very Touch, not to a newer one under the
            // same id.
            if (it != m_live.end() && it->second == t) {
                m_live.erase(it);
            }
        }
    }
    for (Touch* t : touches) t->release();
}

void TouchDispatcher::cancelAllTouches()
{
    // Copied because handleTouches erases from m_live. Each touch is cancelled at its current
    // location, so its delta reads zero.
    std::vector<int> ids;
    std::vector<Vec2> points;
    for (auto& kv : m_live) {
        ids.push_back(kv.first);
        points.push_back(kv.second->getLocation());
    }
    handleTouches(TouchPhase::Cancelled, ids, points);
}

// Takes the list by value: swallowed touches are erased from this copy, while handleTouches still
// needs its full list for clean-up.
void TouchDispatcher::dispatch(TouchPhase phase, std::vector<Touch*> touches)
{
    m_dispatching = true;
    const size_t count = m_handlers.size();
    for (size_t i = 0; i < count && !touches.empty(); ++i) {
        if (!m_handlers[i].targeted || m_handlers[i].removed) continue;
        TouchDelegate* d = m_handlers[i].delegate;
        for (auto it = touches.begin(); it != touches.end();) {
            // A delegate removed by an earlier touch of this event may be
            // freed already: it gets none of the others.
            if (m_handlers[i].removed) break;
            Touch* t = *it;
            bool claimed = false;
            if (phase == TouchPhase::Began) {
                // A delegate that removes itself inside onTouchBegan gets no claim, so the touch
                // goes on to the next handler even if it returned true.
                if (d->onTouchBegan(t) && !m_handlers[i].removed) {
                    m_handlers[i].claimed.emplace_back(t);
                    claimed = true;
                }
            } else {
                auto& owned = m_handlers[i].claimed;
                auto c = std::find(owned.begin(), owned.end(), t);
                if (c != owned.end()) {
                    claimed = true;
                    if (phase == TouchPhase::Moved) {
                        d->onTouchMoved(t);
                    } else {
                        if (phase == TouchPhase::Ended) d->onTouchEnded(t);
                        else d->onTouchCancelled(t);
                        // Searched again because the callback may have called removeDelegate,
                        // which clears the claims and invalidates c.
                        auto& still = m_handlers[i].claimed;
                        auto c2 = std::find(still.begin(), still.end(), t);
                        if (c2 != still.end()) {
                            still.erase(c2);
                        }
                    }
                }
            }
            // A claim without swallowing leaves the touch in the list, so later handlers and the
            // all-at-once delegates see it too.
            if (claimed && m_handlers[i].swallows) {
                it = touches.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (size_t i = 0; i < count && !touches.empty(); ++i) {
        if (m_handlers[i].targeted || m_handlers[i].removed) continue;
        TouchDelegate* d = m_handlers[i].delegate;
        switch (phase) {
        case TouchPhase::Began: d->onTouchesBegan(touches); break;
        case TouchPhase::Moved: d->onTouchesMoved(touches); break;
        case TouchPhase::Ended: d->onTouchesEnded(touches); break;
        case TouchPhase::Cancelled: d->onTouchesCancelled(touches); break;
        }
    }
    m_dispatching = false;
    // Runs after the flag is cleared, so pending handlers really enter the list and first hear of
    // the next event.
    compact();
}

}  // namespace engine
