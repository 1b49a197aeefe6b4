#include "bench/support/Bounds.h"
#include "startup/templates/GMTDataStore.h"
#include "startup/templates/TemplateContainers.h"

#include <optional>

namespace Tavro {
namespace {

using Template = Protos::Settings::ClientCorvaneGameMasterTemplateProto;

/// Cards, boost cores and combat characters: the kinds that are keyed by id, and so can be many.
GMTCache MakeCache(int64_t count)
{
    GMTCache cache;
    for (int index = 0; index < count; ++index) {
        const std::string id = fmt::format("GAME_MASTER_TEMPLATE_{}", index);
        Template& message = cache.TemplateProtos[id];
        if (index % 3 == 0) {
            auto& card = message.MutableCombatCardTemplate();
            card.CombatCardDisplay.Mutable().Name = id;
            card.Behaviors.emplace_back().MutableAttackBehavior().SetDamage(index);
        } else if (index % 3 == 1) {
            message.MutableCharacterModItemTemplate().Display.Mutable().Name = id;
        } else {
            message.SetClientCombatCharacterTemplate({.MaxHealth = index, .CombatDeckTemplateId = id});
        }
    }
    return cache;
}

/// The store outlives a download and a start: it goes with the session, so tearing it down is not timed.
template <class... Owned>
void DiscardUntimed(benchmark::State& state, std::optional<Owned>&... owned)
{
    state.PauseTiming();
    (owned.reset(), ...);
    state.ResumeTiming();
}

/// What the service does with a download: decode, apply, keep, and make the file's text.
void ApplyTemplates(benchmark::State& state)
{
    std::vector<std::pair<std::string, Bytes>> download;
    const GMTCache served = MakeCache(state.range());
    for (const auto& [id, message] : served.TemplateProtos)
        download.emplace_back(id, message.ToBytes());

    for (auto _ : state) {
        std::optional<TemplateContainers> containers(std::in_place);
        std::optional<GMTCache> cache(std::in_place);
        for (const auto& [id, data] : download)
            containers->ParseTemplate(id, cache->TemplateProtos[id] = Template::Parse(data));
        benchmark::DoNotOptimize(ToJson(*cache));
        DiscardUntimed(state, cache, containers);
    }
}
BENCHMARK(ApplyTemplates)->Arg(40)->Arg(400)->Arg(2'000)->Arg(20'000);

void WarmStartTemplates(benchmark::State& state)
{
    const std::string file = ToJson(MakeCache(state.range()));
    for (auto _ : state) {
        std::optional<TemplateContainers> containers(std::in_place);
        std::optional<GMTCache> cache(FromJson<GMTCache>(file));
        for (const auto& [id, message] : cache->TemplateProtos)
            containers->ParseTemplate(id, message);
        DiscardUntimed(state, cache, containers);
    }
}
BENCHMARK(WarmStartTemplates)->Arg(40)->Arg(400)->Arg(2'000)->Arg(20'000);

const Bench::Bounds BOUNDS{
    // A download of 400 templates, with its store, containers and file text, fits one core's second cache level;
    // one of 2,000 does not, and one of 20,000 takes some 27 MB, which is most of the third level that all cores
    // share. The instructions a template are the same from 2,000 to 20,000, but its time grows by a seventh there,
    // and by more while the other cores are busy. The growth is judged where both fit.
    Bench::RatioAtMost("ApplyTemplates/400", "ApplyTemplates/40", 12),
    Bench::RatioShown("ApplyTemplates/20000", "ApplyTemplates/2000"),
    // A warm start's file, store and containers of 400 templates fit one core's second cache level, and those of
    // 2,000 already do not: 20,000 read some 69 lines a template from the third level, which all cores share, and
    // cost 11 to 16 times what 2,000 do for 10.1 times the instructions. The growth is judged where both fit.
    Bench::RatioAtMost("WarmStartTemplates/400", "WarmStartTemplates/40", 12),
    Bench::RatioShown("WarmStartTemplates/20000", "WarmStartTemplates/2000"),
};

} // namespace
} // namespace Tavro
