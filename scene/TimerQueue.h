// Reminders on the wall clock at whole-second resolution, independent of
// the frame loop: a reminder fires at the first update() at or after its
// time and stays until its callback returns a positive value. Nothing in
// the game drives it; a caller that uses it calls update() itself.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct TimerQueneNode;
using TimerCallback = std::function<int(TimerQueneNode*)>;

struct TimerQueneNode {
    int fireTime = 0;      // seconds since the epoch
    int creationTime = 0;  // seconds since the epoch
    TimerCallback callback;
    std::string name;  // a label; the queue does not use it
};

class TimerQueue {
public:
    static TimerQueue* getInstance();
    TimerQueue() = default;
    virtual ~TimerQueue() = default;

    virtual bool getIsPause() { return m_IsPause; }
    virtual void setIsPause(bool paused) { m_IsPause = paused; }

    // A reminder `seconds` from now, owned by the queue; null (and nothing
    // scheduled) for a null callback.
    TimerQueneNode* remindAfter(TimerCallback callback, int seconds);
    // Fires the due reminders, newest first; none while paused.
    void update();
    // Cancels a reminder (also from inside a callback).
    void remove(TimerQueneNode* node);

    size_t size() const { return m_Nodes.size(); }
    int getLastTime() const { return m_LastTime; }

private:
    void readClock();
    std::unique_ptr<TimerQueneNode> detach(TimerQueneNode* node);
    // Removed during the current update.
    bool wasRemoved(const TimerQueneNode* node) const;

    bool m_IsPause = false;
    int m_LastTime = 0;
    std::vector<std::unique_ptr<TimerQueneNode>> m_Nodes;
    // Reminders removed while their callbacks may still run; freed once
    // the update is over.
    bool m_Updating = false;
    std::vector<std::unique_ptr<TimerQueneNode>> m_Removed;
};
