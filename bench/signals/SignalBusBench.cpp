#include "signals/SignalBus.h"

#include "bench/support/Bounds.h"
#include "engine/runtime/Runtime.h"

#include <sigc++/sigc++.h>

#include <array>
#include <chrono>
#include <memory>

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

/// One bus and one plain list of the same listeners.
struct Walked {
    Walked()
    {
        bus.AddSignalDeclaration<BenchSignal>();
        for (Counter& counter : counters) {
            bus.AddListener(counter);
            listeners.push_back(&counter);
        }
    }

    SignalBus bus{nullptr, {}, 0};
    std::array<Counter, LISTENER_COUNT> counters;
    std::vector<ISignalListener<BenchSignal>*> listeners;
    const BenchSignal signal;
};

// Each side's loop in a function of its own, so that neither shares the other's code.
[[gnu::noinline]] void WalkPlainly(Walked& walked, int walks)
{
    for (int walk = 0; walk < walks; ++walk) {
        benchmark::DoNotOptimize(walked.listeners);
        [[clang::code_align(64)]] for (ISignalListener<BenchSignal>* listener : walked.listeners)
            listener->OnSignalFired(walked.signal);
    }
}

[[gnu::noinline]] void FireRepeatedly(Walked& walked, int walks)
{
    for (int walk = 0; walk < walks; ++walk)
        walked.bus.Fire(walked.signal);
}

/// The bus and the plain loop take turns on the same listeners, a thousand walks a turn, and each repetition's figure
/// is the fires' time over the loops'. While other cores are busy, a walk this short runs at one of two speeds some
/// 40% apart, and each side falls into the slow one on its own, for whole repetitions at a time. Timed as benchmarks
/// of their own and judged by each one's best, one side could keep a fast repetition that the other never had,
/// which moved their ratio from 0.75 to 1.5. Taking turns, most repetitions find both sides at the same speed, and the
/// median repetition's ratio is theirs.
void SignalFireInTurns(benchmark::State& state)
{
    constexpr int WALKS_A_TURN = 1000;
    const Runtime runtime;
    const auto walked = std::make_unique<Walked>();

    using Clock = std::chrono::steady_clock;
    Clock::duration plain{};
    Clock::duration fired{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        WalkPlainly(*walked, WALKS_A_TURN);
        const Clock::time_point between = Clock::now();
        FireRepeatedly(*walked, WALKS_A_TURN);
        fired += Clock::now() - between;
        plain += between - start;
    }
    state.counters["fire : plain loop"] = plain.count() > 0 ? double(fired.count()) / double(plain.count()) : 0;
}
BENCHMARK(SignalFireInTurns)->Repetitions(21)->MinTime(0.01);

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
    Bench::MedianAtMost("SignalFireInTurns", "fire : plain loop", 1.2),
    Bench::RatioShown("SignalFire", "SignalPlainLoop"),
    Bench::AllocatesNothing("SignalFire"),
    Bench::RatioShown("SignalFireLibsigc", "SignalPlainLoop"),
};

} // namespace
} // namespace Tavro
