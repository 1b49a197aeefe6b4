/*
 * Checks which signals are raised as the avatar passes between map regions and as the server's
 * speeding mark changes. The fixture lays two square regions end to end north of home and puts an
 * avatar that never wakes wherever StandAt says. The tracker compares that place with the regions
 * and fires signals, which RegionLog turns into short lines, so that a test can compare a whole
 * sequence at once. The speed test moves nothing and only sends region updates.
 */
#include "core/api/util/GeoMath.h"
#include "map/api/regions/IVoronoiTileManager.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/api/regions/RegionState.h"
#include "map/api/space/MapUtility.h"
#include "map/avatar/MapAvatarController.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/avatar/PlayerAvatarPositionTracker.h"
#include "map/speed/PlayerSpeedLimitManager.h"
#include "protocol/map/MapObject.h"
#include "signals/GameStateSignals.h"
#include "signals/MapSignals.h"
#include "tests/map/space/MapSpaceTest.h"

namespace Tavro {
namespace {

using Corvane::SharedProtos::Map::ClientGameRegionMapObjectProto;
using Corvane::SharedProtos::Map::ClientMapObjectProto;

/// A square region of 100 m whose south-west corner lies that many metres north of home, outlined clockwise.
ClientMapObjectProto Square(const std::string& id, double metresNorth, bool isSpeeding = false)
{
    // Goes north first and then east from there; the angle 0 is north and minus a quarter turn is
    // east. For metresNorth 100, at(50, 50) lies 150 m north and 50 m east of home.
    const auto at = [&](double north, double east) {
        return VertexProtoExtensions::ToVertexProto(GeoMath::GetOffsetLocation(
            GeoMath::GetOffsetLocation(MapSpaceTest::HOME, Length::FromMeters(metresNorth + north), 0),
            Length::FromMeters(east), -std::numbers::pi / 2));
    };
    ClientMapObjectProto object{.Id = id, .Center = at(50, 50), .IsPlayerOverSpawnSpeedLimit = isSpeeding};
    // South-west, north-west, north-east, south-east. Changing this order would break the
    // clockwise outline.
    object.SetGameRegion(ClientGameRegionMapObjectProto{.Vertices = {at(0, 0), at(100, 0), at(100, 100), at(0, 100)}});
    return object;
}

/// Writes down the region signals in the order they come.
struct RegionLog final : ISignalListener<PlayerAvatarDidExitRegionSignal>,
                         ISignalListener<PlayerAvatarWillEnterRegionSignal>,
                         ISignalListener<PlayerAvatarDidEnterRegionSignal>,
                         ISignalListener<PlayerSpeedLimitStatusDidChangeSignal> {
    void OnSignalFired(const PlayerAvatarDidExitRegionSignal& signal) override
    {
        lines.push_back("exit " + signal.RegionID);
    }
    void OnSignalFired(const PlayerAvatarWillEnterRegionSignal& signal) override
    {
        lines.push_back("will " + signal.RegionID);
    }
    void OnSignalFired(const PlayerAvatarDidEnterRegionSignal& signal) override
    {
        // The question mark shows up only if the region has a state other than None, so an
        // unexpected state spoils the comparison instead of passing unseen.
        lines.push_back("did " + signal.RegionID + (signal.CurrentRegionState == RegionState::None ? "" : "?"));
    }
    void OnSignalFired(const PlayerSpeedLimitStatusDidChangeSignal& signal) override
    {
        lines.push_back(signal.IsOverSpeedLimit ? "too fast" : "slow");
    }

    std::vector<std::string> lines;
};

class RegionTrackingTest : public MapSpaceTest {
protected:
    void SetUp() override
    {
        InstallMap(R"("m_mapAreaRadius": 500)");
        // The phone stands 5 km away, so that none of the server's own cells lies under the test's squares.
        GetDevice().Location().MoveBy(0, 5000);
        Declare<GameStateDidHardResetSignal>();
        // The avatar stands where the test puts it; it never wakes.
        const Ref<SceneObject> object = SceneObject::Create("Avatar");
        // Has to be done before the component is added: on an active object the controller would
        // wake and could move itself.
        object->SetActive(false);
        avatar = object->AddComponent<MapAvatarController>();
        Container& container = GetContainer();
        container.BindInstance(avatar);
        container.Bind<PlayerAvatarPositionTracker>().WithInterfaces().Eager();
        // Created before the map starts, so that a stray signal during the start would show up in
        // the log as well.
        log = GetContainer().Create<RegionLog>();
        StartMap();
        RunFrames(1);
        info = Resolve<PlayerAvatarInfo>();
        tracker = Resolve<PlayerAvatarPositionTracker>();
        // The squares share an edge: "a" covers 0 to 100 m north of home and "b" 100 to 200 m.
        Bus().Fire(MapRegionWillUpdateSignal{MapRegionUpdateType::Added,
                                             std::make_shared<ClientMapObjectProto>(Square("a", 0))});
        Bus().Fire(MapRegionWillUpdateSignal{MapRegionUpdateType::Added,
                                             std::make_shared<ClientMapObjectProto>(Square("b", 100))});
    }

    // Stays 50 m east, the middle of both squares, so the distance north alone picks the region:
    // -50 is in none, 40 in "a", 140 in "b". The frame at the end lets the tracker notice the
    // move.
    void StandAt(double metresNorth)
    {
        const LatLng place =
            GeoMath::GetOffsetLocation(GeoMath::GetOffsetLocation(HOME, Length::FromMeters(metresNorth), 0),
                                       Length::FromMeters(50), -std::numbers::pi / 2);
        avatar->GetTransform().SetPosition(manager->GeoToWorldPosition(place));
        RunFrames(1);
    }

    Ref<MapAvatarController> avatar;
    Ref<PlayerAvatarInfo> info; ///< The map's own.
    Ref<PlayerAvatarPositionTracker> tracker;
    Ref<RegionLog> log;
};

TEST_F(RegionTrackingTest, TellsEachRegionChangeByExitWillEnterAndDidEnter)
{
    // Exactly the two squares, so no cell from the server can change what the avatar stands on.
    EXPECT_EQ(Resolve<IVoronoiTileManager>()->TileCount(), 2);
    StandAt(-50);
    EXPECT_EQ(tracker->CurrentRegionID(), "") << "off every cell from the start: no signal";
    EXPECT_TRUE(log->lines.empty());

    StandAt(40);
    StandAt(140);
    // The first entry has no exit before it, since there was no region to leave. On the way to "b"
    // the exit comes before the new region is announced.
    EXPECT_EQ(log->lines, (std::vector<std::string>{"will a", "did a", "exit a", "will b", "did b"}));
    EXPECT_EQ(tracker->PreviousRegionID(), "a");
    EXPECT_EQ(info->CurrentRegionID(), "b");

    log->lines.clear();
    // No frame is run before the check, so the reset has to be answered while the signal is being
    // fired.
    Bus().Fire<GameStateDidHardResetSignal>();
    EXPECT_EQ(log->lines, (std::vector<std::string>{"will b", "did b"})) << "a reset enters again, with no exit";

    log->lines.clear();
    // The avatar still stands at 140 m when "b" disappears from under it. With no other region
    // there, the exit comes alone and the current ID becomes empty.
    Bus().Fire(MapRegionWillUpdateSignal{MapRegionUpdateType::Removed,
                                         std::make_shared<ClientMapObjectProto>(Square("b", 100))});
    RunFrames(1);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"exit b"}));
    EXPECT_EQ(tracker->CurrentRegionID(), "");
}

TEST_F(RegionTrackingTest, TheSpeedMarkIsToldOncePerChangeAndOnlyWhileTheControlIsOn)
{
    // Sends square "a" again with the given mark. The avatar is not placed in it, so the log holds
    // speed lines only.
    const auto mark = [&](bool isSpeeding, MapRegionUpdateType type = MapRegionUpdateType::Updated) {
        Bus().Fire(MapRegionWillUpdateSignal{type, std::make_shared<ClientMapObjectProto>(Square("a", 0, isSpeeding))});
    };
    options->CurrentOptions().PlayerSpeedLimitControlEnabled = false;
    // Ignored altogether while the control is off: it leaves no line, and it does not use up the
    // "too fast" that the same mark brings once the control is on.
    mark(true);
    EXPECT_FALSE(Resolve<PlayerSpeedLimitManager>()->IsPlayerOverSpeedLimit);

    options->CurrentOptions().PlayerSpeedLimitControlEnabled = true;
    mark(true);
    mark(true);
    mark(false, MapRegionUpdateType::Removed); // a removal carries the mark too
    // Three marks give two lines: the second true changes nothing, and the false that comes with
    // the removal ends the speeding.
    EXPECT_EQ(log->lines, (std::vector<std::string>{"too fast", "slow"}));
}

} // namespace
} // namespace Tavro
