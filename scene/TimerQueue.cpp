/*
 * Keeps a list of owned reminders and, on each update, runs the callbacks whose second has come.
 * Removal during an update only moves a reminder to a second list, so pointers held by the walk
 * stay valid until it ends.
 */
#include "scene/TimerQueue.h"

#include "toolkit/HxWallClock.h"

TimerQueue* TimerQueue::getInstance()
{
    static TimerQueue instance;
    return &instance;
}

void TimerQueue::readClock() { m_LastTime = static_cast<int>(HxWallClock::now()); }

TimerQueneNode* TimerQueue::remindAfter(TimerCallback callback, int seconds)
{
    if (!callback) return nullptr;
    readClock();
    auto node = std::make_unique<TimerQueneNode>();
    // At clock 1000, 5 seconds gives 1005; zero or less is due at the next update.
    node->fireTime = m_LastTime + seconds;
    node->creationTime = m_LastTime;
    node->callback = std::move(callback);
    m_Nodes.push_back(std::move(node));
    return m_Nodes.back().get();
}

std::unique_ptr<TimerQueneNode> TimerQueue::detach(TimerQueneNode* node)
{
    for (size_t i = m_Nodes.size(); i-- > 0;) {
        if (m_Nodes[i].get() != node) continue;
        std::unique_ptr<TimerQueneNode> owned = std::move(m_Nodes[i]);
        m_Nodes.erase(m_Nodes.begin() + static_cast<long>(i));
        return owned;
    }
    return nullptr;
}

void TimerQueue::update()
{
    // The clock is read even while paused; reminders that fall due meanwhile fire at the first
    // update after the pause.
    readClock();
    if (m_IsPause) return;
    m_Updating = true;
    // Walk a copy, newest first: callbacks may remove any reminder (removed
    // ones stay allocated in m_Removed until the walk is over), and
    // reminders they add wait for the next update.
    std::vector<TimerQueneNode*> listed;
    listed.reserve(m_Nodes.size());
    for (const auto& node : m_Nodes) listed.push_back(node.get());
    for (size_t i = listed.size(); i-- > 0;) {
        TimerQueneNode* node = listed[i];
        if (wasRemoved(node) || node->fireTime > m_LastTime) continue;
        // A result of zero or less keeps the reminder, and with fireTime unchanged it fires again
        // at the next update.
        const bool done = !node->callback || node->callback(node) > 0;
        if (done) remove(node);
    }
    m_Updating = false;
    m_Removed.clear();
}

bool TimerQueue::wasRemoved(const TimerQueneNode* node) const
{
    for (const auto& removed : m_Removed)
        if (removed.get() == node) return true;
    return false;
}

// A pointer that is no longer listed is ignored, so a callback may remove its own reminder and
// still return a positive value.
void TimerQueue::remove(TimerQueneNode* node)
{
    std::unique_ptr<TimerQueneNode> owned = detach(node);
    if (owned && m_Updating) m_Removed.push_back(std::move(owned));
}
