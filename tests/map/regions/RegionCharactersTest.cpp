/*
 * Drives the managers that put enemies and raid deposits on map regions, by handing them region
 * updates directly and ticking them by hand, so that a test decides when each step happens. The
 * fixture binds those managers with simple factories for what they create and starts with region A
 * revealed. An update goes in as a signal and is followed by ScheduledTick, after which the tests
 * read what is spawned. The end of a fight reaches the enemies' manager the same way, as a signal
 * that carries the combat context.
 */
#include "combat/core/CombatGameMasterTemplates.h"
#include "combat/session/CombatContext.h"
#include "map/regions/characters/MapCharacter.h"
#include "map/regions/characters/MapRegionCharacterManager.h"
#include "map/regions/characters/MapRegionDecoratorObjectManager.h"
#include "protocol/combatv2/CombatV2.h"
#include "protocol/map/MapObject.h"
#include "tests/core/rpc/TestGameStates.h"
#include "tests/map/regions/InPlaceCharacterFactory.h"
#include "tests/map/regions/RegionsTest.h"
#include "tests/map/regions/ServerClock.h"

namespace Tavro {
namespace {

using Corvane::SharedProtos::Map::CharacterMapObjectProto;
using Corvane::SharedProtos::Map::ClientGameRegionMapObjectProto;
using Corvane::SharedProtos::Map::ClientMapObjectProto;
using CombatType = Protos::CombatV2::CombatV2Proto_CombatType;
using CombatResult = Protos::CombatV2::CombatV2Proto_CombatResult;

/// Makes the enemies' characters from the authored template, wherever they stand.
class TemplateCharacterFactory final : public MapCharacterFactory {
public:
    static void Describe(TypeBuilder<TemplateCharacterFactory>& type)
    {
        type.Inject(&TemplateCharacterFactory::m_container);
    }

    Ref<MapCharacter> Create(std::shared_ptr<IMapCharacterData> data, Vector3) override
    {
        // The container does the instantiating so that the new character's own dependencies can be
        // injected. The data is set before the return, so the caller does not get a character
        // without it.
        const Ref<MapCharacter> character = m_container->Instantiate(Content::Parse<MapCharacter>(MAP_CHARACTER));
        character->Initialize(std::move(data));
        return character;
    }

private:
    Ref<Container> m_container;
};

/// Deposits with no look: where they stand and how long is what is watched.
struct NoDecoratorLooks final : MapRegionDecoratorVisualsFactory {
    static void Describe(TypeBuilder<NoDecoratorLooks>& type) { type.NoMembers(); }
    // Completes with a null look, so a deposit in these tests has an object and a position but no
    // visuals.
    Task<Ref<MapRegionDecoratorVisuals>> Create(RegionDecoratorType, Ref<Transform>) override { co_return nullptr; }
};

class RegionCharactersTest : public RegionsTest {
protected:
    void SetUp() override
    {
        InstallRegions(false);
        Container& container = GetContainer();
        // The container gets the fixture's own members, so a test can change the game state later
        // by writing to m_states.
        container.BindInstance<IGameStateManager>(Ref(&m_states));
        container.BindInstance<ILocationProvider>(Ref(&m_phone));
        container.Bind<InPlaceCharacterFactory>().As<CharacterFactory>();
        container.Bind<TemplateCharacterFactory>().As<MapCharacterFactory>();
        container.Bind<MapRegionCharacterManager>(RegionTarget::AllRegions).AsOwnClass();
        container.Bind<CombatGameMasterTemplates>().WithInterfaces();
        container.Bind<CombatContext>().AsOwnClass();
        container.BindInstance(Content::Parse<MapRegionDecoratorObject>(R"({"MapRegionDecoratorObject": {}})"))
            .OnlyFor<MapRegionDecoratorObjectFactoryImpl>();
        container.Bind<MapRegionDecoratorObjectFactoryImpl>().As<MapRegionDecoratorObjectFactory>();
        container.Bind<NoDecoratorLooks>().As<MapRegionDecoratorVisualsFactory>();
        container.Bind<MapRegionDecoratorObjectManager>().AsOwnClass();
        // The bindings above have to be in place before this, because the managers are resolved
        // from the started container.
        StartRegions();
        m_states.state = GameState::Map;
        manager = Resolve<MapRegionCharacterManager>();
        states->SetRegionState("A", RegionState::Revealed);
    }

    /// Region A with enemies at those spawn points, in their window from a minute ago for an hour.
    void Update(std::vector<int64_t> spawnPoints, bool isDisabled = false)
    {
        ClientGameRegionMapObjectProto region{.Disabled = isDisabled};
        const DateTime now = NOON;
        // With the clock at noon each window runs from 11:59 to 13:00 and is active from its first
        // moment, so a missing enemy is not a matter of time. The cycle is 1 for every spawn
        // point, which is why the enemy at point 1 is looked up as {1, 1}.
        for (const int64_t point : spawnPoints)
            region.Characters.push_back({.CharacterSpawnpointId = point,
                                         .SpawnStartMs = now.AddMinutes(-1).ToUnixMilliseconds(),
                                         .SpawnEndMs = now.AddHours(1).ToUnixMilliseconds(),
                                         .SpawnCycle = 1,
                                         .SpawnActivateMs = now.AddMinutes(-1).ToUnixMilliseconds()});
        auto proto = std::make_shared<ClientMapObjectProto>(ClientMapObjectProto{.Id = "A"});
        proto->SetGameRegion(std::move(region));
        // The order matters: the signal brings the region's new contents, and the tick then brings
        // the spawned objects into line with them.
        manager->OnSignalFired(MapRegionWillUpdateSignal{MapRegionUpdateType::Updated, proto});
        manager->ScheduledTick();
    }

    size_t Spawned() const
    {
        // A region with no entry gives null, which counts as zero just like an empty entry.
        const auto* spawned = manager->TryGetSpawnedObjects("A");
        return spawned ? spawned->size() : 0;
    }

    void FinishFight(CombatType type, CombatResult result, std::shared_ptr<IMapCharacterData> enemy)
    {
        const auto context = Resolve<CombatContext>();
        // The type and the enemy go into the context before the signal is fired, since the signal
        // itself carries nothing but the result and that context.
        context->SetCombatType(type);
        context->SetEnemyMapCharacterData(std::move(enemy));
        manager->OnSignalFired(CombatDidFinishSignal{.Result = result, .CombatContext = context});
    }

    static inline const DateTime NOON = DateTime(2026, 6, 1, 12);

    // Sets the server's time to the same noon from which Update counts its windows.
    ServerClock m_clock{NOON};
    Ref<MapRegionCharacterManager> manager;
    TestGameStates m_states;
    HomePhone m_phone;
};

TEST_F(RegionCharactersTest, ARegionTellsWhetherEnemiesBlockItAsItsCountChanges)
{
    // Recording starts before the first update, so the disabled one is watched too: it must add no
    // signal, as the count stays at 0.
    const std::vector<MapRegionBlockedStatusDidChangeSignal>& blocked = Record<MapRegionBlockedStatusDidChangeSignal>();
    Update({1, 2}, true);
    EXPECT_EQ(Spawned(), 0u) << "a disabled region has no enemies";
    EXPECT_FALSE(manager->IsRegionBlockedByCharacter("A"));

    Update({1, 2});
    EXPECT_EQ(Spawned(), 2u);
    EXPECT_TRUE(manager->IsRegionBlockedByCharacter("A"));
    // The signal follows the count and not the flag. Going from 2 to 1 reports true a second time
    // although the region was blocked already, while the repeated update leaves the count at 1 and
    // reports nothing.
    Update({2});
    Update({2});
    Update({});
    std::vector<bool> reported;
    for (const auto& signal : blocked)
        reported.push_back(signal.IsBlockedByCharacter);
    EXPECT_EQ(reported, (std::vector<bool>{true, true, false})) << "0 to 2, 2 to 1, then 1 to 0; no change, no signal";
}

TEST_F(RegionCharactersTest, OnlyAWonFightOutsideRaidsBeatsTheEnemy)
{
    Update({1});
    // The lookup is dereferenced unchecked, so the enemy at point 1 must have been spawned by the
    // update before it.
    const Ref<IMapCharacter> character = manager->TryGetCharacter(**manager->TryGetObjectInfo("A", {1, 1}));
    ASSERT_TRUE(character);
    const std::shared_ptr<IMapCharacterData> enemy = character->CharacterData();

    // Each of these two fights misses one condition: the first is won but is a raid, the second is
    // no raid but is lost. The tick after them shows that neither left a removal waiting.
    FinishFight(CombatType::COMBAT_TYPE_RAID, CombatResult::COMBAT_RESULT_WIN, enemy);
    FinishFight(CombatType::COMBAT_TYPE_STANDARD, CombatResult::COMBAT_RESULT_LOSE, enemy);
    manager->ScheduledTick();
    EXPECT_FALSE(enemy->IsEncounterFinished());
    EXPECT_EQ(Spawned(), 1u);

    FinishFight(CombatType::COMBAT_TYPE_STANDARD, CombatResult::COMBAT_RESULT_WIN, enemy);
    // The data is marked at once by the signal, while the spawned object stays until the next
    // tick. Both halves are checked, on either side of that tick.
    EXPECT_TRUE(enemy->IsEncounterFinished());
    manager->ScheduledTick();
    EXPECT_EQ(Spawned(), 0u) << "a beaten enemy goes at the next refresh";

    EXPECT_FALSE(manager->RemoveCharacter(*character)) << "its entry is gone already";
}

TEST_F(RegionCharactersTest, ADepositStandsAtTheCentreOfARegionThatRaidsMayComeToWhileTheyMay)
{
    const Ref<MapRegionDecoratorObjectManager> decorators = Resolve<MapRegionDecoratorObjectManager>();
    // A thousandth of a degree of latitude is about 111 metres, so a deposit placed at HOME by
    // mistake would be far outside the tolerance below.
    const LatLng centre{HOME.Latitude + 0.001, HOME.Longitude};
    const auto update = [&](bool isEligibleForRaids) {
        auto proto = std::make_shared<ClientMapObjectProto>(ClientMapObjectProto{.Id = "A"});
        proto->Center =
            Corvane::SharedProtos::Map::VertexProto{.LatDegrees = centre.Latitude, .LngDegrees = centre.Longitude};
        proto->SetGameRegion(ClientGameRegionMapObjectProto{.IsEligibleForRaids = isEligibleForRaids});
        decorators->OnSignalFired(MapRegionWillUpdateSignal{MapRegionUpdateType::Updated, proto});
        decorators->ScheduledTick();
    };
    const auto deposits = [&] {
        const auto* spawned = decorators->TryGetSpawnedObjects("A");
        return spawned ? spawned->size() : 0;
    };

    update(false);
    EXPECT_FALSE(decorators->TryGetRegionInfo("A"));
    EXPECT_EQ(deposits(), 0u);
    update(true);
    ASSERT_EQ(deposits(), 1u);
    // Taking the first entry is sound because the count was just asserted to be one. The reference
    // is kept to see, at the end, that it turns false when the deposit is destroyed.
    const Ref<MapRegionDecoratorObject> deposit = decorators->TryGetSpawnedObjects("A")->begin()->second;
    ASSERT_TRUE(deposit);
    EXPECT_NEAR(Distance(deposit->GetTransform().Position(), Resolve<IMapManager>()->GeoToWorldPosition(centre)), 0,
                1e-3);
    ASSERT_TRUE(decorators->TryGetRegionInfo("A"));
    EXPECT_EQ(decorators->TryGetRegionInfo("A")->Type(), RegionDecoratorType::QuoriteDeposit);

    update(false);
    // A frame runs before the check, so the destruction need not be complete within the tick
    // itself.
    RunFrames(1);
    EXPECT_FALSE(deposit) << "a region that raids may no longer come to loses its deposit at the next refresh";
}

} // namespace
} // namespace Tavro
