/*
 * Keeps registrations in one list and calls the matching handlers when a name is posted. Handlers
 * may add, remove or post while a post runs, so removal then only marks an entry and the outermost
 * post erases the marked ones. The m_posting count of running posts decides which happens.
 */
#include "engine/platform/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::getInstance()
{
    static NotificationCenter center;
    return &center;
}

void NotificationCenter::addObserver(const void* observer, const std::string& name, Handler handler)
{
    if (!handler) return;
    // Marked entries don't count as duplicates, so a handler can remove its registration and add
    // it again during a post.
    for (auto& o : m_observers)
        if (!o.removed && o.owner == observer && o.name == name) return;
    m_observers.push_back({observer, name, std::move(handler), false});
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name)
{
    for (auto& o : m_observers)
        if (o.owner == observer && o.name == name) o.removed = true;
    // Erasing during a post would shift the indexes its loop is using.
    if (m_posting == 0)
        m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(), [](const Observer& o) { return o.removed; }),
                          m_observers.end());
}

void NotificationCenter::removeAllObservers(const void* observer)
{
    for (auto& o : m_observers)
        if (o.owner == observer) o.removed = true;
    if (m_posting == 0)
        m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(), [](const Observer& o) { return o.removed; }),
                          m_observers.end());
}

void NotificationCenter::postNotification(const std::string& name, Ref* object)
{
    // Observers added while posting hear the next post, not this one.
    ++m_posting;
    const size_t count = m_observers.size();
    for (size_t i = 0; i < count; ++i) {
        // Checked at each step, because an earlier handler may have removed this observer.
        if (m_observers[i].removed || m_observers[i].name != name) continue;
        // Called through a copy: a handler that adds an observer may reallocate the list and move
        // the stored one.
        Handler h = m_observers[i].handler;
        h(object);
    }
    if (--m_posting == 0)
        m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(), [](const Observer& o) { return o.removed; }),
                          m_observers.end());
}

size_t NotificationCenter::observerCount(const std::string& name) const
{
    return static_cast<size_t>(std::count_if(m_observers.begin(), m_observers.end(),
                                             [&](const Observer& o) { return !o.removed && o.name == name; }));
}

}  // namespace engine
