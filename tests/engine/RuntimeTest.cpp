#include "engine/runtime/Runtime.h"
#include "tests/support/EngineTest.h"

#include <time.h>

namespace Engine {
namespace {

int64_t ThreadNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

/// Keeps this thread busy for that long of its own time.
void Spin(int64_t nanoseconds)
{
    for (const int64_t end = ThreadNanoseconds() + nanoseconds; ThreadNanoseconds() < end;) {}
}

using FrameWork = EngineTest;

TEST_F(FrameWork, CountsTheMainThreadsTimeInsideTheFramesAndNotBetweenThem)
{
    constexpr int FRAMES = 5;
    constexpr int64_t INSIDE = 2'000'000;
    constexpr int64_t BETWEEN = 20'000'000;
    int64_t spent = 0;
    Frame::On(FramePhase::Tick) += Unowned([&spent] {
        const int64_t start = ThreadNanoseconds();
        Spin(INSIDE);
        spent += ThreadNanoseconds() - start;
    });

    const Runtime::FrameWork before = GetRuntime().Work();
    for (int frame = 0; frame < FRAMES; ++frame) {
        GetRuntime().RunFrame();
        Spin(BETWEEN);
    }
    const Runtime::FrameWork& after = GetRuntime().Work();

    EXPECT_EQ(after.frames - before.frames, FRAMES);
    const int64_t counted = after.threadNanoseconds - before.threadNanoseconds;
    EXPECT_GE(counted, spent);
    // The frames themselves do little else; the spins between them would more than double the count.
    EXPECT_LT(counted, spent + BETWEEN);
}

} // namespace
} // namespace Engine
