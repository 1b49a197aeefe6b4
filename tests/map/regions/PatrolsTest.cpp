/*
 * Checks how the patrols manager builds patrols from region messages and when it drops them. A
 * message reaches it as a region signal on the bus and adds, repeats or removes one stop; fight
 * results and moves of the map's origin arrive as signals too. Tests read the outcome from the
 * patrol's path length or from its current stop. Starting to walk and leaving after a won fight
 * are checked after UpdatePatrols, which the tests call themselves, while stops are added and
 * removed on the signal alone.
 */
#include "ar/api/CombinerSignals.h"
#include "combat/core/CombatGameMasterTemplates.h"
#include "combat/session/CombatContext.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "map/regions/patrols/MapEnemyPatrolsManager.h"
#include "map/scene/MapInstaller.h"
#include "protocol/combatv2/CombatV2.h"
#include "protocol/path/Path.h"
#include "protocol/patrol/Patrol.h"
#include "tests/map/FlatMap.h"
#include "tests/map/regions/Cells.h"
#include "tests/map/regions/ServerClock.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

using Corvane::SharedProtos::Map::ClientGameRegionMapObjectProto;
using Corvane::SharedProtos::Map::ClientMapObjectProto;
using CombatType = Protos::CombatV2::CombatV2Proto_CombatType;
using CombatResult = Protos::CombatV2::CombatV2Proto_CombatResult;

const DateTime NOON = DateTime(2026, 6, 1, 12);
constexpr int64_t PATROL = 7;

/// Patrols' walking models come from the map's bundles; the patrols here walk as data only.
class NoModels final : public MapPatrolCharacterObjectFactory {
public:
    // Completes at once with no object, so a patrol here has to get along without a model.
    Task<Ref<MapPatrolCharacterObject>> Create(Protos::Common::Character, int64_t) override { co_return nullptr; }
};

class PatrolsTest : public SignalTest {
protected:
    void SetUp() override
    {
        Container& container = GetContainer();
        container.BindInstance(GetContainer().Create<FlatMap>()).WithInterfaces();
        container.BindInstance(GetContainer().Create<Cells>()).WithInterfaces();
        container.Bind<NoModels>().As<MapPatrolCharacterObjectFactory>();
        container.Bind<MapEnemyPatrolDataFactoryImpl>().As<MapEnemyPatrolDataFactory>();
        container.Bind<CombatGameMasterTemplates>().WithInterfaces();
        container.Bind<CombatContext>().AsOwnClass();
        // The signals are declared before the container starts and before the manager is created,
        // so they exist by the time it listens to them or fires them.
        Declare<MapRegionDidUpdateSignal, CombatDidFinishSignal, VivurCombatPlayersDidWinSignal,
                VivurCombatPlayersDidLoseSignal, PatrolStateDidChangeSignal, WorldOffsetDidUpdateSignal>();
        StartContainer();
        patrols = CreateComponent<MapEnemyPatrolsManager>();
    }

    /// The patrol's stop `index` in that region, during its window from noon for an hour.
    void Update(MapRegionUpdateType type, const std::string& region, int32_t index, bool completed = false)
    {
        // Each message repeats the whole patrol's id and window but carries a single stop, so a
        // patrol with several stops is put together from several regions' messages.
        Corvane::SharedProtos::Patrol::ClientPatrolInfoProto info{.PatrolId = PATROL,
                                                                  .PatrolStartMs = NOON.ToUnixMilliseconds(),
                                                                  .PatrolEndMs = NOON.AddHours(1).ToUnixMilliseconds(),
                                                                  .EncounterCompleted = completed};
        info.PathNode = Corvane::SharedProtos::Path::PathNodeProto{.PathNodeIndex = index};
        auto proto = std::make_shared<ClientMapObjectProto>(ClientMapObjectProto{.Id = region});
        proto->SetGameRegion(ClientGameRegionMapObjectProto{
            .Patrol = Corvane::SharedProtos::Map::PatrolMapObjectProto{.PatrolInfo = info}});
        Bus().Fire(MapRegionDidUpdateSignal{type, proto});
    }

    int PathLength() const
    {
        const Ref<IMapPatrolCharacter> patrol = patrols->TryGetPatrol(PATROL);
        // -1 stands for no such patrol, which keeps it apart from a patrol that exists with no
        // stops left.
        return patrol ? patrol->PathLength() : -1;
    }

    // One minute into the patrol's window, so the patrol has begun and is far from its end.
    ServerClock clock{NOON.AddMinutes(1)};
    Ref<MapEnemyPatrolsManager> patrols;
};

TEST_F(PatrolsTest, APatrolGathersAStopFromEachRegionAndGoesWithItsLastStop)
{
    Update(MapRegionUpdateType::Added, "A", 0);
    Update(MapRegionUpdateType::Added, "B", 1);
    Update(MapRegionUpdateType::Updated, "B", 1);
    // Traced through: A and B give two stops, the repeat of B adds none, and C is ignored because
    // its message says the encounter is completed.
    Update(MapRegionUpdateType::Added, "C", 2, true);
    EXPECT_EQ(PathLength(), 2) << "a repeated stop counts once, and a completed patrol's message changes nothing";

    Update(MapRegionUpdateType::Removed, "B", 1);
    EXPECT_EQ(PathLength(), 1);
    // Removing the last stop removes the patrol itself: the length goes from 1 to -1 and not to 0.
    Update(MapRegionUpdateType::Removed, "A", 0);
    EXPECT_EQ(PathLength(), -1);
}

TEST_F(PatrolsTest, APatrolStartsWalkingAndGoesOnceBeaten)
{
    // Recording begins before the patrol exists, so a change fired too early or twice would make
    // the count differ from one.
    const std::vector<PatrolStateDidChangeSignal>& states = Record<PatrolStateDidChangeSignal>();
    Update(MapRegionUpdateType::Added, "A", 0);
    patrols->UpdatePatrols();
    ASSERT_EQ(states.size(), 1u);
    EXPECT_TRUE(states.front().IsActive);

    const auto context = Resolve<CombatContext>();
    // The context carries the patrol's own character data, which ties the fight to this patrol.
    // Both fights below use the same context, so the combat type is the single thing that differs
    // between them.
    context->SetEnemyMapCharacterData(patrols->TryGetPatrol(PATROL)->MapCharacterData());
    context->SetCombatType(CombatType::COMBAT_TYPE_STANDARD);
    Bus().Fire(CombatDidFinishSignal{.Result = CombatResult::COMBAT_RESULT_WIN, .CombatContext = context});
    // Without this update the check below would prove little, as a patrol marked as beaten could
    // still be waiting for its removal.
    patrols->UpdatePatrols();
    EXPECT_EQ(PathLength(), 1) << "only a won patrol fight beats a patrol";

    context->SetCombatType(CombatType::COMBAT_TYPE_PATROL_STANDARD);
    Bus().Fire(CombatDidFinishSignal{.Result = CombatResult::COMBAT_RESULT_WIN, .CombatContext = context});
    patrols->UpdatePatrols();
    EXPECT_EQ(PathLength(), -1);
}

TEST_F(PatrolsTest, AVivurResultNamingAPatrolsIdTakesThePatrolAway)
{
    Update(MapRegionUpdateType::Added, "A", 0);
    // The patrol is found by its number alone, 7 in both the message and the signal. It goes at
    // once, with no update in between, and a lost fight is enough.
    Bus().Fire(VivurCombatPlayersDidLoseSignal{.VivurID = PATROL});
    EXPECT_EQ(PathLength(), -1);
}

TEST_F(PatrolsTest, AVivurResultOnTheRootBusReachesTheMapScenesListeners)
{
    // The map scene's own container, below the root where the fight's results are declared and fired.
    Container map{Ref(&GetContainer())};
    // Runs the real installer on the child container, so the test covers the bindings the map
    // scene itself makes.
    Content::Parse<SceneObject>(R"({"MapInstaller": {"m_mapSettings": {"$type": "MapSettings"},
        "m_mapTileParentTransform": "."}})")
        ->GetComponent<MapInstaller>()
        ->InstallBindings(map);
    const auto& won = map.Create<SignalRecorder<VivurCombatPlayersDidWinSignal>>()->signals;
    const auto& lost = map.Create<SignalRecorder<VivurCombatPlayersDidLoseSignal>>()->signals;
    // Fired on the fixture's bus, while the recorders belong to the child container. A count of
    // one each shows that the signal came down, and came once.
    Bus().Fire(VivurCombatPlayersDidWinSignal{.VivurID = PATROL});
    Bus().Fire(VivurCombatPlayersDidLoseSignal{.VivurID = PATROL});
    EXPECT_EQ(won.size(), 1u);
    EXPECT_EQ(lost.size(), 1u);
}

TEST_F(PatrolsTest, APatrolsStopsMoveWithTheMapsOriginOfItsOwnView)
{
    Update(MapRegionUpdateType::Added, "A", 0);
    const Ref<IMapPatrolCharacter> patrol = patrols->TryGetPatrol(PATROL);
    // Asks the path again on every call, as a stop read earlier would not show a later shift. The
    // cast is to a reference, so a patrol of another type throws instead of giving a null.
    const auto stop = [&] {
        return dynamic_cast<MapPatrolCharacter&>(*patrol).PathHandler().CurrentNode()->RegionPosition;
    };
    const Vector3 centre = stop();
    const Vector3 move{-4000, 0, 1000};

    // Without a previous offset there is nothing to measure a move from, so the first offset
    // leaves the stops alone.
    Bus().Fire(WorldOffsetDidUpdateSignal{.ViewID = 0, .CurrentOffset = move});
    Bus().Fire(WorldOffsetDidUpdateSignal{.ViewID = 1, .CurrentOffset = move, .PreviousOffset = Vector3::Zero()});
    EXPECT_EQ(stop(), centre) << "neither the first offset nor another view's move shifts it";

    // The previous offset is zero, so the shift equals the whole of `move`.
    Bus().Fire(WorldOffsetDidUpdateSignal{.ViewID = 0, .CurrentOffset = move, .PreviousOffset = Vector3::Zero()});
    EXPECT_EQ(stop(), centre + move);
    // Hearing of the same stop again must neither shift it a second time nor put it back where it
    // was.
    Update(MapRegionUpdateType::Updated, "A", 0);
    EXPECT_EQ(stop(), centre + move);
}

} // namespace
} // namespace Tavro
