/*
 * Checks that components without a per-frame step add little to a frame's cost. A single Busy
 * object, bound with its interfaces, does the work through OnUpdate and Tick, beside a varying
 * number of Idle ones.
 */
#include "bench/support/Bounds.h"
#include "di/Context.h"
#include "engine/runtime/Runtime.h"

namespace Di {
namespace {

struct Idle final : Component {};

struct Busy final : Component, ITickable {
    void OnUpdate() override { benchmark::DoNotOptimize(++steps); }
    void Tick() override { benchmark::DoNotOptimize(++steps); }
    int64_t steps = 0;
};

/// One component and one service work; the others have no per-frame step.
void FrameWithIdleComponents(benchmark::State& state)
{
    Runtime runtime;
    Contexts::CreateRoot().BindInstance(SceneObject::Create("Busy")->AddComponent<Busy>()).WithInterfaces();
    for (int64_t i = 0; i < state.range(); ++i)
        SceneObject::Create("Idle")->AddComponent<Idle>();
    // Lets the new objects' first frames pass before allocations are counted.
    for (int frame = 0; frame < 5; ++frame)
        runtime.RunFrame();

    const Bench::AllocationCounter allocations(state);
    for (auto _ : state)
        runtime.RunFrame();
}
BENCHMARK(FrameWithIdleComponents)->Arg(100)->Arg(10'000);

// A hundred times the idle components may cost at most a fifth more.
const Bench::Bounds BOUNDS{
    Bench::RatioAtMost("FrameWithIdleComponents/10000", "FrameWithIdleComponents/100", 1.2),
    Bench::AllocatesNothing("FrameWithIdleComponents/10000"),
};

} // namespace
} // namespace Di
