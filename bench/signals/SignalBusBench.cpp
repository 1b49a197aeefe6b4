#include "signals/SignalBus.h"

#include "bench/support/Bounds.h"
#include "engine/runtime/Runtime.h"

#include <sigc++/sigc++.h>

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

/// The same listener for libsigc++, which disconnects it when it is destroyed, as our bus forgets a dead one.
struct TrackedCounter final : ISignalListener<BenchSignal>, sigc::trackable {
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
        // Aligned as the bus's walk is: where a loop falls in its fetch block moves either by a fifth.
        [[clang::code_align(64)]] for (ISignalListener<BenchSignal>* listener : listeners)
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

void SignalFireLibsigc(benchmark::State& state)
{
    sigc::signal<void(const BenchSignal&)> fired;
    std::array<TrackedCounter, LISTENER_COUNT> counters;
    for (TrackedCounter& counter : counters)
        fired.connect(sigc::mem_fun(counter, &TrackedCounter::OnSignalFired));

    const BenchSignal signal;
    for (auto _ : state)
        fired.emit(signal);
}
BENCHMARK(SignalFireLibsigc);

const Bench::Bounds BOUNDS{
    Bench::RatioAtMost("SignalFire", "SignalPlainLoop", 1.2),
    Bench::AllocatesNothing("SignalFire"),
    Bench::RatioShown("SignalFireLibsigc", "SignalPlainLoop"),
};

} // namespace
} // namespace Tavro
