/*
 * Checks how the combat context turns a prepared fight into the requests that join it and collect
 * its rewards. The fixture registers templates for one player and one enemy; tests then prepare a
 * fight from a map character, a raid floor or a pair of debug characters and read the requests
 * back. The kind of fight decides which origin the requests carry. Preparing again replaces the
 * earlier fight in the same context, though a raid keeps the tutorial that was set before it.
 */
#include "combat/session/CombatContext.h"
#include "combat/core/CombatGameMasterTemplates.h"
#include "map/regions/characters/MapCharacterData.h"
#include "protocol/combatv2/CombatV2Rpc.h"
#include "protocol/map/MapObject.h"
#include "protocol/patrol/Patrol.h"
#include "raid/api/records/MapRaidData.h"
#include "tests/support/ContainerTest.h"

namespace Tavro {
namespace {

namespace CombatV2 = Protos::CombatV2;
using Character = Protos::Common::Character;
using Type = CombatV2::CombatV2Proto_CombatType;
using JoinOrigin = CombatV2::JoinNpcCombatV2Proto::OriginOneofCase;
using RewardsOrigin = CombatV2::GetCombatRewardsV2Proto::OriginOneofCase;

constexpr Character PLAYER = Character(3);
constexpr Character ENEMY = Character(7);
// Has no template in the fixture, so preparing a fight with it on either side must fail.
constexpr Character UNKNOWN = Character(9);
const CombatContext::LatLng CENTER{.Latitude = 37.75, .Longitude = -122.4};

// The spawn point 41 and cycle 5 come back in the join request, and the region id becomes its map
// object id.
std::shared_ptr<MapCharacterData> StandingEnemy()
{
    Protos::Map::CharacterMapObjectProto proto{.CharacterSpawnpointId = 41, .SpawnCycle = 5};
    proto.CharacterDisplay.Mutable().Character = ENEMY;
    return std::make_shared<MapCharacterData>(proto, "region-1");
}

// Built from a patrol proto instead of a character one, which is what makes the context choose the
// patrol type and origin.
std::shared_ptr<MapCharacterData> Patrol()
{
    Protos::Map::PatrolMapObjectProto proto;
    proto.PatrolInfo.Mutable().PatrolId = 77;
    proto.PatrolInfo.Mutable().PatrolDisplayInfo.Mutable().Character = ENEMY;
    return std::make_shared<MapCharacterData>(proto, "region-2");
}

class CombatContextTest : public ContainerTest {
protected:
    CombatContextTest()
    {
        // Bindings come first, then the container starts, and only then is anything resolved from
        // it.
        GetContainer().Bind<CombatGameMasterTemplates>().WithInterfaces();
        GetContainer().Bind<CombatContext>().WithInterfaces();
        StartContainer();
        const auto templates = Resolve<CombatGameMasterTemplates>();
        // The template ids are what the requests name, while the character is what a caller
        // passes; preparing a fight looks up the one by the other.
        templates->AddOrUpdateCharacter("COMBAT_PLAYER", {.Character = PLAYER});
        templates->AddOrUpdateCharacter("COMBAT_ENEMY", {.Character = ENEMY});
        m_context = Resolve<CombatContext>();
    }

    bool PrepareMapFight(std::shared_ptr<MapCharacterData> enemy, Character player = PLAYER)
    {
        // With the type left unset the context picks it from the enemy: standard for a standing
        // one, patrol for a patrol. The last true reads back as IsRemoteCombat and the 9 as the
        // beacon id of the join.
        return m_context->PrepareCombat(player, std::move(enemy), CENTER, Type::COMBAT_TYPE_UNSET,
                                        Protos::Tutorial::Tutorial::TUTORIAL_UNSET, false, true, 9);
    }

    Ref<CombatContext> m_context;
};

TEST_F(CombatContextTest, AStandingEnemyJoinsByItsSpawnPoint)
{
    ASSERT_TRUE(PrepareMapFight(StandingEnemy()));
    EXPECT_EQ(m_context->CombatType(), Type::COMBAT_TYPE_STANDARD);
    EXPECT_FALSE(m_context->IsRaid());
    EXPECT_TRUE(m_context->IsRemoteCombat());

    const CombatV2::JoinNpcCombatV2Proto join = m_context->GetJoinCombatProto();
    EXPECT_EQ(join.MapObjectId, "region-1");
    EXPECT_EQ(join.MapObjectCenter.OrDefault().LatDegrees, 37.75);
    ASSERT_EQ(join.OriginCase(), JoinOrigin::CombatParams);
    EXPECT_EQ(join.CombatParams()->CombatCharacterV2TemplateId, "COMBAT_PLAYER");
    EXPECT_EQ(join.CombatParams()->CharacterSpawnpointId, 41);
    EXPECT_EQ(join.CombatParams()->SpawnCycle, 5);
    EXPECT_EQ(join.CombatParams()->BeaconId, 9);

    const CombatV2::GetCombatRewardsV2Proto rewards = m_context->GetCombatRewardsProto("combat-1");
    EXPECT_EQ(rewards.CombatId, "combat-1");
    EXPECT_EQ(rewards.MapObjectId, "region-1");
    // The origin is asserted before its parameters are read, because the accessor result is
    // dereferenced and belongs to that one case.
    ASSERT_EQ(rewards.OriginCase(), RewardsOrigin::CombatParams);
    EXPECT_EQ(rewards.CombatParams()->SpawnCycle, 5);
}

TEST_F(CombatContextTest, APatrolJoinsAndCollectsByItsPatrolId)
{
    ASSERT_TRUE(PrepareMapFight(Patrol()));
    EXPECT_EQ(m_context->CombatType(), Type::COMBAT_TYPE_PATROL_STANDARD);
    const CombatV2::JoinNpcCombatV2Proto join = m_context->GetJoinCombatProto();
    ASSERT_EQ(join.OriginCase(), JoinOrigin::PatrolParams);
    EXPECT_EQ(join.PatrolParams()->PatrolId, 77);
    const CombatV2::GetCombatRewardsV2Proto rewards = m_context->GetCombatRewardsProto("c");
    ASSERT_EQ(rewards.OriginCase(), RewardsOrigin::PatrolParams);
    EXPECT_EQ(rewards.PatrolParams()->PatrolId, 77);
}

TEST_F(CombatContextTest, ARobotWithoutTemplateLeavesItUnprepared)
{
    // Here the player's side lacks the template; the debug call below has the gap on the enemy's
    // side.
    EXPECT_FALSE(PrepareMapFight(StandingEnemy(), UNKNOWN));
    EXPECT_EQ(m_context->CombatType(), Type::COMBAT_TYPE_UNSET);
    EXPECT_FALSE(m_context->IsRemoteCombat());
    EXPECT_FALSE(m_context->EnemyMapCharacterData());
    // A failed preparation leaves no partial request behind: the join equals a default one,
    // without even the region id or the center.
    EXPECT_EQ(m_context->GetJoinCombatProto(), CombatV2::JoinNpcCombatV2Proto());

    EXPECT_FALSE(m_context->PrepareDebugCombat(PLAYER, UNKNOWN, true));
    EXPECT_EQ(m_context->CombatType(), Type::COMBAT_TYPE_UNSET);
}

TEST_F(CombatContextTest, ADebugFightNamesBothTemplatesAndCollectsByIdAlone)
{
    ASSERT_TRUE(m_context->PrepareDebugCombat(PLAYER, ENEMY, false));
    const CombatV2::JoinNpcCombatV2Proto join = m_context->GetJoinCombatProto();
    EXPECT_TRUE(join.MapObjectId.empty());
    EXPECT_FALSE(join.MapObjectCenter);
    ASSERT_EQ(join.OriginCase(), JoinOrigin::DebugParams);
    EXPECT_EQ(join.DebugParams()->NpcCombatCharacterV2TemplateId, "COMBAT_ENEMY");
    // Compared as a whole message, so a map object id or an origin that slipped in would fail the
    // test too.
    EXPECT_EQ(m_context->GetCombatRewardsProto("c"), CombatV2::GetCombatRewardsV2Proto{.CombatId = "c"});
}

} // namespace
} // namespace Tavro

namespace Tavro {
namespace {

TEST_F(CombatContextTest, ARaidFloorKeepsTheTutorialAndIsTheOnlyRaid)
{
    // The tutorial set here must still be there after the raid is prepared on the same context
    // further down.
    ASSERT_TRUE(m_context->PrepareCombat(PLAYER, StandingEnemy(), CENTER, Type::COMBAT_TYPE_TUTORIAL_STANDARD,
                                         Protos::Tutorial::Tutorial::TUTORIAL_COMBAT, false, false, 0));
    const auto tutorial = m_context->GetCombatRewardsProto("t");
    ASSERT_EQ(tutorial.OriginCase(), RewardsOrigin::TutorialParams);
    EXPECT_EQ(m_context->GetJoinCombatProto().OriginCase(), JoinOrigin::None) << "a tutorial joins by its own request";
    EXPECT_FALSE(m_context->IsRaid());

    Protos::Map::RaidMapObjectProto raidObject;
    raidObject.RaidInfo.Mutable().RaidId = 8;
    raidObject.RaidInfo.Mutable().Enemy.push_back({.RaidEnemyId = 81, .Character = ENEMY});
    const MapRaidData raid(raidObject, MapObjectInfo("region-3", CENTER), nullptr);
    // The raid brings its region id in its map object info, and that id ends up in the rewards
    // request with no origin, although the tutorial is still set.
    ASSERT_TRUE(m_context->PrepareRaidCombat(raid, PLAYER, raid.RaidEnemies[0]));
    EXPECT_TRUE(m_context->IsRaid());
    EXPECT_EQ(m_context->Tutorial(), Protos::Tutorial::Tutorial::TUTORIAL_COMBAT);
    const auto rewards = m_context->GetCombatRewardsProto("r");
    EXPECT_EQ(rewards.MapObjectId, "region-3");
    EXPECT_EQ(rewards.OriginCase(), RewardsOrigin::None);

    // A debug fight prepared after the raid has to drop the raid, or IsRaid would stay true for
    // it.
    ASSERT_TRUE(m_context->PrepareDebugCombat(PLAYER, ENEMY, false));
    EXPECT_FALSE(m_context->IsRaid());
}

} // namespace
} // namespace Tavro
