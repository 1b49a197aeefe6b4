/*
 * Drives PlayerProgressionManager through its level-up requests and its level, XP and rank
 * lookups, with a test server answering the requests. The fixture binds the services, connects one
 * account and installs a four-level track. A test then sets the robot's level and XP, which the
 * fixture writes to the client's inventory service and to the server's inventory alike. Lookups
 * return directly, while granted level-ups arrive through a callback that the helpers wait for.
 * Ranks need a loadout template as well, which only the rank test adds.
 */
#include "account/progression/PlayerProgressionManager.h"
#include "account/api/progression/LevelUpTrackResult.h"
#include "account/player/PlayerGameMasterTemplates.h"
#include "account/progression/LevelUpResult.h"
#include "account/progression/VXProgressionService.h"
#include "characters/templates/CharacterLoadoutGameMasterTemplates.h"
#include "inventory/Inventory.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/api/items/IItemGameMasterTemplates.h"
#include "inventory/service/VXInventoryService.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "signals/GameStateSignals.h"
#include "signals/MapSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/TemplateSignals.h"
#include "tests/support/RPCTest.h"

namespace Tavro {

namespace {

using Track = Protos::Player::PlayerProgressionTrackType;
using Status = LevelUpTrackResult::Status;
using Protos::Common::Character;

// The track and the character name the same progression: both templates below tie them together,
// so lookups by either key must agree.
constexpr Track ROBOT_TRACK = Track::PLAYER_PROGRESSION_TRACK_CHARACTER_IRISA;
constexpr Character ROBOT = Character::CHARACTER_IRISA;

/// Levels 2, 3 and 4 take 200, 600 and 1200 XP; each level past the first grants one upgrade point.
Protos::Settings::PlayerProgressionTemplateProto RobotTrack()
{
    // RequiredXp starts at level 2, so entry 0 (200) is the XP for reaching level 2 and entry 2
    // (1200) for level 4. The Level table starts at level 1, which is why it has four entries
    // against three here.
    Protos::Settings::PlayerProgressionTemplateProto track{
        .TrackType = ROBOT_TRACK, .RequiredXp = {200, 600, 1200}, .Enabled = true};
    track.SetCharacter(ROBOT);
    for (int level = 1; level <= 4; ++level)
        track.Level.push_back({.UpgradePointsAcquired = level > 1 ? 1 : 0, .Exists = true});
    return track;
}

class PlayerProgressionManagerTest : public RPCTest {
protected:
    PlayerProgressionManagerTest()
    {
        InstallRPC();
        Declare<PlayerProgressionDidUpdateSignal, PlayerProgressionDidUpdateSignalV2, LoginDidSucceedSignal,
                GameStateDidHardResetSignal, MapRegionStateDidChangeSignal,
                GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>>();
        GetContainer().Bind<VXInventoryService>().WithInterfaces();
        GetContainer().Bind<Inventory>().WithInterfaces();
        GetContainer().Bind<PlayerGameMasterTemplates>().WithInterfaces();
        GetContainer().Bind<CharacterLoadoutGameMasterTemplates>().WithInterfaces();
        GetContainer().Bind<VXProgressionService>().WithInterfaces();
        GetContainer().Bind<PlayerProgressionManager>().WithInterfaces();
        m_account = Connect();
        // Resolving needs the binding made above, so the track can only be installed once the
        // container is filled.
        Resolve<PlayerGameMasterTemplates>()->SetRequiredXP(RobotTrack());
    }

    static PlayerProgressionManager& Manager() { return *Resolve<PlayerProgressionManager>(); }

    // Sets both sides to the same record. The client's copy is changed by raising the inventory
    // service's update callback, the server's by writing to the account's inventory. Setting one
    // alone would leave the lookups and the server's grants working from different levels.
    void SetRobot(int32_t level, int64_t xp)
    {
        Resolve<VXInventoryService>()->OnPlayerProgressionRecordUpdated()(
            PlayerProgressionInventoryRecord{.XP = xp, .Level = level, .Track = ROBOT_TRACK});
        auto account = GetServer().GetAccount(m_account);
        Sandbox::PlayerInventory(GetServer(), *account).SetProgression(ROBOT_TRACK, level, xp);
    }

    // Each pair is the level that unlocks a rank, then the rank, so {4, 2} means rank 2 unlocks at
    // level 4.
    void SetRanks(std::vector<std::pair<int32_t, int32_t>> levelsAndRanks)
    {
        Protos::Settings::CharacterLoadoutTemplateProto loadout{.Character = ROBOT,
                                                                .ProgressionTrackType = ROBOT_TRACK};
        for (const auto& [level, rank] : levelsAndRanks)
            loadout.Rank.push_back({.Level = level, .Rank = Protos::characterloadout::CharacterRank(rank)});
        Resolve<CharacterLoadoutGameMasterTemplates>()->AddOrUpdateLoadout(loadout);
    }

    // Sends the request and runs until the callback has filled the local result. If no reply
    // comes, the expectation fails and the optional stays empty, so callers assert on it before
    // reading.
    std::optional<LevelUpTrackResult> LevelUp(Track track)
    {
        std::optional<LevelUpTrackResult> result;
        Manager().LevelUpTrack(track, Unowned([&](const LevelUpTrackResult& reply) { result = reply; }));
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return result;
    }

    std::string m_account;
};

TEST_F(PlayerProgressionManagerTest, GrantsEveryLevelThatTheXpReachesOnce)
{
    // 700 XP passes 200 and 600 but not 1200, so levels 2 and 3 are granted and level 4 is not.
    SetRobot(1, 700);
    const auto result = LevelUp(ROBOT_TRACK);
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->DidSucceed());
    ASSERT_EQ(result->Rewards.size(), 2u);
    EXPECT_EQ(result->Rewards[0].Level, 2);
    EXPECT_EQ(result->Rewards[1].Level, 3);
    EXPECT_EQ(result->Rewards[1].TrackType, ROBOT_TRACK);
    EXPECT_FALSE(result->Rewards[0].Rewards.empty());

    // The record is not set again in between: the first call has used up both levels, so the same
    // 700 XP yields nothing more.
    const auto again = LevelUp(ROBOT_TRACK);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ResultStatus, Status::ERROR_NO_NEW_REWARDS);
    EXPECT_EQ(TakeErrors("ERROR_NO_NEW_REWARDS"), 1);
}

TEST_F(PlayerProgressionManagerTest, RaisesThePlayersTracksOrEveryTrack)
{
    SetRobot(1, 700);
    // Takes a member pointer because both requests share one signature. Without a reply it returns
    // a default result after the failed expectation, so the lambda always has a value to give.
    const auto ask = [this](void (PlayerProgressionManager::*levelUp)(Callback<void(const LevelUpResult&)>)) {
        std::optional<LevelUpResult> result;
        (Manager().*levelUp)(Unowned([&](const LevelUpResult& reply) { result = reply; }));
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return result.value_or(LevelUpResult());
    };

    // The robot's track is not the player's own.
    EXPECT_EQ(ask(&PlayerProgressionManager::LevelUpPlayer).ResultStatus, LevelUpResult::Status::ERROR_NO_NEW_REWARDS);
    // Both levels are still there to grant, which shows that the player-only request before it
    // left the robot's track alone.
    const LevelUpResult all = ask(&PlayerProgressionManager::LevelUpAll);
    ASSERT_TRUE(all.DidSucceed());
    ASSERT_EQ(all.Rewards.size(), 2u);
    EXPECT_EQ(all.Rewards[1].Level, 3);
    EXPECT_EQ(all.Rewards[1].TrackType, ROBOT_TRACK);
    EXPECT_EQ(ask(&PlayerProgressionManager::LevelUpAll).ResultStatus, LevelUpResult::Status::ERROR_NO_NEW_REWARDS);
}

TEST_F(PlayerProgressionManagerTest, AnswersAnUnsetTrackAtOnce)
{
    // Nothing is run between the call and the check, so the callback has to fire inside
    // LevelUpTrack; a deferred answer would leave this false.
    bool answered = false;
    Manager().LevelUpTrack(Track::PLAYER_PROGRESSION_TRACK_UNSET, Unowned([&](const LevelUpTrackResult& result) {
                               answered = result.ResultStatus == Status::ERROR_INVALID_TRACK;
                           }));
    EXPECT_TRUE(answered);
}

TEST_F(PlayerProgressionManagerTest, ReadsLevelsAndUpgradePointsFromTheTrack)
{
    // The record says level 2 while 700 XP is enough for level 3. The next requirement follows the
    // recorded level (600, for level 3), and only the effective level follows the XP.
    SetRobot(2, 700);
    const auto info = Manager().TryGetProgressionInfo(ROBOT);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->PreviousLevelXPRequirement(), 0);
    EXPECT_EQ(info->NextLevelXPRequirement(), 600);
    EXPECT_EQ(info->EffectiveLevelFromXP(), 3);
    // Below level 1 there is no requirement: what the player has stands in for it.
    SetRobot(1, 50);
    EXPECT_EQ(Manager().TryGetProgressionInfo(ROBOT)->PreviousLevelXPRequirement(), 50);
    // At level 3 the previous requirement is the 200 that level 2 took, not the 600 that level 3
    // itself took.
    SetRobot(3, 700);
    EXPECT_EQ(Manager().TryGetProgressionInfo(ROBOT)->PreviousLevelXPRequirement(), 200);
    SetRobot(2, 700);
    EXPECT_EQ(Manager().GetCurrentLevel(ROBOT), 2);
    // No track is installed for this character, hence 0, whereas an installed track without a
    // record counts as level 1.
    EXPECT_EQ(Manager().GetCurrentLevel(Character::CHARACTER_SKARRA), 0);
    EXPECT_EQ(Manager().TryGetAcquiredUpgradePointsForLevel(ROBOT_TRACK, 3), 1);
    EXPECT_EQ(Manager().TryGetAcquiredUpgradePointsForLevel(ROBOT_TRACK, 0), std::nullopt);
    EXPECT_EQ(Manager().TryGetAcquiredUpgradePointsForLevel(ROBOT_TRACK, 5), std::nullopt);
    // Read from the requirements, where both tables have the level.
    EXPECT_EQ(Manager().TryGetRequiredUpgradePointsForLevel(ROBOT_TRACK, 1), 200);
    // Level n reads entry n - 1, the XP for leaving that level: level 3 gives 1200. Level 4 is the
    // last, so it has no entry.
    EXPECT_EQ(Manager().TryGetRequiredUpgradePointsForLevel(ROBOT_TRACK, 3), 1200);
    EXPECT_EQ(Manager().TryGetRequiredUpgradePointsForLevel(ROBOT_TRACK, 4), std::nullopt);
    EXPECT_EQ(Manager().TryGetRequiredUpgradePointsForLevel(ROBOT_TRACK, 0), std::nullopt);
}

TEST_F(PlayerProgressionManagerTest, ATrackTheBagHasNotSentStandsAtItsStartButCannotLevelUp)
{
    // No record has been set here, so these values come from the template and the starting
    // defaults.
    const auto info = Manager().TryGetProgressionInfo(ROBOT);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->CurrentXP, 0);
    EXPECT_EQ(info->CurrentLevel, 1);
    EXPECT_EQ(info->NextLevelXPRequirement(), 200);
    EXPECT_FALSE(Manager().CanLevelUp(ROBOT_TRACK)) << "no record has come";
    EXPECT_EQ(Manager().GetCurrentLevel(ROBOT), 1);

    SetRobot(1, 250);
    EXPECT_TRUE(Manager().CanLevelUp(ROBOT_TRACK)) << "read from the bag at the call";
    SetRobot(3, 900);
    EXPECT_EQ(Manager().TryGetProgressionInfo(ROBOT_TRACK)->CurrentLevel, 3);
}

TEST_F(PlayerProgressionManagerTest, MeasuresTheWayToTheNextRank)
{
    // Starts at a value that is no rank, so the check for 0 proves that a failed call still writes
    // its output.
    float rank = -1;
    SetRobot(2, 300);
    EXPECT_FALSE(Manager().TryGetPreciseRank(ROBOT, rank)) << "without a loadout template";
    EXPECT_EQ(rank, 0);
    SetRanks({{1, 1}, {4, 2}, {8, 3}});
    EXPECT_EQ(Manager().TryGetMaxRank(ROBOT), 3);
    EXPECT_EQ(Manager().TryGetCurrentlySupportedRank(ROBOT), 1);
    EXPECT_EQ(Manager().TryGetNextRankUpgradeLevel(ROBOT), 4);
    EXPECT_TRUE(Manager().TryGetPreciseRank(ROBOT, rank));
    // Level 2 is one step into the three from level 1 to level 4, so a third is added to rank 1.
    // The 300 XP plays no part.
    EXPECT_FLOAT_EQ(rank, 1 + 1 / 3.0f);
    // Past the last unlock at level 8 the rank stays at a whole 3, with no next level to measure
    // towards.
    SetRobot(9, 300);
    EXPECT_TRUE(Manager().TryGetPreciseRank(ROBOT, rank));
    EXPECT_FLOAT_EQ(rank, 3);
    EXPECT_EQ(Manager().TryGetNextRankUpgradeLevel(ROBOT), std::nullopt);
    // Ranks 2 and 3 share level 3. From level 2 the way is half done, (2 - 1) / (3 - 1), and
    // counts towards the nearer rank: 1.5.
    SetRanks({{1, 1}, {3, 2}, {3, 3}});
    SetRobot(2, 300);
    EXPECT_TRUE(Manager().TryGetPreciseRank(ROBOT, rank)) << "two ranks unlocking at one level";
    EXPECT_FLOAT_EQ(rank, 1.5f);
}

TEST_F(PlayerProgressionManagerTest, TheLevelThatTheXPReachesCountsFromTheFirst)
{
    // The table needs 200, 600 and 1200 XP for levels 2 to 4; a record above what its XP reaches answers the XP's.
    const struct {
        int32_t level;
        int64_t xp;
        int32_t reached;
    } cases[] = {{1, 199, 1}, {1, 200, 2}, {3, 700, 3}, {4, 500, 2}, {1, 99999, 4}};
    // 199 against 200 shows that meeting a requirement exactly is enough. 500 XP gives level 2
    // even with level 4 recorded, and 99999 stops at the table's last level, 4.
    for (const auto& [level, xp, reached] : cases) {
        SetRobot(level, xp);
        EXPECT_EQ(Manager().TryGetProgressionInfo(ROBOT)->EffectiveLevelFromXP(), reached) << level << " " << xp;
    }
}

} // namespace

} // namespace Tavro
