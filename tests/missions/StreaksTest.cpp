/*
 * Checks streak rewards at three levels: the rule in AreRewardsAvailable on hand-built missions,
 * the conversion of a daily bonus reply, and whole turn-ins against the sandbox server. In the
 * StreaksService fixture the real service and manager run over RPC, while the narrative hub is a
 * mock whose turn-ins reach the server. A test records wins or logins directly on the server's
 * account, then calls TryTurnIn, which asks for the streak, waits for the answer and reports what
 * came back.
 */
#include "sandbox/server/features/missions/Streaks.h"
#include "missions/streaks/DailyLoginBonus.h"
#include "missions/streaks/StreaksManager.h"
#include "protocol/bonus/BonusRpc.h"
#include "protocol/mission/MissionRpc.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "tests/support/MockNarrativeManager.h"
#include "tests/support/RPCTest.h"

namespace Tavro {
namespace {

using Protos::Mission::MissionProto;
using State = MissionProto::Types::MissionState;
constexpr const char* WIN_COMBAT = "MISSION_STREAKS_DAILY_WIN_COMBAT";
constexpr const char* LOGIN = "MISSION_STREAKS_DAILY_LOGIN";

TEST(Streaks, ARewardWaitsAtAReachedTierThatIsAvailableOrAtTheLastStepOnceWon)
{
    struct Case {
        int32_t current;
        int32_t end;
        int availableTier; ///< -1 for none.
        State state;
        bool waits;
    };
    // The tier that counts is the one at index current - 1. At 3 of 5 an available tier 2 waits,
    // but tier 1 does not, since only the step just reached is looked at. At 0 no tier is reached
    // yet. At 5 of 5 without an available tier, the state decides: SUCCESS waits, ACTIVE does not.
    // At 6 of 5 the progress is past the end and nothing waits, even in SUCCESS.
    const Case cases[] = {
        {0, 5, 0, State::ACTIVE, false},  {3, 5, 2, State::ACTIVE, true},   {3, 5, 1, State::ACTIVE, false},
        {5, 5, -1, State::ACTIVE, false}, {5, 5, -1, State::SUCCESS, true}, {6, 5, 4, State::SUCCESS, false},
    };
    for (const Case& row : cases) {
        Protos::Mission::MissionProgressionProto progression{.CurrentValue = row.current, .EndValue = row.end};
        progression.RewardTiers.resize(size_t(row.end));
        if (row.availableTier >= 0)
            progression.RewardTiers[size_t(row.availableTier)].Available = true;
        MissionDetails streak(7);
        streak.Mission =
            Mission(MissionProto{.MissionId = 7, .State = row.state, .SuccessProgressions = {progression}});
        EXPECT_EQ(StreaksManager::AreRewardsAvailable(&streak), row.waits) << row.current << " of " << row.end;
    }
    EXPECT_FALSE(StreaksManager::AreRewardsAvailable(nullptr));

    // A reply with fewer tiers than steps: nothing waits at a step past them, however available the others are.
    Protos::Mission::MissionProgressionProto shortOfTiers{.CurrentValue = 4, .EndValue = 5};
    // Step 4 looks for tier index 3, but three tiers end at index 2, so the lookup must check the
    // size of the list and not rely on EndValue.
    shortOfTiers.RewardTiers.resize(3);
    for (auto& tier : shortOfTiers.RewardTiers)
        tier.Available = true;
    MissionDetails streak(7);
    streak.Mission =
        Mission(MissionProto{.MissionId = 7, .State = State::ACTIVE, .SuccessProgressions = {shortOfTiers}});
    EXPECT_FALSE(StreaksManager::AreRewardsAvailable(&streak));
    // Step 3 looks at index 2, which exists. The change is made in the Proto kept inside the
    // mission, so the check has to read progress from there and not from the progressions
    // converted when the Mission was built.
    streak.Mission->Proto.SuccessProgressions.front().CurrentValue = 3;
    EXPECT_TRUE(StreaksManager::AreRewardsAvailable(&streak)) << "the last tier given";
}

TEST(Streaks, ADailyBonusWithoutLootOrTextsHasNoRewardsAndAbsentTexts)
{
    using Protos::Bonus::GetDailyLoginBonusOutProto;
    using Status = GetDailyLoginBonusOutProto::Types::Status;
    const DailyLoginBonus bare(GetDailyLoginBonusOutProto{.Status = Status::ERROR_INVENTORY_FULL});
    // The status is readable under two names, and both have to carry it.
    EXPECT_EQ(bare.Status, Status::ERROR_INVENTORY_FULL);
    EXPECT_EQ(bare.DailyLoginBonusStatus, Status::ERROR_INVENTORY_FULL);
    EXPECT_TRUE(bare.Rewards.empty());
    EXPECT_FALSE(bare.StreakBonusDisplayDetails.DisplayTitle);
    EXPECT_FALSE(bare.StreakBonusDisplayDetails.RewardDisplayText);

    GetDailyLoginBonusOutProto granted{.Status = Status::SUCCESS};
    // The details message as a whole decides whether texts are present: without it both are
    // absent, and with it a text that was not set arrives as an empty string.
    granted.RewardDisplayDetails = Protos::Bonus::StreakBonusDisplayDetailsProto{.DisplayTitle = "ID_DAY_3"};
    const DailyLoginBonus bonus(granted);
    EXPECT_EQ(bonus.StreakBonusDisplayDetails.DisplayTitle, "ID_DAY_3");
    EXPECT_EQ(bonus.StreakBonusDisplayDetails.RewardDisplayText, "") << "an empty text is there, not absent";
}

class StreaksService : public RPCTest {
protected:
    StreaksService()
    {
        InstallRPC();
        GetContainer().Bind<VXStreaksService>().WithInterfaces();
        GetContainer().Bind<StreaksManager>().WithInterfaces();
        BindWithServerTurnIns(GetContainer(), m_narrative);
        // Connect returns the id that finds this player's account on the server, which the tests
        // use to change progress there without going through the client.
        m_account = Connect();
    }

    static IStreaksManager& Streaks() { return *Resolve<IStreaksManager>(); }

    /// What the turn-in answered: the rewards, whether one was made, and whether it was announced.
    struct TurnIn {
        // No value when the callback got a null pointer, which is different from an empty list of
        // rewards.
        std::optional<std::vector<Reward>> rewards;
        bool wasMade = false;
        bool wasAnnounced = false;
        bool isDone = false;
    };

    TurnIn TryTurnIn(const char* streak = WIN_COMBAT)
    {
        TurnIn turnIn;
        Streaks().TryTurnInStreakMission(
            streak, Unowned([&](const std::vector<Reward>* rewards, bool wasMade) {
                if (rewards)
                    turnIn.rewards = *rewards;
                turnIn.wasMade = wasMade;
                turnIn.isDone = true;
            }),
            Unowned([&](const std::optional<MissionDetails>&) { turnIn.wasAnnounced = true; }));
        // The callbacks write to the local turnIn by reference, so the answer is awaited before
        // the function returns.
        EXPECT_TRUE(RunUntil([&] { return turnIn.isDone; }));
        // The announcement has a callback of its own that does not set isDone, so two more frames
        // give it time to arrive before the result is handed back.
        RunFrames(2);
        return turnIn;
    }

    testing::NiceMock<MockNarrativeManager> m_narrative;
    std::string m_account;
};

TEST_F(StreaksService, AWonFightLetsTheDailyStreakBeTurnedInOnceForItsRewards)
{
    // The turn-in goes through the narrative hub, which keeps what the reply says of its thread.
    EXPECT_CALL(m_narrative, TurnInMission).Times(1);
    EXPECT_FALSE(Streaks().StreakMissionsDetails());
    // This try turns nothing in, but it makes the client load the streak details, which were
    // absent a line earlier.
    EXPECT_FALSE(TryTurnIn().wasMade);
    ASSERT_TRUE(Streaks().StreakMissionsDetails());

    Sandbox::RecordCombatWin(GetServer(), *GetServer().GetAccount(m_account));
    Sandbox::RecordCombatWin(GetServer(), *GetServer().GetAccount(m_account)); // The same day counts once.
    // The wins were recorded on the server after the client loaded its details, so this try
    // succeeds only if it works from newer ones.
    const TurnIn first = TryTurnIn();
    EXPECT_TRUE(first.wasMade && first.wasAnnounced);
    ASSERT_TRUE(first.rewards);
    ASSERT_EQ(first.rewards->size(), 1u);
    // Reads the server's side, which confirms that the item was granted and not just listed in the
    // reply.
    Sandbox::PlayerInventory inventory(GetServer(), *GetServer().GetAccount(m_account));
    EXPECT_EQ(inventory.Items(Protos::Item::ItemType::ITEM_HEALTH_SMALL), 1);

    EXPECT_FALSE(TryTurnIn().wasMade);
}

TEST_F(StreaksService, EachDaysLoginIsCollectedOnceAndTheLastDayHandsOutTheStreaksOwnReward)
{
    Sandbox::Server& server = GetServer();
    Sandbox::Account& account = *server.GetAccount(m_account);
    // Built once before any grant and read after several, so its counts have to come from the
    // account's current data.
    Sandbox::PlayerInventory inventory(server, account);
    EXPECT_FALSE(TryTurnIn(LOGIN).wasMade) << "no login counted yet";

    Sandbox::RecordDailyLogin(server, account);
    Sandbox::RecordDailyLogin(server, account); // The same day counts once.
    const TurnIn first = TryTurnIn(LOGIN);
    EXPECT_TRUE(first.wasMade && first.wasAnnounced);
    EXPECT_EQ(inventory.Items(Protos::Item::ItemType::ITEM_HEALTH_SMALL), 1);
    EXPECT_FALSE(TryTurnIn(LOGIN).wasMade) << "the day is collected";

    // Days two to six each bring their tier; the seventh is past the tiers and brings the streak's own reward.
    for (int day = 2; day <= 7; ++day) {
        // The clock moves a full day, 86400 seconds, before the login is recorded; without that
        // the login would fall on a day already counted and the turn-in would be refused.
        server.AdvanceClock(Duration::FromSeconds(24 * 60 * 60));
        Sandbox::RecordDailyLogin(server, account);
        const TurnIn turnIn = TryTurnIn(LOGIN);
        EXPECT_TRUE(turnIn.wasMade && turnIn.wasAnnounced) << "day " << day;
    }
    // A total over all seven days, including the 1 item from the first. The loop checks only that
    // each turn-in was made, so a wrong amount on a later day shows up here.
    EXPECT_EQ(inventory.Items(Protos::Item::ItemType::ITEM_HEALTH_SMALL), 21 + 14);
    EXPECT_FALSE(TryTurnIn(LOGIN).wasMade) << "the streak is turned in";
}

} // namespace
} // namespace Tavro
