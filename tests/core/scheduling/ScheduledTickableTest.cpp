/*
 * Checks that a container and its sub-container each schedule their own tickables on one shared
 * scheduler, and that destroying the sub-container's object removes its task.
 */
#include "core/api/scheduling/IScheduledTickable.h"
#include "core/scheduling/ScheduledTickableManager.h"
#include "core/scheduling/TaskScheduler.h"
#include "engine/content/Content.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/ContainerTest.h"

namespace Tavro {

namespace {

struct Counter final : IScheduledTickable {
    uint32_t TickFrequency() const override { return 10; }
    void ScheduledTick() override { ++ticks; }

    int ticks = 0;
};

using ScheduledTickableTest = ContainerTest;

TEST_F(ScheduledTickableTest, EachContextSchedulesOnlyItsOwn)
{
    GetContainer().Bind<TaskScheduler>().WithInterfaces();
    // The copy gives the sub-container a manager of its own, which finds the Counter bound there.
    GetContainer().Bind<ScheduledTickableManager>().WithInterfaces().CopiedIntoSubContainers();
    GetContainer().Bind<Counter>().WithInterfaces();
    StartContainer();
    const auto region = GetContainer().Instantiate(Content::Parse("{}"), Placement{},
                                                   [](Container& sub) { sub.Bind<Counter>().WithInterfaces(); });

    RunFrames(100);
    // A frequency of 10 means one tick in ten frames, so 100 frames give 10.
    EXPECT_EQ(Resolve<Counter>()->ticks, 10);
    EXPECT_EQ(Resolve<TaskScheduler>()->TaskCount(), 2);
    DestroyImmediate(region);
    EXPECT_EQ(Resolve<TaskScheduler>()->TaskCount(), 1);
}

} // namespace

} // namespace Tavro
