#include "bench/game/JourneyFrames.h"
#include "di/Container.h"
#include "di/Context.h"
#include "inventory/Inventory.h"
#include "inventory/api/IInventory.h"
#include "inventory/service/VXInventoryService.h"
#include "protocol/common/CorvaneInventory.h"
#include "protocol/platform/Inventory.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Sight.h"
#include "tests/support/TempFolder.h"

// The whole client on the map with the inventory open, taking a delta as the server sends it.

namespace Sandbox {
namespace {

using Veltrix::Platform::Inventory::GetInventoryResponseProto;
using Veltrix::Platform::Inventory::InventoryItemProto;

/// Item types above the ones the templates know, so that each is new to the inventory.
constexpr int32_t FIRST_BENCH_ITEM = 100'000;
using JourneyFrames::QUIET_FRAMES;
using JourneyFrames::RunFrame;

benchmark::State* measured = nullptr;
void (*measure)(Journey&, benchmark::State&) = nullptr;

/// A delta of `count` items: item i holds i + 1 of them, or none when they are taken away.
GetInventoryResponseProto Delta(int count, bool isTaken)
{
    GetInventoryResponseProto reply{.Success = true};
    auto& delta = reply.InventoryDelta.Mutable();
    delta.NewTimestamp = 1;
    for (int i = 0; i < count; ++i) {
        Protos::Common::CorvaneInventoryItemProto item;
        item.SetItem({.ItemType = Protos::Item::ItemType(FIRST_BENCH_ITEM + i), .Count = isTaken ? 0 : i + 1});
        InventoryItemProto entry;
        entry.SetItem(item.ToBytes());
        delta.InventoryItem.push_back(std::move(entry));
    }
    return reply;
}

void OpenTheInventoryAndMeasure(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    journey.Tap("Bag");
    journey.WaitForText("Pure Quorite x250");
    journey.RunSeconds(2); // Past the fade.
    measure(journey, *measured);
    if (const auto line = journey.Log().Offence())
        throw Error("Unexpected in the log: {}", *line);
}

const Script INVENTORY_OPEN(Script::Stage{"measured"}, &OpenTheInventoryAndMeasure);

void WithTheInventoryOpen(benchmark::State& state, void (*steps)(Journey&, benchmark::State&))
{
    const TempFolder folder;
    measured = &state;
    measure = steps;
    const auto failure =
        Journey::Play(INVENTORY_OPEN, {.dataFolder = folder / "data", .screenshotFolder = folder.Path()});
    if (failure)
        state.SkipWithError(failure->c_str());
}

/// A first delta of that many items, decoded, applied and drawn in the open grid; each round then takes them away.
void InventoryFirstDelta(benchmark::State& state)
{
    WithTheInventoryOpen(state, [](Journey& journey, benchmark::State& state) {
        // The delta service answers only its consumers; the bench asks as the inventory does.
        auto& service =
            *Contexts::Root()->Resolve<Tavro::VXInventoryService>({.consumer = &TypeOf<Tavro::Inventory>()});
        const int count = static_cast<int>(state.range());
        const GetInventoryResponseProto granted = Delta(count, false);
        const GetInventoryResponseProto taken = Delta(count, true);
        for (auto _ : state) {
            service.ApplyInventoryDelta(granted);
            RunFrame(journey);
            state.PauseTiming();
            service.ApplyInventoryDelta(taken);
            RunFrame(journey);
            state.ResumeTiming();
        }
        if (Contexts::Root()->Resolve<Tavro::IInventory>()->ItemRecords().size() > 10)
            throw Error("The bench's items were not taken away");
    });
}
BENCHMARK(InventoryFirstDelta)->Arg(500)->Arg(5000)->Iterations(5)->Unit(benchmark::kMillisecond);

/// Frames with the inventory open, between two of the plugin's polls.
void InventoryFrameBetweenPolls(benchmark::State& state)
{
    WithTheInventoryOpen(state, &JourneyFrames::MeasureBetweenPolls);
}
BENCHMARK(InventoryFrameBetweenPolls)->Iterations(QUIET_FRAMES)->Unit(benchmark::kMicrosecond);

const Bench::Bounds BOUNDS{
    Bench::RatioAtMost("InventoryFirstDelta/5000", "InventoryFirstDelta/500", 12),
    Bench::AllocatesNothing("InventoryFrameBetweenPolls"),
};

} // namespace
} // namespace Sandbox
