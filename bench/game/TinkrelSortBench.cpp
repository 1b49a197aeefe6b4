#include "bench/support/Bounds.h"
#include "companions/roster/TinkrelSortDropdownView.h"

#include <fmt/format.h>

// Sorting the companions' lists: the cost grows as n log n with the list, each name and level read once.

namespace Tavro {
namespace {

using Sort = TinkrelSortDropdownView::Sort;

std::vector<TinkrelInfo> Companions(int64_t count)
{
    std::vector<TinkrelInfo> tinkrels;
    for (int64_t i = 0; i < count; ++i) {
        TinkrelTemplate tinkrel;
        tinkrel.TinkrelType = Protos::Tinkrel::TinkrelV3Type(1000 + i);
        // Names that share long beginnings and come in a shuffled order, as a collator meets them.
        tinkrel.Name = fmt::format("Companion {:03} {}", (i * 7919) % count, i % 3 == 0 ? "Émile" : "emile");
        tinkrels.emplace_back(tinkrel, TinkrelInventoryRecord{.TinkrelType = tinkrel.TinkrelType, .Level = 1});
    }
    return tinkrels;
}

void TinkrelSort(benchmark::State& state)
{
    const std::vector<TinkrelInfo> tinkrels = Companions(state.range());
    const auto levelOf = [](Protos::Tinkrel::TinkrelV3Type type) { return int32_t(type) % 5; };
    const auto nameOf = [](const TinkrelInfo& tinkrel) { return tinkrel.Template.Name; };
    for (auto _ : state) {
        benchmark::DoNotOptimize(TinkrelSortDropdownView::ApplySort(tinkrels, Sort::Alphabetical, levelOf, nameOf));
        benchmark::DoNotOptimize(TinkrelSortDropdownView::ApplySort(tinkrels, Sort::RankLowToHigh, levelOf, nameOf));
    }
}
BENCHMARK(TinkrelSort)->Arg(50)->Arg(500);

const Bench::Bounds BOUNDS{
    // n log n from 50 to 500 is 16 times; a quadratic sort would be 100.
    Bench::RatioAtMost("TinkrelSort/500", "TinkrelSort/50", 25),
};

} // namespace
} // namespace Tavro
