// Hands touch events to the registered delegates: one-by-one delegates
// first (lower priority value first, then in order of registration), each
// may swallow the touches it claims; all-at-once delegates get the rest.
#pragma once

#include <map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Touch.h"

namespace engine {

class TouchDelegate;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchDispatcher {
public:
    ~TouchDispatcher();

    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const TouchDelegate* delegate) const;

    void setDispatchEvents(bool dispatch) { m_dispatchEvents = dispatch; }
    bool isDispatchEvents() const { return m_dispatchEvents; }

    // Touch points already in design coordinates.
    void handleTouches(TouchPhase phase, const std::vector<int>& ids, const std::vector<Vec2>& points);
    // Ends every live touch as cancelled (e.g. when the app goes away).
    void cancelAllTouches();
    size_t liveTouchCount() const { return m_live.size(); }

private:
    struct Handler {
        TouchDelegate* delegate;
        int priority;
        bool targeted;
        bool swallows;
        unsigned long order;
        bool removed;
        std::vector<RefPtr<Touch>> claimed;
    };
    void dispatch(TouchPhase phase, std::vector<Touch*> touches);
    void compact();
    void insertHandler(Handler handler);

    std::vector<Handler> m_handlers;
    std::vector<Handler> m_pending;
    std::map<int, RefPtr<Touch>> m_live;
    unsigned long m_nextOrder = 0;
    bool m_dispatching = false;
    bool m_dispatchEvents = true;
};

}  // namespace engine
