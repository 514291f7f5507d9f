// Wall-clock reminders and the command runner: firing order, the pause,
// repeats, removal, and commands handing over within one step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/StringObject.h"
#include "scene/HxCMDRuner.h"
#include "scene/TimerQueue.h"
#include "toolkit/HxWallClock.h"

namespace {

// Checks two small schedulers that are driven by hand. TimerQueue compares the fire time of its
// reminders with the wall clock, which the fixture swaps for fakeNow, so a test moves time by
// adding seconds and then calling update. A callback's result decides whether its reminder ends
// (1) or stays queued (0). HxCMDRuner takes a list of commands and has its subclass start and
// update them one after another; a command whose update returns 1 makes way for the next.
std::time_t fakeNow = 1000000;
std::time_t fakeClock() { return fakeNow; }

class TimerQueueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fakeNow = 1000000;
        HxWallClock::setSource(fakeClock);
    }
    // The clock source is set for the whole process, so it has to be put back for the tests that
    // follow.
    void TearDown() override { HxWallClock::setSource(nullptr); }
    TimerQueue queue;
    std::vector<std::string> fired;
    TimerCallback note(const std::string& name, int result = 1)
    {
        return [this, name, result](TimerQueneNode*) {
            fired.push_back(name);
            return result;
        };
    }
};

// With the clock at 1000000, a and c are due at once and b at 1000002, so the update at 1000001
// fires nothing.
TEST_F(TimerQueueTest, DueRemindersFireNewestFirstAndOnlyOnce)
{
    queue.remindAfter(note("a"), 0);
    queue.remindAfter(note("b"), 2);
    TimerQueneNode* c = queue.remindAfter(note("c"), 0);
    EXPECT_EQ(c->fireTime, 1000000);
    EXPECT_EQ(c->creationTime, 1000000);
    EXPECT_EQ(queue.remindAfter(nullptr, 5), nullptr);
    EXPECT_EQ(queue.size(), 3u);
    queue.update();
    EXPECT_EQ(fired, (std::vector<std::string>{"c", "a"}));
    fakeNow += 1;
    queue.update();
    EXPECT_EQ(fired.size(), 2u);
    fakeNow += 1;
    queue.update();
    EXPECT_EQ(fired.back(), "b");
    EXPECT_EQ(queue.size(), 0u);
}

TEST_F(TimerQueueTest, ACallbackReturningZeroIsCalledAgainUntilItReturnsOne)
{
    int calls = 0;
    // The results are 0, 0 and 1, so the third call ends the reminder and the last two updates
    // have nothing to call.
    queue.remindAfter([&calls](TimerQueneNode*) { return ++calls < 3 ? 0 : 1; }, 0);
    for (int i = 0; i < 5; ++i) queue.update();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(queue.size(), 0u);
}

TEST_F(TimerQueueTest, PausedRemindersWaitAndRemovalCancels)
{
    queue.remindAfter(note("later"), 1);
    TimerQueneNode* gone = queue.remindAfter(note("gone"), 1);
    queue.setIsPause(true);
    fakeNow += 5;
    queue.update();
    EXPECT_TRUE(fired.empty());
    // The pause holds back the callbacks, not the time: update still records the clock.
    EXPECT_EQ(queue.getLastTime(), 1000005);
    queue.remove(gone);
    queue.setIsPause(false);
    queue.update();
    EXPECT_EQ(fired, (std::vector<std::string>{"later"}));
}

TEST_F(TimerQueueTest, ACallbackMayCancelItselfOrAnother)
{
    TimerQueneNode* other = queue.remindAfter(note("other"), 0);
    queue.remindAfter(
        [this, other](TimerQueneNode* self) {
            // Both removals happen while update is running, so the queue must cope with losing the
            // running entry as well as one it has not reached.
            queue.remove(other);
            queue.remove(self);
            fired.push_back("self");
            // Zero would keep the reminder queued, yet its own removal wins.
            return 0;
        },
        0);
    queue.update();
    queue.update();
    EXPECT_EQ(fired, (std::vector<std::string>{"self"}));
    EXPECT_EQ(queue.size(), 0u);
}

// Newest first gives the order repeating, remover, second, first. The remover drops first before
// its turn, and only repeating, which returns 0, is left for the second update.
TEST_F(TimerQueueTest, EachReminderRunsAtMostOncePerUpdateWhateverCallbacksRemove)
{
    TimerQueneNode* first = queue.remindAfter(note("first"), 0);
    queue.remindAfter(note("second"), 0);
    queue.remindAfter(
        [this, first](TimerQueneNode*) {
            queue.remove(first);
            fired.push_back("remover");
            return 1;
        },
        0);
    queue.remindAfter(note("repeating", 0), 0);
    queue.update();
    EXPECT_EQ(fired, (std::vector<std::string>{"repeating", "remover", "second"}));
    EXPECT_EQ(queue.size(), 1u);
    queue.update();
    EXPECT_EQ(fired.back(), "repeating");
    EXPECT_EQ(fired.size(), 4u);
}

// Commands are texts "name:steps"; each update counts a step down.
class StepRunner : public HxCMDRuner {
public:
    void onCmdStart(engine::Ref* command) override
    {
        std::string text = static_cast<engine::StringObject*>(command)->getCString();
        log.push_back("start " + text);
        // The number after the colon becomes the countdown: "c:2" needs two updates.
        left = std::stoi(text.substr(text.find(':') + 1));
    }
    int onCmdUpdate(engine::Ref*, float) override { return --left <= 0 ? 1 : 0; }
    std::vector<std::string> log;
    int left = 0;
};

engine::ObjectArray* commands(std::initializer_list<const char*> texts)
{
    engine::ObjectArray* list = engine::ObjectArray::create();
    for (const char* t : texts) list->addObject(engine::StringObject::create(t));
    return list;
}

class CommandRunnerTest : public ::testing::Test {
protected:
    // No director runs here to empty the pool, so the lists and texts made by create() are let go
    // by hand.
    void TearDown() override { engine::AutoreleasePool::getInstance()->drain(); }
};

TEST_F(CommandRunnerTest, CommandsRunInOrderAndQuickOnesShareAStep)
{
    StepRunner runner;
    EXPECT_FALSE(runner.isRun());
    runner.runCmdQueue(commands({"a:1", "b:1", "c:2", "d:1"}));
    EXPECT_EQ(runner.log, (std::vector<std::string>{"start a:1"}));
    runner.updateCmd(0.1f);
    // In one step a ends, b starts and ends, and c starts and counts from 2 to 1. The next step
    // takes c to 0 and starts d.
    EXPECT_EQ(runner.log, (std::vector<std::string>{"start a:1", "start b:1", "start c:2"}));
    EXPECT_TRUE(runner.isRun());
    runner.updateCmd(0.1f);
    EXPECT_EQ(runner.log.back(), "start d:1");
    runner.updateCmd(0.1f);
    EXPECT_FALSE(runner.isRun());
    runner.updateCmd(0.1f);
    EXPECT_EQ(runner.log.size(), 4u);
}

TEST_F(CommandRunnerTest, AnEmptyQueueRunsUntilTheNextStep)
{
    StepRunner runner;
    runner.runCmdQueue(commands({}));
    // The end of the list is noticed in updateCmd, not in runCmdQueue, so even an empty list
    // reports running until the next step.
    EXPECT_TRUE(runner.isRun());
    runner.updateCmd(0.1f);
    EXPECT_FALSE(runner.isRun());
    EXPECT_TRUE(runner.log.empty());
    runner.runCmdQueue(nullptr);
    runner.updateCmd(0.1f);
    EXPECT_FALSE(runner.isRun());
}

}  // namespace
