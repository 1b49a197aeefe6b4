/*
 * Times the raid manager's Tick on its own, in a container built by hand instead of a played
 * journey. Regions reach the manager as signals on the bus, each carrying one raid, so the timed
 * loop works on state that the setup has put there. The setup binds the services and declares the
 * signals, starts the container, then sets the character's asset data and the server clock, and
 * only then fires the regions.
 */
#include "assets/archives/AssetGameMasterTemplates.h"
#include "assets/availability/AssetAvailabilityUtility.h"
#include "bench/support/Bounds.h"
#include "core/api/rpc/ServerTime.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/regions/raids/MapRegionRaidManager.h"
#include "protocol/map/MapObject.h"
#include "raid/api/map/MapRaidSignals.h"
#include "signals/AssetSignals.h"
#include "signals/MapSignals.h"
#include "signals/SignalBusInstaller.h"
#include "tests/support/OpenBundles.h"

#include <fmt/format.h>

// The map's raids each frame: every region's raid is looked at for its closing, and nothing is allocated while none
// closes.

namespace Tavro {
namespace {

using Character = Protos::Common::Character;

// The raids' times and the server clock both derive from this instant, so the day of the run does
// not matter.
const DateTime START = DateTime::FromUnixMilliseconds(1'800'000'000'000);

// Each index gives its own region and raid: index 0 is "region/0/0" with raid 1, so no raid has
// the id 0.
std::shared_ptr<Protos::Map::ClientMapObjectProto> Region(int64_t index)
{
    auto region = std::make_shared<Protos::Map::ClientMapObjectProto>();
    region->Id = fmt::format("region/{}/0", index);
    auto& info = region->MutableGameRegion().Raid.Mutable().RaidInfo.Mutable();
    info.RaidId = index + 1;
    info.RaidStartMs = START.ToUnixMilliseconds();
    info.RaidClosingMs = START.AddSeconds(3600).ToUnixMilliseconds();
    info.RaidEndMs = START.AddSeconds(7200).ToUnixMilliseconds();
    for (int floor = 0; floor < 3; ++floor)
        info.Enemy.push_back({.Character = Character::CHARACTER_NOCTURI_SOLDIER});
    return region;
}

void RaidMapFrame(benchmark::State& state)
{
    const LogSink quiet([](LogLevel, std::string_view) {});
    const Runtime runtime;
    Container& container = Contexts::CreateRoot();
    container.Install<SignalBusInstaller>();
    container.Bind<OpenBundles>().WithInterfaces();
    container.Bind<AssetGameMasterTemplates>().WithInterfaces();
    container.Bind<AssetAvailabilityUtility>().WithInterfaces();
    container.Bind<MapRegionRaidManager>().WithInterfaces();
    DeclareSignals<AssetBundleDidDownloadSignal, MapRegionWillUpdateSignal, RaidDidAddSignal, RaidDidUpdateSignal,
                   RaidDidRemoveSignal>(container);
    container.Start();
    // The same character that Region lists as the enemies; the two must stay in step.
    container.Resolve<AssetGameMasterTemplates>()->SetCharacterAssetData(
        {.Character = Character::CHARACTER_NOCTURI_SOLDIER, .AssetBundleName = "scenes/map-scene"});
    // A minute into raids that close at 3600 s, which leaves 3540 s before any is due to close.
    ServerTime::SetUTCNow(START.AddSeconds(60));
    SignalBus& bus = *container.Resolve<SignalBus>();
    for (int64_t index = 0; index < state.range(); ++index)
        bus.Fire(MapRegionWillUpdateSignal{.UpdateType = MapRegionUpdateType::Added, .Proto = Region(index)});
    MapRegionRaidManager& raids = *container.Resolve<MapRegionRaidManager>();
    MapRaidData raid;
    // Guards against timing a manager that holds nothing; Region(0) is built again just for its
    // id.
    if (!raids.TryGetRaidOnRegion(Region(0)->Id, raid)) {
        state.SkipWithError("No raid was kept");
        return;
    }
    // Created after the setup, so that the allocations of building and firing the regions are not
    // counted.
    const Bench::AllocationCounter allocations(state);
    for (auto _ : state)
        raids.Tick();
}
// The arguments become part of the names that the bounds below use, as in RaidMapFrame/1000.
BENCHMARK(RaidMapFrame)->Arg(100)->Arg(1000);

const Bench::Bounds BOUNDS{
    // Each raid is looked at once, but a thousand raids no longer fit the first cache level that a hundred fit: the
    // ratio shows near 28, at some 4 ns a raid.
    Bench::RatioShown("RaidMapFrame/1000", "RaidMapFrame/100"),
    Bench::AllocatesNothing("RaidMapFrame/1000"),
};

} // namespace
} // namespace Tavro
