/*
 * Pins down the results of small shared helpers: geographic and plane geometry, countdown texts,
 * server time conversion, queues and lists, a state machine and cancellable tasks. Pure functions
 * run as plain tests, many of them over a table of cases. Tests that need logged errors to be
 * collected, or frames to pass, use CoreUtilTest, which is EngineTest under another name.
 */
#include "core/api/util/GeoMath.h"
#include "core/api/util/Line2.h"
#include "core/api/util/ListExtensions.h"
#include "core/api/util/PriorityQueue.h"
#include "core/api/util/TaskExtensions.h"
#include "core/api/util/TaskTimer.h"
#include "core/api/util/TavroMath.h"
#include "core/api/util/TimeUtility.h"
#include "core/util/StateMachine.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace Tavro {

namespace {

using testing::ElementsAre;
using CoreUtilTest = EngineTest;

TEST(GeoMath, OffsetsTurnWestAndAgreeWithTheDistance)
{
    // One degree along the equator: 6,378,137 m times pi / 180 is about 111,319.5 m, so the radius
    // in use is the equatorial one.
    EXPECT_NEAR(GeoMath::GetDistance(0, 0, 0, 1).Meters(), 111'319.5, 0.1);

    const GeoMath::LatLng start{47, 8};
    const auto moved = GeoMath::GetOffsetLocation(start, Length::FromKilometers(2), std::numbers::pi / 2);
    // A quarter turn must lead west, so the longitude drops below 8. A compass bearing of the same
    // size would lead east.
    EXPECT_LT(moved.Longitude, start.Longitude);
    EXPECT_NEAR(GeoMath::GetDistance(start, moved).Meters(), 2000, 0.001);
    // A mile does not come back as exactly 1: the tolerance of 1e-7 is smaller than the gap of
    // 3e-7, so a result of 1 would fail.
    EXPECT_NEAR(Length::FromMiles(1).Miles(), 0.9999997, 1e-7);
}

TEST(TavroMath, SolvesCirclesAlsoThroughALevelChord)
{
    // In the second case all three points lie 5 from the origin, and the first two share a height,
    // so the line at right angles to that chord has no finite slope. Three points on one line have
    // no circle. In the last case 1e30 squared lies beyond the range of a float.
    const struct {
        Vector2 p0, p1, p2;
        std::optional<Vector2> center;
    } CASES[] = {
        {{0, 0}, {1, 1}, {2, 0}, Vector2{1, 0}},
        {{-3, 4}, {3, 4}, {5, 0}, Vector2{0, 0}},
        {{0, 0}, {0, 1}, {1, 1}, {}},
        {{0, 0}, {1, 1}, {2, 2}, {}},
        {{0, 0}, {1e-30f, 1e30f}, {2, 0}, {}},
    };
    for (const auto& [p0, p1, p2, expected] : CASES) {
        // Starts at a value that no circle has, so a refused case must really write 0 into it.
        float radius = -1;
        Vector2 center;
        ASSERT_EQ(TavroMath::TrySolveCircle2(p0, p1, p2, radius, center), expected.has_value());
        EXPECT_TRUE(Approximately(center, expected.value_or(Vector2())));
        EXPECT_NEAR(radius, expected ? Distance(*expected, p0) : 0, 1e-5);
    }
}

TEST(TavroMath, AnglesAndLines)
{
    // A quarter turn counter-clockwise, with y pointing up, reads as 270, so the angle grows
    // clockwise.
    EXPECT_NEAR(TavroMath::Angle({1, 0}, {0, 1}), 270, 1e-3);
    // The heights 5 and -2 lie along the axis and drop out, which leaves the turn from x to z.
    EXPECT_NEAR(TavroMath::AngleAroundAxis({1, 5, 0}, {0, -2, 1}, Vector3::Up()), -90, 1e-3);

    const Line2 diagonal{{0, 0}, {2, 2}};
    const Line2 vertical{{3, 0}, {3, 1}};
    Vector2 point;
    EXPECT_EQ(vertical.SolveForY(1), Math::INFINITE);
    EXPECT_TRUE(Line2::Intersection(diagonal, vertical, point));
    // The point lies beyond the ends of both pairs, so two points stand for an endless line and
    // not for a segment.
    EXPECT_EQ(point, (Vector2{3, 3}));
    EXPECT_FALSE(Line2::Intersection(diagonal, {{0, 1}, {1, 2}}, point));
}

TEST(TimeUtility, CountsDown)
{
    using TimeUtility::CountDownMsToCulturalString;
    // 650'000 ms are 650 s, which makes 10:50. The hours appear only once there are some.
    // 90'000'000 ms are 25 hours, of which the text shows the one past the whole day.
    const std::pair<int64_t, std::string_view> CASES[] = {
        {0, ""}, {65'000, "1:05"}, {650'000, "10:50"}, {3'661'000, "1:01:01"}, {90'000'000, "1:00:00"}};
    for (const auto& [ms, text] : CASES)
        EXPECT_EQ(CountDownMsToCulturalString(ms, "", true, true), text);
    EXPECT_EQ(CountDownMsToCulturalString(0, "", false, false), "0:00:00");
    EXPECT_THROW(CountDownMsToCulturalString(-1, "", false, false), OutOfRangeError);
}

TEST(TimeUtility, AServerTimeBeyondTheCalendarIsHeldAtItsEnd)
{
    using TimeUtility::ServerUnixTimeToUTC;
    const int64_t latest = DateTime::Max().ToUnixMilliseconds();
    const int64_t earliest = DateTime::Min().ToUnixMilliseconds();
    // The neighbours of the two extremes are listed as well, so treating just INT64_MAX and
    // INT64_MIN as special would not pass.
    const std::pair<int64_t, DateTime> CASES[] = {
        {0, DateTime(1970, 1, 1)},        {1'767'225'600'250, DateTime(2026, 1, 1).AddMilliseconds(250)},
        {latest, DateTime::Max()},        {INT64_MAX - 1, DateTime::Max()},
        {INT64_MAX, DateTime::Max()},     {earliest, DateTime::Min()},
        {INT64_MIN + 1, DateTime::Min()}, {INT64_MIN, DateTime::Min()},
    };
    for (const auto& [ms, expected] : CASES)
        EXPECT_EQ(ServerUnixTimeToUTC(ms), expected) << ms;
    // Inside the calendar it reads as the plain conversion does.
    EXPECT_EQ(ServerUnixTimeToUTC(latest - 1), TimeUtility::UnixTimeToUTC(latest - 1));
    EXPECT_EQ(ServerUnixTimeToUTC(earliest + 1), TimeUtility::UnixTimeToUTC(earliest + 1));
}

TEST_F(CoreUtilTest, Collections)
{
    PriorityQueue<int> queue;
    queue.Enqueue(1, QueuePriority::Low);
    queue.Enqueue(2, QueuePriority::High);
    queue.Enqueue(3, QueuePriority::High);
    queue.Enqueue(4, QueuePriority(3));
    EXPECT_EQ(TakeErrors("Index is out of bounds"), 1);
    // A braced list is evaluated from left to right, so the calls dequeue in this order. Equal
    // priorities leave in order of entry, 2 before 3. The item with priority 3 was reported and
    // dropped, so the fourth call finds nothing and gives 0.
    EXPECT_THAT((std::array{queue.DequeueNext(), queue.DequeueNext(), queue.DequeueNext(), queue.DequeueNext()}),
                ElementsAre(2, 3, 1, 0));

    using List = std::vector<int>;
    // The 2 that both lists hold drops out, while the doubled 1 stays twice.
    EXPECT_THAT(ListExtensions::GetDelta(List{1, 1, 2}, List{2, 3}), ElementsAre(1, 1, 3));
    EXPECT_THAT(ListExtensions::GetDelta(List{5, 5, 1}, List{2}, std::greater()), ElementsAre(5, 2));
    EXPECT_THAT(ListExtensions::TakeLast(List{1, 2, 3}, 2), ElementsAre(2, 3));
}

TEST_F(CoreUtilTest, AStateMachineIgnoresTheStateInForce)
{
    struct Machine final : StateMachine<int> {
        void OnStateExit(int state) override { steps.push_back(-state); }
        void OnStateEnter(int state) override { steps.push_back(state); }
        std::vector<int> steps;
    };
    const auto machine = SceneObject::Create("Machine")->AddComponent<Machine>();
    machine->SetState(1);
    RunSeconds(1);
    machine->SetState(1);
    EXPECT_NEAR(machine->StateTimer().Elapsed(), 1, 0.05);
    machine->SetState(2);
    // Leaving a state logs its negative, so this reads: leave 0, the initial state, enter 1, leave
    // 1, enter 2. The second SetState(1) logged nothing, nor did it restart the timer checked
    // above.
    EXPECT_THAT(machine->steps, ElementsAre(0, 1, -1, 2));
    EXPECT_EQ(machine->StateTimer().Elapsed(), 0);
}

TEST_F(CoreUtilTest, CancellingEndsOnlyTheWrapperOfATask)
{
    const auto token = std::make_shared<Veltrix::Quarnix::CancellationToken>();
    const TaskSource<int> quick, slow;
    const TaskSource<> failing;
    const Task<int> finished = TaskExtensions::WithCancellation(quick.ToTask(), token);
    const Task<int> cancelled = TaskExtensions::WithCancellation(slow.ToTask(), token);
    // Nobody keeps this wrapper's task, so its error can show up only in the log, where the last
    // line looks for it.
    TaskExtensions::AsIEnumerator(TaskExtensions::WithCancellation(failing.ToTask(), token)).Start();

    quick.SetResult(7);
    failing.SetError(std::make_exception_ptr(IoError("no disk")));
    // The frames let the wrappers take over the result and the error before the token is
    // cancelled.
    RunFrames();
    token->Cancel();
    EXPECT_EQ(finished.Result(), 7);
    EXPECT_TRUE(cancelled.IsCancelled());
    EXPECT_TRUE(slow.ToTask().IsRunning());
    EXPECT_EQ(TakeErrors("no disk"), 1);
}

} // namespace

} // namespace Tavro
