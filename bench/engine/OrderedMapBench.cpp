/*
 * Times lookups in a filled OrderedMap at two sizes.
 */
#include "engine/base/OrderedMap.h"

#include "bench/support/Bounds.h"

namespace Engine {
namespace {

void OrderedMapFind(benchmark::State& state)
{
    OrderedMap<int64_t, int64_t> map;
    for (int64_t key = 0; key < state.range(); ++key)
        map[key] = key;

    int64_t key = 0;
    const Bench::AllocationCounter allocations(state);
    // The remainder keeps each key within those inserted, so every lookup hits: with 100 entries
    // the keys run 1 to 99, then 0, and round again.
    for (auto _ : state)
        benchmark::DoNotOptimize(map.find(++key % state.range()));
}
BENCHMARK(OrderedMapFind)->Arg(100)->Arg(10'000);

const Bench::Bounds BOUNDS{
    Bench::RatioAtMost("OrderedMapFind/10000", "OrderedMapFind/100", 3),
    Bench::AllocatesNothing("OrderedMapFind/100"),
};

} // namespace
} // namespace Engine
