/*
 * Checks how board details are derived and compared, and how the episodes manager works against
 * the sandbox server. The BountyBoard test needs no server and builds its details straight from
 * protos. The Episodes tests connect an account, change its state directly through the Sandbox
 * functions, and then send a request so that the client learns of it. BoardSignals records what
 * the manager announces, in order, and each look at that record empties it.
 */
#include "sandbox/server/features/missions/Episodes.h"
#include "core/api/rpc/IRPCManager.h"
#include "core/api/rpc/ServerTime.h"
#include "core/api/util/TimeUtility.h"
#include "missions/api/MissionSignals.h"
#include "missions/api/episodes/EpisodeData.h"
#include "missions/bounty/BountyBoardDetails.h"
#include "missions/episodes/EpisodeService.h"
#include "missions/episodes/EpisodesManager.h"
#include "protocol/core/Rpc.h"
#include "protocol/episode/EpisodeRpc.h"
#include "protocol/mission/MissionRpc.h"
#include "tests/support/RPCTest.h"

namespace Tavro {
namespace {

using namespace Protos::Episode;
using WireState = Protos::Mission::MissionProto::Types::MissionState;

// Builds a tier with exactly one objective and puts the same mission id into the mission and its
// display. The progress goes into that objective, which lets a test vary it alone.
MissionBoardTierProto Tier(int64_t missionId, WireState state, int32_t progress = 0)
{
    MissionBoardTierProto tier{.TierDifficulty = 1};
    Protos::Mission::MissionDetailsProto& details = tier.Mission.Mutable();
    details.Mission = Protos::Mission::MissionProto{.MissionId = missionId, .State = state};
    details.MissionDisplay = Protos::Mission::MissionDisplayProto{.MissionId = missionId,
                                                                  .SuccessProgressions = {{.CurrentValue = progress}}};
    return tier;
}

std::shared_ptr<BountyBoardDetails> Board(std::string title, std::vector<MissionBoardTierProto> tiers)
{
    return std::make_shared<BountyBoardDetails>(
        MissionBoardProto{.IdMissionBoardTitle = std::move(title), .Tiers = std::move(tiers)});
}

TEST(BountyBoard, TimesTiersAndEqualityFollowWhatTheBoardShows)
{
    // Fixes the time at 1,000,000 ms, so the ends of 999,999 and 1,000,001 below lie one
    // millisecond before and after it.
    ServerTime::SetUTCNow(TimeUtility::ToUTCTimeFromUnixMS(1'000'000));
    // A start of 0 and an end of -5 both count as absent. An absent end does not make a board
    // active before its start, as the second case shows.
    const std::pair<MissionBoardProto, bool> activity[] = {
        {{.StartTimeMs = 0, .EndTimeMs = -5}, true},       // no times at all: always running
        {{.StartTimeMs = 2'000'000}, false},               // not started, though endless
        {{.StartTimeMs = 1, .EndTimeMs = 999'999}, false}, // ended
        {{.StartTimeMs = 1, .EndTimeMs = 1'000'001}, true},
    };
    for (const auto& [proto, active] : activity)
        EXPECT_EQ(BountyBoardDetails(proto).IsActive(), active) << proto.StartTimeMs << ".." << proto.EndTimeMs;
    // An empty proto has a start of 0, which becomes an empty StartTime and not the epoch.
    EXPECT_FALSE(BountyBoardDetails(MissionBoardProto{}).StartTime);

    const auto board = Board("B", {Tier(1, WireState::TURNED_IN), Tier(2, WireState::ACTIVE)});
    // The count takes in turned-in tiers, while HasAnyCompletedTier looks for a tier whose reward
    // is still to be collected.
    EXPECT_EQ(board->CompletedTierCount(), 1);
    EXPECT_FALSE(board->HasAnyCompletedTier()) << "a turned-in tier is not waiting";
    EXPECT_EQ(board->Tiers[1].ObjectiveCount(), 1);

    // Keeps the title, mission ids, states and progress of the first board and changes the rest,
    // so equality has to ignore what differs.
    MissionBoardProto restyled{.IdMissionBoardTitle = "B",
                               .EndTimeMs = 77,
                               .Tiers = {Tier(1, WireState::TURNED_IN), Tier(2, WireState::ACTIVE)},
                               .IdMissionBoardSubtitle = "other"};
    restyled.Tiers[1].TierDifficulty = 3;
    EXPECT_EQ(*board, BountyBoardDetails(restyled)) << "texts, times and difficulty take no part";
    // Each of the next three boards differs from the first in one respect: an objective's
    // progress, the number of tiers, the title.
    EXPECT_NE(*board, *Board("B", {Tier(1, WireState::TURNED_IN), Tier(2, WireState::ACTIVE, 1)}));
    EXPECT_NE(*board, *Board("B", {Tier(1, WireState::TURNED_IN)}));
    EXPECT_NE(*board, *Board("C", {Tier(1, WireState::TURNED_IN), Tier(2, WireState::ACTIVE)}));
    // AreEqual takes pointers that may be null; null equals null and no board.
    EXPECT_FALSE(BountyBoardDetails::AreEqual(board.get(), nullptr));
    EXPECT_TRUE(BountyBoardDetails::AreEqual(nullptr, nullptr));
}

/// What the manager announced, as mission ids: 0 for a board update, the tier's mission for a completed tier.
struct BoardSignals final : ISignalListener<BountyBoardDidUpdateSignal>,
                            ISignalListener<BountyBoardTierDidCompleteSignal> {
    // 0 can mark a board update because the missions in these tests have other ids.
    void OnSignalFired(const BountyBoardDidUpdateSignal&) override { fired.push_back(0); }
    void OnSignalFired(const BountyBoardTierDidCompleteSignal& signal) override
    {
        fired.push_back(signal.Tier.MissionId());
    }

    std::vector<int64_t> fired;
};

// Runs the real service and manager for one connected account. Signals are declared before the
// listener is created, and the account connects last, when the bindings are in place.
class Episodes : public RPCTest {
protected:
    Episodes()
    {
        InstallRPC();
        Declare<BountyBoardDidUpdateSignal, BountyBoardTierDidCompleteSignal>();
        GetContainer().Bind<EpisodeService>().WithInterfaces();
        GetContainer().Bind<EpisodesManager>().WithInterfaces();
        m_signals = GetContainer().Create<BoardSignals>();
        m_account = Connect();
    }

    static EpisodesManager& Manager() { return *Resolve<EpisodesManager>(); }
    Sandbox::Account& Account() { return *GetServer().GetAccount(m_account); }

    // Takes the record and leaves an empty one, so each expectation sees what was announced since
    // the previous call.
    std::vector<int64_t> Fired() { return std::exchange(m_signals->fired, {}); }

    // Settles before returning, so the reply has been handled and its signals recorded by the time
    // the test looks.
    void Poll()
    {
        Rpc().Send(Manager().MakeGetBountyBoardRequest());
        Settle();
    }

    std::optional<EpisodeData> Episode(const std::string& id)
    {
        // The outer optional says whether the callback has run, the inner one whether an episode
        // was found. With a single optional, "no such episode" would look like an answer that has
        // not come yet.
        std::optional<std::optional<EpisodeData>> answer;
        Manager().TryGetEpisodeData(id, Unowned([&](const std::optional<EpisodeData>& got) { answer = got; }));
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        // Without an answer this returns an empty episode too, but the expectation above has then
        // already failed.
        return answer.value_or(std::nullopt);
    }

    Ref<BoardSignals> m_signals;
    std::string m_account;
};

TEST_F(Episodes, ABoardIsAnnouncedWhenItChangesWithTheFirstTierThatHasJustBeenCompleted)
{
    // Tiers are numbered from 0, so tier 1 has the mission FIRST + 1.
    constexpr int64_t FIRST = Sandbox::FIRST_BOUNTY_MISSION_ID;
    Poll();
    ASSERT_TRUE(Manager().BountyBoard());
    EXPECT_EQ(Fired(), (std::vector<int64_t>{0})) << "no tier is complete yet";
    Poll();
    EXPECT_TRUE(Fired().empty()) << "the same board again is no news";

    // Alters the server's account alone; the manager learns of it through the next Poll.
    Sandbox::CompleteBountyBoardTier(GetServer(), Account(), 1);
    Poll();
    EXPECT_EQ(Fired(), (std::vector<int64_t>{0, FIRST + 1}));
    Sandbox::CompleteBountyBoardTier(GetServer(), Account(), 2);
    Poll();
    // Tiers 1 and 2 are both complete now. The new board is compared with the one before tier by
    // tier, so only the tier that changed is announced.
    EXPECT_EQ(Fired(), (std::vector<int64_t>{0, FIRST + 2})) << "tier 1 was complete before";

    // Hands the board to the manager without a request, so the signals are there when the call
    // returns and nothing has to settle.
    Manager().SetBountyBoard(Board("Another", {Tier(7, WireState::SUCCESS)}));
    EXPECT_EQ(Fired(), (std::vector<int64_t>{0, 7})) << "another board: its first completed tier is news";
    // Tier 7 was already complete, yet it is announced again: with one tier before and two now
    // there is no comparison, and the first completed tier counts as new. Tier 8 is not announced,
    // since a board names one tier at most.
    Manager().SetBountyBoard(Board("Another", {Tier(7, WireState::SUCCESS), Tier(8, WireState::SUCCESS)}));
    EXPECT_EQ(Fired(), (std::vector<int64_t>{0, 7})) << "another tier count is not comparable";
}

TEST_F(Episodes, AnEpisodeIsChosenByItsTitleOrTheFirstAndExpiredRewardsAreCollectedOnce)
{
    const auto first = Episode("");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->EpisodeTitle, "ID_EPISODE_FIRST_TITLE");
    EXPECT_FALSE(first->ComicAssetUrl.empty());
    EXPECT_EQ(first->MissionsDetails.size(), 3u);
    EXPECT_TRUE(Episode("ID_EPISODE_FIRST_TITLE"));
    EXPECT_FALSE(Episode("id_episode_first_title")) << "titles compare exactly";

    std::vector<size_t> collected;
    const auto collect = [&] {
        Manager().CollectExpiredBountyBoardRewards(Unowned([&](const CollectExpiredBountyBoardRewardResult& result) {
            EXPECT_TRUE(result.DidSucceed());
            collected.push_back(result.Rewards.size());
        }));
        Settle();
    };
    // The first and third calls find nothing and still succeed with zero rewards. The call between
    // them takes the reward left on the account, which is why the third finds none.
    collect();
    Sandbox::LeaveExpiredBountyBoardRewards(Account());
    collect();
    collect();
    EXPECT_EQ(collected, (std::vector<size_t>{0, 1, 0}));
}

TEST_F(Episodes, AnEpisodeHasMissionsOfItsOwnAndTurningOneInLeavesTheBoardsTiersAsTheyWere)
{
    using Protos::Mission::TurnInMissionOutProto;
    using TurnInStatus = TurnInMissionOutProto::Types::Status;
    // Settles before returning, because the callback writes to a local variable through a
    // reference.
    const auto turnIn = [&](int64_t missionId) {
        TurnInMissionOutProto reply;
        Rpc().Send<Protos::Method::TURN_IN_MISSION>(
            {.MissionId = missionId}, Unowned([&](const TurnInMissionOutProto& answer) { reply = answer; }));
        Settle();
        return reply;
    };
    // Reads the tiers from the server's account and not from the manager, so it shows what a
    // turn-in really did to the board.
    const auto tierStates = [&] {
        std::vector<WireState> states;
        for (const auto& tier : Account().Get<Sandbox::BountyBoardState>().board.Tiers)
            states.push_back(tier.Mission->Mission->State);
        return states;
    };
    Poll();
    Sandbox::CompleteBountyBoardTier(GetServer(), Account(), 1);
    const std::vector<WireState> board = tierStates();
    ASSERT_EQ(board, (std::vector<WireState>{WireState::ACTIVE, WireState::SUCCESS, WireState::ACTIVE}));

    const auto episode = Episode("");
    ASSERT_TRUE(episode);
    ASSERT_EQ(episode->MissionsDetails.size(), 3u);
    // A reference to the live server state, not a copy.
    const auto& tiers = Account().Get<Sandbox::BountyBoardState>().board.Tiers;
    // A turn-in is sent with a mission id and nothing else, so an episode mission that shared its
    // id with a tier could not be told apart from it.
    for (const MissionDetails& details : episode->MissionsDetails) {
        EXPECT_TRUE(std::ranges::none_of(
            tiers, [&](const auto& tier) { return tier.Mission->Mission->MissionId == details.MissionId; }))
            << details.MissionId << " is one of the board's tiers";
        ASSERT_TRUE(details.MissionDisplay);
        EXPECT_FALSE(details.MissionDisplay->Title.starts_with("ID_BOUNTY_BOARD")) << details.MissionDisplay->Title;
    }
    EXPECT_NE(episode->EndTimeMs, Account().Get<Sandbox::BountyBoardState>().board.EndTimeMs);

    const int64_t first = episode->MissionsDetails.front().MissionId;
    // The refusal has to leave the mission in place, since the same id is turned in successfully
    // once it is complete.
    EXPECT_EQ(turnIn(first).Status, TurnInStatus::ERROR_MISSION_INSUFFICIENT_PROGRESS);
    // Index 0 is the front mission, whose id was kept above.
    Sandbox::CompleteEpisodeMission(GetServer(), Account(), 0);
    const TurnInMissionOutProto reply = turnIn(first);
    EXPECT_EQ(reply.Status, TurnInStatus::SUCCESS);
    EXPECT_EQ(reply.Category, Protos::Mission::MissionCategory::MISSION_CATEGORY_EPISODE);
    EXPECT_FALSE(reply.Loot.OrDefault().LootItem.empty());
    EXPECT_EQ(turnIn(first).Status, TurnInStatus::ERROR_MISSION_NOT_IN_INVENTORY) << "turned in once only";
    EXPECT_EQ(tierStates(), board) << "the board's tiers are untouched, the done one still waiting";

    const auto after = Episode("");
    ASSERT_TRUE(after);
    // A turned-in mission stays in the episode's list at its old position with its new state,
    // although the server no longer accepts its id.
    EXPECT_EQ(after->MissionsDetails.front().Mission->State, Mission::MissionState::Turned_In);
    EXPECT_EQ(after->EndTimeMs, episode->EndTimeMs) << "the episode keeps its end";
}

} // namespace
} // namespace Tavro
