/*
 * Gathers the bounds that benchmark files declare, and counts heap allocations by replacing the
 * global `new`. The functions that make bounds only fill in a Bound, and constructing a Bounds
 * appends them to one list for the whole program. Both forms of `new` below pass through Count,
 * whose totals only grow, so a counter reports the difference between its start and its end.
 */
#include "bench/support/Bounds.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace Bench {
namespace {

// Counting is off while no counter lives, so that it does not weigh on timings.
std::atomic<int> liveCounters;
std::atomic<uint64_t> allocationCalls;
std::atomic<uint64_t> allocatedBytes;

void* Count(void* memory, size_t size)
{
    // Plain `new` must throw rather than return null, whichever allocator failed.
    if (!memory)
        throw std::bad_alloc();
    // Relaxed order is enough, since the number only switches the counting and guards no other
    // data.
    if (liveCounters.load(std::memory_order_relaxed) > 0) {
        ++allocationCalls;
        allocatedBytes += size;
    }
    return memory;
}

} // namespace

Bound RatioAtMost(std::string benchmark, std::string baseline, double limit, std::string counter)
{
    return {benchmark, baseline, counter, limit, true};
}

Bound RatioAtLeast(std::string benchmark, std::string baseline, double limit, std::string counter)
{
    return {benchmark, baseline, counter, limit, false};
}

Bound RatioShown(std::string benchmark, std::string baseline)
{
    // The limit of 0 is never compared, because the last value marks the bound as not judged.
    return {benchmark, baseline, {}, 0, true, false};
}

Bound FigureAtMost(std::string benchmark, std::string counter, double limit)
{
    return {benchmark, {}, counter, limit, true};
}

Bound FigureAtLeast(std::string benchmark, std::string counter, double limit)
{
    return {benchmark, {}, counter, limit, false};
}

Bound MedianAtMost(std::string benchmark, std::string counter, double limit)
{
    return {benchmark, {}, counter, limit, true, true, true};
}

Bound AllocatesNothing(std::string benchmark)
{
    // The figure is an average per iteration, so even one allocation in 1,000 iterations gives
    // 0.001 and exceeds the limit.
    return FigureAtMost(benchmark, "allocations", 0);
}

Bounds::Bounds(std::initializer_list<Bound> bounds)
{
    All().insert(All().end(), bounds);
}

std::vector<Bound>& Bounds::All()
{
    // Made at its first use, so constants in different files can add their bounds in whatever
    // order their initializers run.
    static std::vector<Bound> all;
    return all;
}

void Skip(benchmark::State& state, const std::string& message)
{
    state.SkipWithError(message.c_str());
    // A loop that started counts its iterations as all done once skipped; one that did not counts none.
    if (state.iterations() == 0) {
        for (auto _ : state) {}
    }
}

AllocationCounter::AllocationCounter(benchmark::State& state)
    : m_state(state)
    , m_startCalls(allocationCalls)
    , m_startBytes(allocatedBytes)
{
    ++liveCounters;
}

AllocationCounter::~AllocationCounter()
{
    // Lowered before the results are stored, as the entries made in the counter map may allocate.
    // Both differences are also taken before the map is touched.
    --liveCounters;
    const auto calls = static_cast<double>(allocationCalls - m_startCalls);
    const auto bytes = static_cast<double>(allocatedBytes - m_startBytes);
    m_state.counters["allocations"] = {calls, benchmark::Counter::kAvgIterations};
    m_state.counters["allocated bytes"] = {bytes, benchmark::Counter::kAvgIterations};
}

} // namespace Bench

// The library's array and nothrow forms call these two, and its `delete` calls free.
void* operator new(size_t size)
{
    return Bench::Count(std::malloc(size), size);
}

void* operator new(size_t size, std::align_val_t alignment)
{
    return Bench::Count(std::aligned_alloc(static_cast<size_t>(alignment), size), size);
}
