#include "signals/SignalBus.h"

#include "bench/support/Bounds.h"
#include "engine/runtime/Runtime.h"

#include <array>

namespace Tavro {

// Not in the unnamed namespace, where the compiler would know every listener and call it directly.
struct BenchSignal {
    int amount = 1;
};

namespace {

constexpr size_t LISTENER_COUNT = 16;

struct Counter final : ISignalListener<BenchSignal> {
    void OnSignalFired(const BenchSignal& signal) override { total += signal.amount; }
    int64_t total = 0;
};

void SignalPlainLoop(benchmark::State& state)
{
    std::array<Counter, LISTENER_COUNT> counters;
    std::vector<ISignalListener<BenchSignal>*> listeners;
    for (Counter& counter : counters)
        listeners.push_back(&counter);

    const BenchSignal signal;
    for (auto _ : state) {
        benchmark::DoNotOptimize(listeners);
        for (ISignalListener<BenchSignal>* listener : listeners)
            listener->OnSignalFired(signal);
    }
}
BENCHMARK(SignalPlainLoop);

void SignalFire(benchmark::State& state)
{
    const Runtime runtime;
    SignalBus bus(nullptr, {}, 0);
    bus.AddSignalDeclaration<BenchSignal>();
    std::array<Counter, LISTENER_COUNT> counters;
    for (Counter& counter : counters)
        bus.AddListener(counter);

    const BenchSignal signal;
    const Bench::AllocationCounter allocations(state);
    for (auto _ : state)
        bus.Fire(signal);
}
BENCHMARK(SignalFire);

const Bench::Bounds BOUNDS{
    Bench::RatioAtMost("SignalFire", "SignalPlainLoop", 1.5),
    Bench::AllocatesNothing("SignalFire"),
};

} // namespace
} // namespace Tavro
