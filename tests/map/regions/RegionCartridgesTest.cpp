/*
 * Checks what happens when a cartridge is set on a region and what is announced when a region is
 * reported. The first test goes through the sandbox server: it sets an item, waits for the reply
 * and counts how often the region's details are asked for around the callback. The second hands
 * reports straight to the manager and reads the availability signals it fires. Both walk through
 * tables whose cases share one fixture, so counts are compared with their value at the start of
 * each case.
 */
#include "inventory/items/ItemGameMasterTemplates.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/api/regions/cartridges/IMapRegionCartridgesManager.h"
#include "map/api/regions/service/MapRegionServiceResults.h"
#include "protocol/core/Rpc.h"
#include "protocol/deployable/Deployable.h"
#include "protocol/deployable/DeployableRpc.h"
#include "protocol/map/MapObject.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "signals/MapSignals.h"
#include "tests/map/regions/RegionsTest.h"
#include "tests/map/regions/ServerClock.h"

namespace Tavro {
namespace {

using Corvane::SharedProtos::Method;
using Corvane::SharedProtos::Deployable::DeployableObjectProto;
using Corvane::SharedProtos::Deployable::DeployableVisualEffectType;
using Corvane::SharedProtos::Deployable::SetDeployableObjectOutProto;
using Corvane::SharedProtos::Deployable::SetDeployableObjectProto;
using Corvane::SharedProtos::Item::ItemType;
using namespace Corvane::SharedProtos::Map;

/// The regions around home, every one claimed as the phone walks them, with the sandbox's one cartridge item.
class RegionCartridgesTest : public RegionsTest {
protected:
    void SetUp() override
    {
        InstallRegions(false);
        StartRegions();
        // The regions have to be there before a test sets anything on HomeRegion.
        WaitForRegions();
        cartridges = Resolve<IMapRegionCartridgesManager>();
        AddGeodeDetector();
    }

    Ref<IMapRegionCartridgesManager> cartridges;
};

TEST_F(RegionCartridgesTest, OnlyTheFirstTenGeodeDetectorsAskForTheRegionAgainAfterTheCallback)
{
    // Every request succeeds, so the item's type is the one thing that decides whether the region
    // is asked for again.
    GetServer().On<Method::SET_DEPLOYABLE_OBJECT>([](Sandbox::Call&, const SetDeployableObjectProto&) {
        return SetDeployableObjectOutProto{.Status = SetDeployableObjectOutProto::Types::Status::SUCCESS};
    });
    // The tenth and eleventh detectors sit on either side of the limit, and the health item shows
    // that a success alone does not cause another request.
    const struct {
        ItemType item;
        int refreshes;
    } cases[] = {{ItemType::ITEM_GEODE_DETECTOR_1, 1},
                 {ItemType::ITEM_GEODE_DETECTOR_10, 1},
                 {ItemType::ITEM_GEODE_DETECTOR_11, 0},
                 {ItemType::ITEM_HEALTH_SMALL, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Engine::EnumName(c.item));
        // Taken afresh for each case, since requests from the setup and from earlier cases stay in
        // the server's count.
        const int64_t before = GetServer().Count(Method::GET_MAP_OBJECT_DETAILS);
        // No count can be -1, so a callback that never runs fails the comparison below.
        int64_t askedAtCallback = -1;
        // The callback writes to locals of this round by reference, so it has to run before the
        // round ends; Settle sees to that.
        cartridges->SetCartridge(HomeRegion(), c.item, Unowned([&](const SetCartridgeResult& result) {
                                     EXPECT_EQ(result.Status, SetCartridgeResultStatus::Success);
                                     askedAtCallback = GetServer().Count(Method::GET_MAP_OBJECT_DETAILS);
                                 }));
        Settle();
        EXPECT_EQ(askedAtCallback, before) << "the callback comes first";
        // One more request for the first and tenth detector, none for the others. As the callback
        // saw the old count, the request must have come after it.
        EXPECT_EQ(GetServer().Count(Method::GET_MAP_OBJECT_DETAILS) - before, c.refreshes);
    }
}

/// A region report whose slot holds this, or nothing.
std::shared_ptr<const ClientMapObjectProto> Reporting(std::optional<DeployableObjectProto> deployable)
{
    ClientMapObjectProto region{.Id = "x"};
    ClientGameRegionMapObjectProto game;
    if (deployable)
        game.DeployableObject = std::move(*deployable);
    // The game region is moved in last, once its slot has been filled; after that the local is
    // spent.
    region.SetGameRegion(std::move(game));
    return std::make_shared<const ClientMapObjectProto>(std::move(region));
}

TEST_F(RegionCartridgesTest, EveryReportAnnouncesWhetherALiveCartridgeIsInstalledAndItsItemsEffect)
{
    const int64_t now = GetServer().Now().ToUnixMilliseconds();
    // The effect is not part of the message: it has to be looked up from the item, which is why an
    // item without a template comes out as unset.
    const auto installed = [&](ItemType item, int64_t endMs) {
        DeployableObjectProto deployable{.EndMs = endMs, .PlayerCodename = "Vell"};
        deployable.Origin.Mutable().SetItem(item);
        return deployable;
    };
    // The manager is reached through its listener interface, so each report goes to it alone and
    // other listeners on the bus take no part.
    const auto manager = cartridges.As<ISignalListener<MapRegionDidUpdateSignal>>();
    ASSERT_TRUE(manager);
    const std::vector<MapRegionCartridgeAvailabilityDidChangeSignal>& changes =
        Record<MapRegionCartridgeAvailabilityDidChangeSignal>();
    using Effect = DeployableVisualEffectType;
    // Installed needs both an item and an end still to come: the empty slot ends a minute from now
    // and does not count, and neither does the detector that ended 1000 ms ago. The effect follows
    // the item alone, so that expired detector keeps its own. A repeated report fires again, and a
    // removal fires nothing.
    const struct {
        const char* name;
        MapRegionUpdateType type;
        std::optional<DeployableObjectProto> deployable;
        bool fires;
        bool isInstalled;
        Effect effect;
    } cases[] = {
        {"no deployable object", MapRegionUpdateType::Added, std::nullopt, true, false,
         Effect::DEPLOYABLE_VISUAL_EFFECT_TYPE_NONE},
        {"an empty slot", MapRegionUpdateType::Updated, DeployableObjectProto{.EndMs = now + 60'000}, true, false,
         Effect::DEPLOYABLE_VISUAL_EFFECT_TYPE_NONE},
        {"live", MapRegionUpdateType::Updated, installed(ItemType::ITEM_GEODE_DETECTOR_1, now + 60'000), true, true,
         Effect::DEPLOYABLE_VISUAL_EFFECT_TYPE_GEODE_DETECTOR},
        {"the same again", MapRegionUpdateType::Updated, installed(ItemType::ITEM_GEODE_DETECTOR_1, now + 60'000), true,
         true, Effect::DEPLOYABLE_VISUAL_EFFECT_TYPE_GEODE_DETECTOR},
        {"a second past its end", MapRegionUpdateType::Updated, installed(ItemType::ITEM_GEODE_DETECTOR_1, now - 1000),
         true, false, Effect::DEPLOYABLE_VISUAL_EFFECT_TYPE_GEODE_DETECTOR},
        {"an item without a template", MapRegionUpdateType::Updated,
         installed(ItemType::ITEM_GEODE_DETECTOR_2, now + 60'000), true, true,
         Effect::DEPLOYABLE_VISUAL_EFFECT_TYPE_UNSET},
        {"removed", MapRegionUpdateType::Removed, installed(ItemType::ITEM_GEODE_DETECTOR_1, now + 60'000), false,
         false, Effect::DEPLOYABLE_VISUAL_EFFECT_TYPE_UNSET},
    };
    // Sets the clock by the same server time the end times were counted from, so 60'000 ms ahead
    // is live and 1000 ms back is over.
    const ServerClock clock(GetServer().Now());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = changes.size();
        manager->OnSignalFired(MapRegionDidUpdateSignal{c.type, Reporting(c.deployable)});
        ASSERT_EQ(changes.size(), before + (c.fires ? 1 : 0));
        // Nothing was added for this case, so the last entry belongs to an earlier one and must
        // not be compared.
        if (!c.fires)
            continue;
        EXPECT_EQ(changes.back().RegionID, "x");
        EXPECT_EQ(changes.back().IsCartridgeInstalled, c.isInstalled);
        EXPECT_EQ(changes.back().CosmeticType, c.effect);
    }
}

} // namespace
} // namespace Tavro
