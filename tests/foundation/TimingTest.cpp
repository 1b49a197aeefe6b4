/*
 * Checks timers on the engine's clock, a scheduler that counts its own ticks, and easing curves.
 * The timer tests let engine time pass and compare with a tolerance. The scheduler tests tick by
 * hand without the engine fixture, so they can name the exact frames in which a task ran. The
 * curve tests go through the curve types by number or by enumeration and compare values at chosen
 * times.
 */
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "foundation/tarrow/TaskScheduler.h"
#include "foundation/tarrow/Timer.h"
#include "foundation/tarrow/easing/Ease.h"
#include "tests/support/EngineTest.h"

namespace Tarrow {
namespace {

using testing::ElementsAre;
using TimerTest = EngineTest;
using EaseTest = EngineTest;

TEST_F(TimerTest, LeavesOutThePausedTime)
{
    Timer timer;
    EXPECT_TRUE(timer.IsPaused());
    // Starts with 2.5 seconds already counted. The later total is 2.5 + 0.5 + 1 = 4 without the
    // paused 2 seconds, and 4 out of 2 gives 2, so the ratio is not clamped.
    timer.Start(2.5f);
    EXPECT_TRUE(timer.HasElapsed(Duration::FromSeconds(2.5)));

    RunSeconds(0.5);
    timer.Pause();
    RunSeconds(2);
    EXPECT_FALSE(timer.IsTiming());
    timer.Unpause();
    // A repeated Unpause must not change the time counted so far.
    timer.Unpause();
    RunSeconds(1);
    EXPECT_NEAR(timer.GetElapsedPercent(2), 2, 0.02);
    // A zero duration gives 0 instead of a division by zero.
    EXPECT_EQ(timer.GetElapsedPercent(0), 0);

    timer.Stop();
    // Pausing has no effect after Stop, unlike the fresh timer above, which reports itself as
    // paused.
    timer.Pause();
    EXPECT_EQ(timer.Elapsed(), 0);
    EXPECT_FALSE(timer.IsPaused());
}

TEST_F(TimerTest, ReadsOnlyItsOwnClock)
{
    Timer scaled(TimeScale::Scaled), unscaled(TimeScale::Unscaled);
    scaled.Start();
    unscaled.Start();
    Time::SetScale(0);
    RunSeconds(1);

    EXPECT_EQ(scaled.Elapsed(), 0);
    EXPECT_NEAR(unscaled.Elapsed(), 1, 0.02);
}

class TaskSchedulerTest : public testing::Test {
protected:
    struct Recorder : IScheduledTask {
        explicit Recorder(TaskScheduler& owner)
            : scheduler(owner)
        {
        }
        void ScheduledTick() override { frames.push_back(scheduler.Frame()); }

        TaskScheduler& scheduler;
        std::vector<uint32_t> frames;
    };

    void Tick(int count)
    {
        while (count-- > 0)
            scheduler.ScheduledTick();
    }

    // Declared before the recorders because they keep a reference to it.
    TaskScheduler scheduler{10};
    Recorder a{scheduler}, b{scheduler}, c{scheduler};
};

TEST_F(TaskSchedulerTest, RunsTasksByFrequencyAndPhase)
{
    // Frames count from 0, so 12 ticks cover 0 to 11. Frequency 3 with phase 2 runs where frame %
    // 3 is 2; phase -1 at frequency 4 wraps round to 3; frequency 0 means a single run, in frame
    // 5.
    scheduler.AddTask(a, 3, 2);
    scheduler.AddTask(b, 4, -1);
    scheduler.AddTask(c, 0, 5);
    Tick(12);

    EXPECT_THAT(a.frames, ElementsAre(2, 5, 8, 11));
    EXPECT_THAT(b.frames, ElementsAre(3, 7, 11));
    EXPECT_THAT(c.frames, ElementsAre(5));
}

TEST_F(TaskSchedulerTest, SpreadsTasksThatComeLongAfterTheStart)
{
    Tick(100);
    // With no phase given, the scheduler picks one that starts soon and avoids the frames already
    // taken: 100, then 101, then 102. The 33 ticks end with frame 132, just enough for a second
    // run of c.
    scheduler.AddTask(a, 30);
    scheduler.AddTask(b, 1);
    scheduler.ChangeFrequency(b, 30);
    scheduler.AddTask(c, 30);
    Tick(33);

    EXPECT_THAT(a.frames, ElementsAre(100, 130));
    EXPECT_THAT(b.frames, ElementsAre(101, 131));
    EXPECT_THAT(c.frames, ElementsAre(102, 132));
}

TEST_F(TaskSchedulerTest, ForgetsRemovedAndDestroyedTasks)
{
    for (Recorder* task : {&a, &a, &b})
        scheduler.AddTask(task, 1, 0);
    // Removes one of the two entries of a, so it still runs once in frame 0.
    scheduler.RemoveTask(a);
    b.EndLifetime();
    Tick(1);

    EXPECT_THAT(a.frames, ElementsAre(0));
    EXPECT_THAT(b.frames, ElementsAre());
    EXPECT_EQ(scheduler.TaskCount(), 1);
}

TEST_F(EaseTest, EveryCurveRunsFromZeroToOneEvenWithoutADuration)
{
    for (const EaseType type : EnumValues<EaseType>()) {
        SCOPED_TRACE(EnumName(type));
        const Ease ease(type);
        EXPECT_NEAR(ease.Evaluate(0, 3), 0, 1e-6);
        EXPECT_NEAR(ease.Evaluate(3, 3), 1, 1e-6);
        EXPECT_NEAR(ease.Evaluate(0, 0), 0, 1e-6);
    }
}

TEST_F(EaseTest, CurvesHaveTheirShapes)
{
    // For each family in order: In at 1/4, Out at 1/4, InOut at 3/4.
    const float expected[] = {
        0.25,     0.25,     0.75,      0.005524, 0.823223, 0.984375, 0.0625,   0.4375,    0.875,   0.015625, 0.578125,
        0.9375,   0.003906, 0.683594,  0.96875,  0.000977, 0.762695, 0.984375, -0.064137, 0.81741, 1.099682, 0.027344,
        0.472656, 0.882813, -0.005524, 0.911612, 0.988031, 0.031754, 0.661438, 0.933013,  0.07612, 0.382683, 0.853553,
    };
    // The order of EaseType is part of this test: three numbers for a family, the third being
    // InOut. Numbers 6 to 8 are quadratic: 0.25 squared is 0.0625, 1 - 0.75 squared is 0.4375, and
    // 1 - 2 * 0.25 squared is 0.875.
    for (int i = 0; i < 33; ++i)
        EXPECT_NEAR(Ease(EaseType(i)).Evaluate(i % 3 == 2 ? 1.5f : 0.5f, 2), expected[i], 1e-5) << i;
    EXPECT_EQ(Ease().Interpolate(0.f, 10.f, 1.5f), 15);
    EXPECT_NEAR(Ease().Interpolate(Quaternion(), Quaternion::Euler(0, 90, 0), 0.5f).ToEuler().y, 45, 1e-3);
}

TEST_F(EaseTest, LoadsItsCurveAndFallsBackToLinear)
{
    EXPECT_EQ(FromJson<Ease>(R"({"m_type": "QuadraticIn"})").Evaluate(0.5f, 2), 0.0625f);
    // One past the last curve, 32, so it is evaluated as linear, 1 / 4, and logs a single warning.
    EXPECT_EQ(Ease(EaseType(33)).Evaluate(1, 4), 0.25f);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Ease.Reset: No ease function exists for 33"), 1);
}

} // namespace
} // namespace Tarrow
