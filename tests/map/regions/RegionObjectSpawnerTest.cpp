/*
 * Drives a table-backed spawner through region updates, direct feeding and refreshes, and checks
 * what it spawned, despawned and kept on record. Infos go in through Update, AddInfo or
 * SetObjectInfo, and ScheduledTick then brings the objects in line with them; the spawner's
 * overrides log each step for the expectations. The fixture shares its game state and phone
 * location with the spawner, so a test changes one of them and ticks again to see the effect. A
 * last test feeds shared character records to a second spawner to check how keys are told apart.
 */
#include "core/api/location/ILocationProvider.h"
#include "engine/scene/SceneObject.h"
#include "map/regions/characters/MapCharacterData.h"
#include "map/regions/spawner/MapRegionObjectManagerBase.h"
#include "protocol/map/MapObject.h"
#include "tests/core/rpc/TestGameStates.h"
#include "tests/map/regions/RegionsTest.h"

namespace Tavro {
namespace {

using Corvane::SharedProtos::Map::ClientMapObjectProto;

// An aggregate filled by position: At and the cycle test give region, key and location in this
// order and leave both flags true, so reordering the fields breaks them.
struct TestInfo {
    std::string Region;
    MapRegionObjectKey Key;
    LatLng Location;
    bool Valid = true;
    bool Kind = true; ///< Whether `CanSpawnObjectForInfoType` admits it.

    bool IsSpawnValid() const { return Valid; }
    LatLng SpawnLocation() const { return Location; }
    const std::string& RegionID() const { return Region; }
    MapRegionObjectKey ObjectKey() const { return Key; }
};

class TestRegionObject final : public Component {
public:
    // Set by Spawn, because Despawn gets only the object and needs the key for its log.
    MapRegionObjectKey key;
};

// One logged despawn: the first part of the object's key, and whether it went at once. The
// expectations see false when a refresh finds the info gone or invalid, and true on a removal, on
// leaving the map or on leaving the occupied region.
struct Despawned {
    bool operator==(const Despawned&) const = default;
    int64_t key;
    bool immediately;
};

/// A spawner that reads its infos from a table by region id, and notes what it does.
class TestSpawner final : public MapRegionObjectManagerBase<TestInfo, TestRegionObject> {
public:
    RegionTarget SpawnArea() const override { return area; }
    bool ShouldProcessRegionUpdates() const override { return processUpdates; }

    void GetInfo(const ClientMapObjectProto& proto, std::vector<TestInfo>& infoList) override
    {
        // Looks the row up by the message's id, so Update has to fill the table before it signals.
        // An unknown id yields an empty row and adds nothing.
        for (const TestInfo& info : table[proto.Id])
            infoList.push_back(info);
    }

    Ref<TestRegionObject> Spawn(const TestInfo& info) override
    {
        // Logged before the key is checked, so an attempt that gives no object is counted too.
        spawned.push_back(info.Key.First);
        // A negative key plays the part of a spawn that fails.
        if (info.Key.First < 0)
            return nullptr;
        auto object = SceneObject::Create("Object")->AddComponent<TestRegionObject>();
        object->key = info.Key;
        return object;
    }

    void Despawn(TestRegionObject& object, bool destroyImmediately) override
    {
        // The key is read from the object, so this has to come before the object is destroyed.
        despawned.push_back({object.key.First, destroyImmediately});
        // Destroys the whole scene object and the component with it; `object` must not be touched
        // afterwards.
        DestroyImmediate(Ref<Object>(&object.GetSceneObject()));
    }

    void OnSpawnedObjectCountChanged(const std::string& regionID, int count, int previous) override
    {
        // The previous count is written first, although it is the last parameter: going from none
        // to two in A reads "A 0->2".
        counts.push_back(fmt::format("{} {}->{}", regionID, previous, count));
    }

    bool CanSpawnObjectForInfoType(const TestInfo& info) const override { return info.Kind; }

    RegionTarget area = RegionTarget::AllRegions;
    bool processUpdates = true;
    std::unordered_map<std::string, std::vector<TestInfo>> table;
    std::vector<int64_t> spawned;
    std::vector<Despawned> despawned;
    std::vector<std::string> counts;
};

// Has no location until a test sets one.
struct Phone final : ILocationProvider {
    std::optional<LatLng> Location() const override { return location; }
    DateTime LocationTimestamp() const override { return {}; }

    std::optional<LatLng> location;
};

class RegionObjectSpawnerTest : public RegionsTest {
protected:
    void SetUp() override
    {
        InstallRegions(false);
        GetContainer().BindInstance<IGameStateManager>(Ref(&m_states));
        GetContainer().BindInstance<ILocationProvider>(Ref(&phone));
        GetContainer().Bind<TestSpawner>();
        StartRegions();
        m_states.state = GameState::Map;
        spawner = Resolve<TestSpawner>();
        // Only A and B are revealed here; a test that uses another region sets its state itself or
        // relies on it having none.
        for (const char* region : {"A", "B"})
            states->SetRegionState(region, RegionState::Revealed);
    }

    // Replaces the region's row, then hands the signal straight to the spawner, which reads the
    // row back through GetInfo. Without infos the row becomes empty.
    void Update(const std::string& region, MapRegionUpdateType type, std::vector<TestInfo> infos = {})
    {
        spawner->table[region] = std::move(infos);
        auto proto = std::make_shared<ClientMapObjectProto>();
        proto->Id = region;
        spawner->OnSignalFired(MapRegionWillUpdateSignal{type, proto});
    }

    static TestInfo At(const std::string& region, int64_t key, LatLng location = HOME)
    {
        return {region, {key, 0}, location};
    }

    // Gives 0 both for a region without a record and for one whose objects are gone. A spawn that
    // gave no object still counts.
    size_t SpawnedIn(const std::string& region) const
    {
        const auto* objects = spawner->TryGetSpawnedObjects(region);
        return objects ? objects->size() : 0;
    }

    Phone phone;
    Ref<TestSpawner> spawner;

    TestGameStates m_states;
};

TEST_F(RegionObjectSpawnerTest, UpdatesSpawnAtTheNextRefreshAndRemovalDespawnsAtOnce)
{
    // Key 2 is given twice but takes one place, so the record holds two infos and the refresh
    // spawns 1 and 2.
    Update("A", MapRegionUpdateType::Added, {At("A", 1), At("A", 2), At("A", 2)});
    EXPECT_TRUE(spawner->spawned.empty()); // nothing before the refresh
    ASSERT_EQ(spawner->TryGetRegionObjectInfo("A")->size(), 1u + 1u);

    spawner->ScheduledTick();
    EXPECT_EQ(spawner->spawned, (std::vector<int64_t>{1, 2}));
    // One report for the whole refresh, not one for each object.
    EXPECT_EQ(spawner->counts, std::vector<std::string>{"A 0->2"});

    // An update without infos despawns them in the refresh, with their animation.
    Update("A", MapRegionUpdateType::Updated, {At("A", 2)});
    spawner->ScheduledTick();
    EXPECT_EQ(spawner->despawned, (std::vector<Despawned>{{1, false}}));
    EXPECT_EQ(spawner->counts.back(), "A 2->1");

    // A removal goes at once, drops the record and reports no count.
    Update("A", MapRegionUpdateType::Removed);
    EXPECT_EQ(spawner->despawned.back(), (Despawned{2, true}));
    EXPECT_EQ(spawner->TryGetRegionObjectInfo("A"), nullptr);
    EXPECT_EQ(spawner->counts.size(), 2u);
}

TEST_F(RegionObjectSpawnerTest, ObjectsOfTheSameSpawnPointInAnotherCycleAreTwoObjects)
{
    // 7 * 1 + 0 and 7 * 0 + 7 once made one key.
    Update("A", MapRegionUpdateType::Added, {{"A", {1, 0}, HOME}, {"A", {0, 7}, HOME}, {"A", {1, 1}, HOME}});
    // Under that sum the first two keys both come to 7, and the third shares its first part with
    // the first. Three objects therefore need both parts of the key to be compared.
    spawner->ScheduledTick();
    EXPECT_EQ(SpawnedIn("A"), 3u);
}

TEST_F(RegionObjectSpawnerTest, OnlyRevealedOrClaimedRegionsOnTheMapSpawn)
{
    states->SetRegionState("C", RegionState::Covered);
    Update("A", MapRegionUpdateType::Added, {At("A", 1)});
    Update("C", MapRegionUpdateType::Added, {At("C", 3)});
    // No state is set for this region, yet its object is expected beside A's, while covered C gets
    // none.
    Update("DebugRegion", MapRegionUpdateType::Added, {At("DebugRegion", 4)});
    spawner->ScheduledTick();
    EXPECT_EQ(spawner->spawned, (std::vector<int64_t>{1, 4}));

    // Away from the map, everything goes at once; back on it, the infos spawn again.
    m_states.state = GameState::Combat;
    spawner->ScheduledTick();
    EXPECT_EQ(spawner->despawned, (std::vector<Despawned>{{1, true}, {4, true}}));
    m_states.state = GameState::Map;
    // No update is sent in between, so the objects can only come back from infos the spawner kept
    // while away.
    spawner->ScheduledTick();
    EXPECT_EQ(SpawnedIn("A"), 1u);
    EXPECT_EQ(SpawnedIn("DebugRegion"), 1u);
}

TEST_F(RegionObjectSpawnerTest, InvalidInfosDespawnButAKindThatTurnsAwayKeepsItsObject)
{
    Update("A", MapRegionUpdateType::Added, {At("A", 1), At("A", -1), At("A", 2)});
    spawner->ScheduledTick();
    EXPECT_EQ(SpawnedIn("A"), 3u); // the spawn that gave no object still counts
    spawner->ScheduledTick();
    EXPECT_EQ(spawner->spawned.size(), 3u); // and is not tried again

    // Both replace infos already on record under the same keys: one is no longer valid, the other
    // is valid but no longer admitted by CanSpawnObjectForInfoType.
    TestInfo invalid = At("A", 1);
    invalid.Valid = false;
    TestInfo turnedAway = At("A", 2);
    turnedAway.Kind = false;
    spawner->SetObjectInfo(invalid);
    spawner->SetObjectInfo(turnedAway);
    spawner->SetObjectInfo(At("Z", 9)); // no record: nothing
    spawner->ScheduledTick();
    EXPECT_EQ(spawner->despawned, (std::vector<Despawned>{{1, false}}));
    // The two left are key 2, which being turned away does not despawn, and the empty place of key
    // -1.
    EXPECT_EQ(SpawnedIn("A"), 2u);
    EXPECT_EQ(spawner->TryGetRegionObjectInfo("Z"), nullptr);
}

TEST_F(RegionObjectSpawnerTest, TheRangeCountsItsBoundaryAndNeedsALocation)
{
    WaitForRegions(); // the map's view places positions
    spawner->area = RegionTarget::AllRegionsByRange;
    const double range = Resolve<MapSettings>()->UnknownPingableVisibleDistance().Meters();
    // Placed at 0.9 and 1.1 times the configured range, so the test follows the setting: key 1
    // falls inside, key 2 outside, and key 3 sits on the player.
    const LatLng near = GeoMath::GetOffsetLocation(HOME, Length::FromMeters(range * 0.9), 0);
    const LatLng far = GeoMath::GetOffsetLocation(HOME, Length::FromMeters(range * 1.1), 0);
    Update("A", MapRegionUpdateType::Added, {At("A", 1, near), At("A", 2, far), At("A", 3, HOME)});

    spawner->ScheduledTick();
    EXPECT_TRUE(spawner->spawned.empty()); // no location yet

    phone.location = HOME;
    spawner->ScheduledTick();
    EXPECT_EQ(spawner->spawned, (std::vector<int64_t>{1, 3}));
    EXPECT_TRUE(spawner->ObjectIsWithinSpawnableRange(HOME));

    phone.location.reset();
    spawner->ScheduledTick();
    // Losing the location empties the region again, even of the object at the player's own
    // position.
    EXPECT_EQ(SpawnedIn("A"), 0u);
}

TEST_F(RegionObjectSpawnerTest, TheRangeIsMeasuredFromThePlayerAfterThePannedViewMovesTheMapsOrigin)
{
    WaitForRegions();
    spawner->area = RegionTarget::AllRegionsByRange;
    phone.location = HOME;
    Update("A", MapRegionUpdateType::Added, {At("A", 3, HOME)});
    spawner->ScheduledTick();
    ASSERT_TRUE(spawner->ObjectIsWithinSpawnableRange(HOME));

    const Vector3 home = Resolve<IMapManager>()->GeoToWorldPosition(HOME);
    Resolve<IMapManager>()->SetMapCenter(GeoMath::GetOffsetLocation(HOME, Length::FromKilometers(8), 1.0));
    // Gives the view time to follow the new centre, 8 km away.
    RunSeconds(0.6);
    // Makes sure the same place now has another world position; without that shift, the checks
    // below would prove nothing about the origin.
    ASSERT_GT(Distance(Resolve<IMapManager>()->GeoToWorldPosition(HOME), home), 1000) << "the origin moved";
    spawner->ScheduledTick();
    EXPECT_TRUE(spawner->ObjectIsWithinSpawnableRange(HOME)) << "the player, who stood still, is still beside it";
    EXPECT_EQ(SpawnedIn("A"), 1u);
}

TEST_F(RegionObjectSpawnerTest, TheOccupiedRegionSpawnsOnceItsRecordExistsAndEmptiesOnLeaving)
{
    spawner->area = RegionTarget::PlayerOccupiedRegion;
    spawner->OnSignalFired(PlayerAvatarDidEnterRegionSignal{"A", RegionState::Revealed});
    spawner->ScheduledTick();
    // The player is in A, but no info for A has arrived, so there is no record to give.
    EXPECT_EQ(spawner->CurrentRegionObjects(), nullptr);

    Update("A", MapRegionUpdateType::Added, {At("A", 1)});
    Update("B", MapRegionUpdateType::Added, {At("B", 2)});
    spawner->ScheduledTick();
    // B is revealed and has an info as well, but the player is not in it.
    EXPECT_EQ(spawner->spawned, std::vector<int64_t>{1});
    ASSERT_NE(spawner->CurrentRegionObjects(), nullptr);

    spawner->OnSignalFired(PlayerAvatarDidExitRegionSignal{"A"});
    // Leaving despawns within the signal, without a refresh.
    EXPECT_EQ(spawner->despawned, (std::vector<Despawned>{{1, true}}));
    spawner->area = RegionTarget::None;
    spawner->ScheduledTick();
    EXPECT_EQ(spawner->spawned.size(), 1u);
}

TEST_F(RegionObjectSpawnerTest, AFedSpawnerDropsRecordsLeftEmpty)
{
    spawner->processUpdates = false;
    Update("A", MapRegionUpdateType::Added, {At("A", 1)}); // not heard
    EXPECT_EQ(spawner->TryGetRegionObjectInfo("A"), nullptr);

    // Unlike SetObjectInfo, AddInfo makes the region's record when there is none.
    spawner->AddInfo(At("A", 1));
    spawner->AddInfo(At("B", 2));
    spawner->ScheduledTick();
    EXPECT_EQ(spawner->spawned, (std::vector<int64_t>{1, 2}));

    spawner->ClearInfo();
    // Put back before the refresh, so B's info is there again when the refresh compares, and only
    // A ends up empty.
    spawner->AddInfo(At("B", 2));
    spawner->ScheduledTick(); // A despawns in the refresh and is then empty
    EXPECT_EQ(spawner->TryGetRegionObjectInfo("A"), nullptr);
    EXPECT_NE(spawner->TryGetRegionObjectInfo("B"), nullptr);

    spawner->DespawnRegionObjects("B");
    EXPECT_EQ(SpawnedIn("B"), 0u);
    spawner->ScheduledTick();
    EXPECT_EQ(SpawnedIn("B"), 1u); // its info stayed

    spawner->RemoveAllObjects();
    EXPECT_EQ(spawner->TryGetRegionObjectInfo("B"), nullptr);
}

/// Enemies are shared records, kept by reference.
class CharacterInfos final
    : public MapRegionObjectManagerBase<IMapCharacterData, TestRegionObject, std::shared_ptr<IMapCharacterData>> {
    // The test only feeds infos through AddInfo and reads the records back, so these overrides
    // have nothing to do.
    void GetInfo(const ClientMapObjectProto&, std::vector<std::shared_ptr<IMapCharacterData>>&) override {}
    Ref<TestRegionObject> Spawn(const std::shared_ptr<IMapCharacterData>&) override { return nullptr; }
    void Despawn(TestRegionObject&, bool) override {}
};

TEST_F(RegionObjectSpawnerTest, EnemiesWhoseHashesCollideAreTwoAndANullOneIsRefused)
{
    const auto characters = GetContainer().Create<CharacterInfos>();
    using Corvane::SharedProtos::Map::CharacterMapObjectProto;
    const auto first =
        std::make_shared<MapCharacterData>(CharacterMapObjectProto{.CharacterSpawnpointId = 1, .SpawnCycle = 0}, "A");
    const auto second =
        std::make_shared<MapCharacterData>(CharacterMapObjectProto{.CharacterSpawnpointId = 0, .SpawnCycle = 7}, "A");
    // Spawn point 1 in cycle 0 and spawn point 0 in cycle 7 are chosen to collide. Checked first,
    // since two records would prove little if the hashes differed.
    ASSERT_EQ(first->GetHashCode(), second->GetHashCode());
    characters->AddInfo(first);
    characters->AddInfo(second);
    EXPECT_EQ(characters->TryGetRegionObjectInfo("A")->size(), 2u);

    characters->AddInfo(nullptr);
    EXPECT_EQ(TakeErrors("Failed adding object info: info is null"), 1);
    EXPECT_EQ(characters->TryGetRegionObjectInfo("A")->size(), 2u);
}

} // namespace
} // namespace Tavro
