/*
 * Exercises routines, tasks, waits for replies, events and worker timers on simulated time.
 * Runner's coroutines append to trace as they pass each point, so a test starts them, moves the
 * clock with RunFrames or RunSeconds and compares the string. Routines begun by StartRoutine end
 * when their object is deactivated, while tasks such as Collect run on. Errors that reach the log
 * are counted through TakeErrors.
 */
#include "engine/routine/Task.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Workers.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <functional>

namespace Engine {
namespace {

class Runner final : public Component {
public:
    Routine Inner()
    {
        trace += "i";
        co_await WaitSeconds(1);
        trace += "j";
    }

    Routine Outer()
    {
        trace += "a";
        co_await Inner();
        trace += "b";
        co_await EndOfFrame();
        trace += "c";
    }

    Routine Failing()
    {
        co_await NextFrame();
        throw IoError("no disk");
    }

    Routine Catching()
    {
        try {
            co_await Failing();
        } catch (const IoError&) {
            trace += "caught";
        }
    }

    Task<int> Doubled(Task<int> input) { co_return 2 * co_await input; }

    Task<> Collect(Task<int> input) { trace += std::to_string(co_await input); }

    /// Asks through a callback and says how the wait for its reply ended.
    Routine Ask(TaskSource<int> reply, float seconds)
    {
        asked = reply.Setter();
        const ReplyOutcome<int> outcome = co_await reply.Within(seconds);
        if (outcome)
            trace += "answered " + std::to_string(*outcome);
        else if (outcome.HasTimedOut())
            trace += "timed out";
        else if (outcome.HasFailed())
            trace += "failed";
    }

    Callback<void(int)> asked;

    std::string trace;
};

class Routines : public EngineTest {
protected:
    Ref<Runner> m_runner = SceneObject::Create("runner")->AddComponent<Runner>();
};

TEST_F(Routines, NestAndFollowTheScaledClock)
{
    Time::SetScale(2);
    const RoutineHandle handle = m_runner->StartRoutine(m_runner->Outer());
    // At scale 2 the one-second wait takes 30 frames of a sixtieth of a second, so 29 are not
    // enough. Then j, b and c all fall in frame 30.
    RunFrames(29);
    EXPECT_EQ(m_runner->trace, "ai");
    RunFrames(1);
    EXPECT_EQ(m_runner->trace, "aijbc");
    EXPECT_FALSE(handle);
}

TEST_F(Routines, EndWithDeactivationWhileTasksGoOn)
{
    const TaskSource<int> source;
    m_runner->StartRoutine(m_runner->Outer());
    m_runner->Collect(m_runner->Doubled(source.ToTask()));
    // Outer has written a and i and is ended within its wait, so j never follows. The second start
    // is refused with a logged error.
    m_runner->GetSceneObject().SetActive(false);
    m_runner->StartRoutine(m_runner->Outer());
    EXPECT_EQ(TakeErrors("'runner' is inactive"), 1);
    RunSeconds(2);

    const Callback<void(int)> reply = source.Setter();
    reply(21);
    // Only the first reply counts: 21 is doubled to 42, and 5 changes nothing.
    reply(5);
    EXPECT_EQ(m_runner->trace, "ai42");
}

TEST_F(Routines, FaultsReachTheWaiterOrElseTheLog)
{
    m_runner->StartRoutine(m_runner->Catching());
    m_runner->StartRoutine(m_runner->Failing());
    const TaskSource<int> source;
    // Nobody awaits this Collect, so the error thrown inside it goes to the log, as does that of
    // the Failing started directly. The one inside Catching is caught, which leaves one IoError
    // logged and not two.
    m_runner->Collect(source.ToTask());
    source.SetError(std::make_exception_ptr(FormatError("garbled")));
    RunFrames();
    EXPECT_EQ(m_runner->trace, "caught");
    EXPECT_EQ(TakeErrors("IoError: no disk"), 1);
    EXPECT_EQ(TakeErrors("garbled"), 1);
}

TEST_F(Routines, AWaiterIsCancelledWhenWhatItAwaitsCanNeverEnd)
{
    const auto other = SceneObject::Create("other")->AddComponent<Runner>();
    const TaskSource<int> source;
    const Task<> onDestroyedOwner = m_runner->Collect(other->Doubled(source.ToTask()));
    // The temporary source is gone at the end of this statement, so no result can ever come.
    const Task<> onLostSource = m_runner->Collect(TaskSource<int>().ToTask());
    // Doubled belongs to other, so destroying other cancels it and then the Collect that waits on
    // it. The result set afterwards reaches nobody.
    DestroyImmediate(other);
    source.SetResult(1);
    RunFrames();
    EXPECT_TRUE(onDestroyedOwner.IsCancelled());
    EXPECT_TRUE(onLostSource.IsCancelled());
    EXPECT_EQ(m_runner->trace, "");
}

TEST_F(Routines, AWaitForAReplyEndsWithTheReplyItsFailureOrItsTime)
{
    struct Case {
        const char* name;
        std::function<void(const TaskSource<int>&)> answer;
        double afterSeconds;
        const char* trace;
    };
    const Case cases[] = {
        {"reply", [](const TaskSource<int>& source) { source.SetResult(7); }, 0.5, "answered 7"},
        {"failure", [](const TaskSource<int>& source) { source.SetError(std::make_exception_ptr(IoError("lost"))); },
         0.5, "failed"},
        {"cancelled", [](const TaskSource<int>& source) { source.Cancel(); }, 0.5, "failed"},
        {"silence", [](const TaskSource<int>&) {}, 3, "timed out"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        m_runner->trace.clear();
        const TaskSource<int> source;
        m_runner->StartRoutine(m_runner->Ask(source, 2));
        RunSeconds(1.5);
        EXPECT_EQ(m_runner->trace, "");
        // The answer comes after 1.5 of the 2 seconds allowed. In the silent case 1.5 + 3 = 4.5
        // seconds pass, well beyond the limit.
        test.answer(source);
        RunSeconds(test.afterSeconds);
        EXPECT_EQ(m_runner->trace, test.trace);
        // A reply after the wait ended is nobody's: its callback says so, and is skipped.
        EXPECT_FALSE(m_runner->asked);
        m_runner->asked(9);
        RunFrames();
        EXPECT_EQ(m_runner->trace, test.trace);
    }
    EXPECT_EQ(TakeErrors("lost"), 0);
}

TEST_F(Routines, AReplyToAStoppedRoutineIsSkipped)
{
    const TaskSource<int> source;
    const RoutineHandle handle = m_runner->StartRoutine(m_runner->Ask(source, 10));
    EXPECT_TRUE(m_runner->asked);
    m_runner->GetSceneObject().SetActive(false);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(m_runner->asked);
    m_runner->asked(3);
    source.SetResult(4);
    // Activating the object again does not resume a routine that its deactivation ended.
    m_runner->GetSceneObject().SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(m_runner->trace, "");
}

struct Counter : virtual Object {
    void Add(int amount) { total += amount; }
    int total = 0;
};

TEST(Events, SkipTheDeadAndSurviveTheirOwnEnd)
{
    // Two Adds less one leave 1. The next handler destroys doomed and the event itself, so
    // doomed's Add must be skipped, while the last handler must still run with its captured string
    // alive: 1 + 10 = 11.
    auto event = std::make_unique<Event<int>>();
    Counter kept;
    auto doomed = std::make_unique<Counter>();
    *event += {&kept, &Counter::Add};
    *event += {&kept, &Counter::Add};
    *event -= {&kept, &Counter::Add};
    *event += Unowned([&](int) { (doomed.reset(), event.reset()); });
    *event += {doomed.get(), &Counter::Add};
    *event += {&kept, [&, bonus = std::string("10")](int) { kept.Add(std::stoi(bonus)); }};
    (*event)(1);
    EXPECT_EQ(kept.total, 11);
}

using WorkerThreads = EngineTest;

TEST_F(WorkerThreads, TimersFollowTheSimulatedClockAndResultsComeBackOnTheMainThread)
{
    int results = 0;
    WorkerTimer timer;
    const auto job = [&results] {
        EXPECT_FALSE(MainThread::IsCurrent());
        // A post that ran on another thread would add 0, so results counts only those delivered on
        // the main thread.
        MainThread::Post(Unowned([&results] { results += MainThread::IsCurrent(); }));
    };
    // The first run is at 1 second and the others follow every 2, so 4 seconds hold the runs at 1
    // and 3. Without Stop the next 4 would add those at 5 and 7.
    timer.Start(job, Duration::FromSeconds(1), Duration::FromSeconds(2));
    RunSeconds(4);
    EXPECT_EQ(results, 2);
    timer.Stop();
    RunSeconds(4);
    EXPECT_EQ(results, 2);
}

} // namespace
} // namespace Engine
