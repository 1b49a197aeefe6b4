/*
 * Drives action lists by hand-made ticks and checks when their actions start, tick and stop. Each
 * test fills a list with counting actions, ticks it, and then reads the records that the probe
 * kept, since the list may have destroyed the actions by then. A timed action is also run without
 * a list against the frame clock, and the last test lets the container's own root list run a
 * nested tree.
 */
#include "combat/playback/actions/CombatActionList.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "tests/support/ContainerTest.h"

namespace Tavro {
namespace {

struct Counts {
    int starts = 0, ticks = 0, stops = 0, injections = 0;
};

/// Finishes after a number of ticks (0: in Start), and counts its calls into a record that outlives it.
class CountingAction final : public IAction {
public:
    static void Describe(TypeBuilder<CountingAction>& type) { type.AfterInject(&CountingAction::OnInjected); }

    CountingAction(std::shared_ptr<Counts> counts, int ticksToFinish, bool isBlocking)
        : counts(std::move(counts))
        , m_ticksToFinish(ticksToFinish)
        , m_isBlocking(isBlocking)
    {
    }

    std::string DebugInfo() const override { return {}; }
    // Stays true after the first Start, even once the action is stopped or finished, because
    // starts is never lowered.
    bool IsRunning() const override { return counts->starts > 0; }
    bool IsFinished() const override { return m_isDone; }
    bool IsBlocking() const override { return m_isBlocking; }
    void Start() override
    {
        ++counts->starts;
        m_isDone = m_ticksToFinish == 0;
    }
    void Stop() override { ++counts->stops; }
    void Tick() override
    {
        // With 3, the third tick finishes the action. The test is >= because a finished member of
        // a parallel group goes on being ticked, so the count can pass the limit.
        if (++counts->ticks >= m_ticksToFinish)
            m_isDone = true;
    }
    std::shared_ptr<Counts> counts;

private:
    void OnInjected() { ++counts->injections; }

    int m_ticksToFinish;
    bool m_isBlocking;
    bool m_isDone = false;
};

struct Probe {
    // The probe keeps a second owner of each record in order of creation, so all[1] is the second
    // action made, whether or not that action still exists.
    std::unique_ptr<CountingAction> Make(int ticksToFinish, bool isBlocking = true)
    {
        all.push_back(std::make_shared<Counts>());
        return std::make_unique<CountingAction>(all.back(), ticksToFinish, isBlocking);
    }
    std::vector<std::shared_ptr<Counts>> all;
};

class NeverEnds final : public TimedAction {
public:
    using TimedAction::TimedAction;
    bool IsBlocking() const override { return true; }
    std::string DebugInfo() const override { return {}; }
};

class ActionListTest : public ContainerTest {};

TEST_F(ActionListTest, RunsActionsThatFinishAtOnceInOneTick)
{
    Probe probe;
    ActionList list;
    for (int i = 0; i < 3; ++i)
        list.AddLast(probe.Make(0));
    list.Tick();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_TRUE(list.IsFinished());
}

TEST_F(ActionListTest, ABlockingActionHoldsBackThoseBehindIt)
{
    Probe probe;
    ActionList list;
    list.AddLast(probe.Make(3));
    list.AddLast(probe.Make(0));
    list.Tick();
    list.Tick();
    // After two ticks the blocking action has 2 of its 3, so the one behind it must not have
    // started.
    EXPECT_EQ(probe.all[1]->starts, 0);
    list.Tick();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(probe.all[0]->starts, 1);
    EXPECT_EQ(probe.all[0]->stops, 1);
}

TEST_F(ActionListTest, ANonBlockingActionLetsTheNextStartInTheSameTick)
{
    Probe probe;
    ActionList list;
    list.AddLast(probe.Make(2, false));
    list.AddLast(probe.Make(5));
    // The first action holds 1 of 2 ticks after this and lets the second start and tick as well.
    // The next tick finishes the first and brings the second to 2 of 5.
    list.Tick();
    EXPECT_EQ(probe.all[1]->starts, 1);
    EXPECT_EQ(list.Count(), 2u);
    list.Tick();
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_EQ(probe.all[1]->ticks, 2);
}

TEST_F(ActionListTest, AParallelGroupFinishesWithItsLastActionAndTicksAllOfThem)
{
    Probe probe;
    std::vector<ActionPtr> group;
    group.push_back(probe.Make(0));
    group.push_back(probe.Make(3));
    // A null entry must neither break the group nor keep it from finishing.
    group.push_back(nullptr);
    ActionList list;
    list.AddLast(std::make_unique<ParallelAction>(std::move(group)));
    list.Tick();
    list.Tick();
    EXPECT_EQ(list.Count(), 1u);
    // The first member was done in Start but is stopped only when the whole group ends, and until
    // then it gets each tick, which makes 3 below.
    EXPECT_EQ(probe.all[0]->stops, 0);
    list.Tick();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(probe.all[0]->ticks, 3);
    EXPECT_EQ(probe.all[0]->stops, 1);
    EXPECT_EQ(probe.all[1]->stops, 1);
}

TEST_F(ActionListTest, ClearingStopsOnlyUnfinishedActions)
{
    Probe probe;
    ActionList list;
    auto finished = probe.Make(0, false);
    finished->Start(); // Finished, but not yet removed.
    list.AddLast(std::move(finished));
    list.AddLast(probe.Make(5));
    list.AddLast(probe.Make(5));
    list.Clear();
    EXPECT_EQ(probe.all[0]->stops, 0);
    EXPECT_EQ(probe.all[1]->stops, 1);
    EXPECT_EQ(probe.all[2]->stops, 1);
    EXPECT_EQ(list.Count(), 0u);
}

TEST_F(ActionListTest, ATimedActionEndsAtItsTimeOutOnUnscaledTime)
{
    NeverEnds action(2.0f);
    EXPECT_FALSE(action.IsRunning());
    action.Start();
    Time::SetScale(0.25f);
    RunSeconds(1.9);
    EXPECT_FALSE(action.IsFinished());
    // At a quarter speed, scaled time would have counted under 0.75 seconds by the end of this
    // wait, so reaching 2 here proves that the scale is ignored.
    ASSERT_TRUE(RunUntil([&] { return action.IsFinished(); }, 1));
    EXPECT_GE(action.ElapsedTime(), 2.0f);
    // The overshoot may be at most one and a half frames of a sixtieth of a second, which is 0.025
    // seconds.
    EXPECT_LT(action.ElapsedTime(), 2.0f + 1.5f / 60);
    action.Stop();
    EXPECT_TRUE(action.IsRunning()); // So that no list starts it again.

    NeverEnds untimed;
    untimed.Start();
    RunSeconds(10);
    EXPECT_FALSE(untimed.IsFinished());
}

TEST_F(ActionListTest, TheRootListInjectsNestedActionsBeforeItRunsThem)
{
    Probe probe;
    auto nested = std::make_unique<ActionList>();
    std::vector<ActionPtr> group;
    group.push_back(probe.Make(1));
    group.push_back(probe.Make(1));
    nested->AddLast(std::make_unique<ParallelAction>(std::move(group)));
    nested->AddLast(probe.Make(0));
    GetContainer().Bind<CombatActionList>().WithInterfaces().AsOwnClass();
    StartContainer();
    const Ref<CombatActionList> root = Resolve<CombatActionList>();
    root->Add(std::move(nested));
    // No frame has run since Add, so the injections must have come from Add itself, through both
    // the nested list and the group, and just once for each action.
    for (const auto& action : probe.all)
        EXPECT_EQ(action->injections, 1);
    EXPECT_EQ(root->Count(), 1u);
    RunFrames(3);
    EXPECT_EQ(root->Count(), 0u);
}

} // namespace
} // namespace Tavro
