/*
 * Builds, serves and settles two sets of missions kept with each account: an episode of three
 * missions and a board of three tiers. Stocked and StockedEpisode fill the account's state at
 * first use and return references into it, so whichever request or helper comes first does the
 * building. A mission moves from ACTIVE to SUCCESS in Complete, then to TURNED_IN in the turn-in
 * functions, which grant its reward. Each mission is stored beside a display of it, and Redisplay
 * must run after a change to keep the two alike. The feature object ties the handlers to their RPC
 * methods and the comic to its path.
 */
#include "sandbox/server/features/missions/Episodes.h"

#include "engine/graphics/Png.h"
#include "engine/graphics/Texture.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/core/Rpc.h"
#include "protocol/episode/EpisodeRpc.h"
#include "sandbox/server/Http.h"
#include "sandbox/server/features/inventory/Inventory.h"

namespace Sandbox {

namespace {

using namespace Protos::Episode;
using namespace Protos::Mission;
using Protos::Method;
using MissionState = MissionProto::Types::MissionState;

// The product is 86,400,000, which still fits the int it is worked out in. The int64_t type
// matters to its users: multiplied as int, 25 days would already overflow.
constexpr int64_t DAY_MS = 24 * 60 * 60 * 1000;
// Tiers count from 0 in the code and from 1 in their texts. Stocked also passes this number itself
// as a tier, one past the last, to build the final reward.
constexpr int32_t TIER_COUNT = 3;
/// How many times the player must do what each of the episode's missions asks.
constexpr int32_t EPISODE_MISSION_GOALS[] = {1, 3, 5};
// The route and the URL sent with the episode both come from this path, so that the address the
// client gets is one that Comic answers.
constexpr std::string_view COMIC_PATH = "/episodes/first/comic.png";
/// The board's pictures, in the client's content.
constexpr std::string_view ART_BUNDLE = "ui/bountyboard";

// The reply and the stored missions both carry loot in this shape: a list with a single entry of
// the given item and count.
Protos::Common::LootProto Loot(Protos::Item::ItemType type, int32_t count)
{
    Protos::Common::LootItemProto item{.Count = count};
    item.SetItem(type);
    return {.LootItem = {item}};
}

// Builds a tier's mission and its display together from a tier counted from 0. Tier 0 gives texts
// under ID_BOUNTY_BOARD_TIER_1, a goal of 1 and one small health item; tier 2 gives texts under
// ID_BOUNTY_BOARD_TIER_3, a goal of 3 and three items.
MissionDetailsProto TierMission(int64_t missionId, int32_t tier)
{
    const std::string key = "ID_BOUNTY_BOARD_TIER_" + std::to_string(tier + 1);
    MissionProgressionProto progression{.EndValue = tier + 1};
    MissionDetailsProto details;
    // The mission is ACTIVE at once, with no step to start it, because Complete passes over a
    // mission in any other state.
    details.Mission = MissionProto{.MissionTemplateId = "MISSION_BOUNTY_BOARD_TIER_" + std::to_string(tier + 1),
                                   .MissionId = missionId,
                                   .State = MissionState::ACTIVE,
                                   .SuccessProgressions = {progression},
                                   .Category = MissionCategory::MISSION_CATEGORY_MISSION_BOARD};
    details.Mission->Reward = Loot(Protos::Item::ItemType::ITEM_HEALTH_SMALL, tier + 1);
    // The display repeats the goal and the reward of the mission. Its one progression stands at
    // the same index as the mission's, which is how Redisplay pairs them.
    details.MissionDisplay =
        MissionDisplayProto{.MissionId = missionId,
                            .Title = key + "_TITLE",
                            .Description = key + "_DESCRIPTION",
                            .SuccessProgressions = {{.Description = key + "_OBJECTIVE", .EndValue = tier + 1}},
                            .Reward = details.Mission->Reward};
    details.MissionDisplay->MissionIcon.Mutable().SetCharacterIcon(Protos::Common::Character::CHARACTER_SENTRIX);
    // The first tiers' objectives show the robot who asks for them; the third's, a picture of its own.
    MissionIconProto& objectiveIcon = details.MissionDisplay->SuccessProgressions.front().ProgressionIcon.Mutable();
    // Tiers 0 and 1 take the character; tier 2 takes the picture, and so does the final reward,
    // which is built as tier 3.
    if (tier < 2)
        objectiveIcon.SetCharacterIcon(Protos::Common::Character::CHARACTER_SENTRIX);
    else
        objectiveIcon.SetIconAsset({.AssetBundleName = std::string(ART_BUNDLE), .IconFileName = "Crate"});
    return details;
}

// Returns the board stored in the account, not a copy, so what callers change in its missions is
// still there at the next request.
MissionBoardProto& Stocked(Server& server, Account& account)
{
    BountyBoardState& state = account.Get<BountyBoardState>();
    // The exchange sets the flag and tells its old value in one step, so the board is built once.
    // A second build would put every tier back to ACTIVE and let its reward be earned again.
    if (!std::exchange(state.isStocked, true)) {
        // The board is open from the start here, where no story unlocks it.
        PlayerInventory(server, account)
            .SetFeatureUnlocked(Protos::Unlock::GameFeatureUnlock::GAME_FEATURE_UNLOCK_MISSION_BOARD, true);
        const int64_t now = server.Now().ToUnixMilliseconds();
        // The start lies a day back, so the board is already running when first shown, and the end
        // lies seven days ahead: a span of eight days in all.
        state.board = {.IdMissionBoardTitle = "ID_BOUNTY_BOARD_TITLE",
                       .StartTimeMs = now - DAY_MS,
                       .EndTimeMs = now + 7 * DAY_MS,
                       .IdMissionBoardDescription = "ID_BOUNTY_BOARD_DESCRIPTION",
                       .IdMissionBoardSubtitle = "ID_BOUNTY_BOARD_SUBTITLE"};
        state.board.SplashImageAsset =
            MissionBoardImageAssetProto{.AssetBundleName = std::string(ART_BUNDLE), .AssetFileName = "Splash"};
        state.board.EpisodeIconAsset =
            MissionBoardImageAssetProto{.AssetBundleName = std::string(ART_BUNDLE), .AssetFileName = "Preview"};
        // The ids run on from FIRST_BOUNTY_MISSION_ID: 5001, 5002 and 5003 for difficulties 1, 2
        // and 3. FindTierMission looks tiers up by these ids, so they must stay distinct.
        for (int32_t tier = 0; tier < TIER_COUNT; ++tier)
            state.board.Tiers.push_back({.TierDifficulty = tier + 1,
                                         .Mission = TierMission(FIRST_BOUNTY_MISSION_ID + tier, tier),
                                         .IconSize = MissionBoardTierIconSize(tier + 1)});
        // The headline reward that the board's header shows under its rewards' title.
        MissionDetailsProto grand = TierMission(FIRST_BOUNTY_MISSION_ID + TIER_COUNT, TIER_COUNT);
        // The tier builder gave four small items here. Mission and display each hold their own
        // copy of the reward, so both are replaced, or the header would show something other than
        // the mission's loot.
        grand.Mission->Reward = Loot(Protos::Item::ItemType::ITEM_HEALTH_LARGE, 1);
        grand.MissionDisplay->Reward = grand.Mission->Reward;
        // The final tier has id 5004 and difficulty 4 and is held apart from Tiers. Loops over
        // Tiers therefore pass it by: completing index 3 does nothing, and turning in 5004 finds
        // no mission.
        state.board.FinalTier = MissionBoardTierProto{.TierDifficulty = TIER_COUNT + 1, .Mission = grand};
    }
    return state.board;
}

// The index reads the goals table unchecked, so it must be below the table's size. Index 1 gives
// texts under ID_EPISODE_FIRST_MISSION_2, a goal of 3 and two large health items.
MissionDetailsProto EpisodeMission(int64_t missionId, size_t index)
{
    const std::string number = std::to_string(index + 1);
    const std::string key = "ID_EPISODE_FIRST_MISSION_" + number;
    const int32_t goal = EPISODE_MISSION_GOALS[index];
    MissionDetailsProto details;
    details.Mission = MissionProto{.MissionTemplateId = "MISSION_EPISODE_FIRST_" + number,
                                   .MissionId = missionId,
                                   .State = MissionState::ACTIVE,
                                   .SuccessProgressions = {{.EndValue = goal}},
                                   .Category = MissionCategory::MISSION_CATEGORY_EPISODE};
    details.Mission->Reward = Loot(Protos::Item::ItemType::ITEM_HEALTH_LARGE, static_cast<int32_t>(index) + 1);
    details.MissionDisplay =
        MissionDisplayProto{.MissionId = missionId,
                            .Title = key + "_TITLE",
                            .Description = key + "_DESCRIPTION",
                            .SuccessProgressions = {{.Description = key + "_OBJECTIVE", .EndValue = goal}},
                            .Reward = details.Mission->Reward};
    details.MissionDisplay->MissionIcon.Mutable().SetCharacterIcon(Protos::Common::Character::CHARACTER_SENTRIX);
    return details;
}

/// The episode runs for two weeks from the player's first look at it, and keeps its missions' progress.
EpisodeProto& StockedEpisode(Server& server, Account& account)
{
    EpisodeState& state = account.Get<EpisodeState>();
    // As with the board, the flag guards the missions' progress: building the episode again would
    // start all of them anew.
    if (!std::exchange(state.isStocked, true)) {
        const int64_t now = server.Now().ToUnixMilliseconds();
        state.episode = {.IdEpisodeTitle = "ID_EPISODE_FIRST_TITLE",
                         .IdEpisodeDescription = "ID_EPISODE_FIRST_DESCRIPTION",
                         .StartTimeMs = now - DAY_MS,
                         .EndTimeMs = now + 14 * DAY_MS};
        // The goals table sets how many missions there are: its three entries give ids 6001, 6002
        // and 6003. A goal added to the table adds a mission with the next id.
        for (size_t i = 0; i < std::size(EPISODE_MISSION_GOALS); ++i)
            state.episode.Missions.push_back(EpisodeMission(FIRST_EPISODE_MISSION_ID + static_cast<int64_t>(i), i));
    }
    return state.episode;
}

// The pointer leads into the account's episode, so changes through it are kept. It holds as long
// as the Missions list is not resized; null means that the id is not one of the episode's.
MissionDetailsProto* FindEpisodeMission(EpisodeProto& episode, int64_t missionId)
{
    for (auto& details : episode.Missions)
        if (details.Mission.OrDefault().MissionId == missionId)
            return &details;
    return nullptr;
}

// Gives the inner mission alone, without the display beside it, so a caller that changes its state
// has to refresh the display through the tiers.
MissionProto* FindTierMission(MissionBoardProto& board, int64_t missionId)
{
    for (auto& tier : board.Tiers) {
        MissionProto& mission = tier.Mission.Mutable().Mission.Mutable();
        if (mission.MissionId == missionId)
            return &mission;
    }
    return nullptr;
}

/// The display follows the mission's progress and state.
void Redisplay(MissionDetailsProto& details)
{
    const MissionProto& mission = details.Mission.OrDefault();
    MissionDisplayProto& display = details.MissionDisplay.Mutable();
    // Progressions are paired by index up to the end of the shorter list, so lists of unequal
    // length are not read past their end.
    for (size_t i = 0; i < display.SuccessProgressions.size() && i < mission.SuccessProgressions.size(); ++i)
        display.SuccessProgressions[i].CurrentValue = mission.SuccessProgressions[i].CurrentValue;
    // A mission counts as completed from SUCCESS on; turning it in does not take the mark away.
    display.Completed = mission.State == MissionState::SUCCESS || mission.State == MissionState::TURNED_IN;
}

/// An active mission done in full: it waits to be turned in.
void Complete(MissionDetailsProto& details)
{
    MissionProto& mission = details.Mission.Mutable();
    // Without this check, completing a mission that was turned in would put it back to SUCCESS,
    // and its reward could be claimed a second time.
    if (mission.State != MissionState::ACTIVE)
        return;
    for (auto& progression : mission.SuccessProgressions)
        progression.CurrentValue = progression.EndValue;
    mission.State = MissionState::SUCCESS;
    Redisplay(details);
}

GetEpisodesOutProto GetEpisodes(Call& call, const GetEpisodesProto&)
{
    // The episode's missions are its own: the board's tiers are a ladder apart, on their own clock.
    EpisodeProto episode = StockedEpisode(call.server, call.account);
    // The URL goes into the local copy and not into the account, so each reply is built with the
    // origin the server has at that moment.
    episode.ComicAssetUrl = call.server.HttpsOrigin() + std::string(COMIC_PATH);
    return {.Status = GetEpisodesOutProto::Types::Status::SUCCESS, .Episodes = {episode}};
}

GetMissionBoardOutProto GetMissionBoard(Call& call, const GetMissionBoardProto&)
{
    return {.Status = GetMissionBoardOutProto::Types::Status::SUCCESS,
            .MissionBoard = Stocked(call.server, call.account)};
}

CollectExpiredMissionBoardRewardsOutProto CollectExpired(Call& call, const CollectExpiredMissionBoardRewardsProto&)
{
    CollectExpiredMissionBoardRewardsOutProto reply{
        .Status = CollectExpiredMissionBoardRewardsOutProto::Types::Status::SUCCESS};
    BountyBoardState& state = call.account.Get<BountyBoardState>();
    // The flag is cleared as it is read, before the grant, so the rewards are handed out once. A
    // request with nothing to collect still answers SUCCESS, with no loot set.
    if (std::exchange(state.hasExpiredRewards, false)) {
        PlayerInventory inventory(call);
        reply.Loot = inventory.Grant(Loot(Protos::Item::ItemType::ITEM_HEALTH_SMALL, 2));
    }
    return reply;
}

/// The first episode's comic: three panels of a signal post under a night sky, its signal rising.
HttpReply Comic(Server&, const HttpRequest&)
{
    using Engine::Shape;
    using Engine::ShapeKind;
    std::vector<Shape> shapes;
    for (int panel = 0; panel < 3; ++panel) {
        // The panels start at 8, 144 and 280. Each is 128 wide with a gap of 8, so the last ends
        // at 408 and leaves a margin of 8 in the picture's 416.
        const float left = 8 + panel * 136.F;
        shapes.push_back({.kind = ShapeKind::Rect,
                          .color = Color(0.06F, 0.08F, 0.16F),
                          .topColor = Color(0.1F, 0.16F, 0.32F),
                          .rect = Rect(left, 8, 128, 184),
                          .radius = 6});
        shapes.push_back(
            {.kind = ShapeKind::Rect, .color = Color(0.64F, 0.69F, 0.78F), .rect = Rect(left + 58, 24, 12, 90)});
        // The ring is centred on the post, whose middle is also at left + 64. Its radius grows
        // from 14 to 30 to 46, which stays inside the panel's half width of 64.
        shapes.push_back({.kind = ShapeKind::Ring,
                          .color = Color(0.21F, 0.82F, 0.73F),
                          .center = Vector2(left + 64, 124),
                          .radius = 14.F + panel * 16.F,
                          .width = 4});
    }
    const Texture comic(416, 200, Color(0.02F, 0.03F, 0.06F), std::move(shapes));
    return HttpReply::Of(Png::Encode(comic), "image/png");
}

const Server::Feature EPISODES([](Server& server) {
    server.OnHttp("GET", std::string(COMIC_PATH), &Comic);
    server.On<Method::GET_EPISODES>(&GetEpisodes);
    server.On<Method::GET_MISSION_BOARD>(&GetMissionBoard);
    server.On<Method::COLLECT_EXPIRED_MISSION_BOARD_REWARDS>(&CollectExpired);
});

} // namespace

// The flag belongs with the board: a board restored without it would be built afresh by Stocked.
void BountyBoardState::Describe(TypeBuilder<BountyBoardState>& type)
{
    type.Field<&BountyBoardState::isStocked>()
        .Field<&BountyBoardState::board>()
        .Field<&BountyBoardState::hasExpiredRewards>();
}

void EpisodeState::Describe(TypeBuilder<EpisodeState>& type)
{
    type.Field<&EpisodeState::isStocked>().Field<&EpisodeState::episode>();
}

// Stocks the episode first, so play can complete a mission before the player has opened the
// episode. The index counts from 0, and one past the end is ignored.
void CompleteEpisodeMission(Server& server, Account& account, size_t index)
{
    auto& missions = StockedEpisode(server, account).Missions;
    if (index < missions.size())
        Complete(missions[index]);
}

// An empty result means that the id is not the episode's, which differs from an error reply about
// a mission that is.
std::optional<TurnInMissionOutProto> TurnInEpisodeMission(Call& call, int64_t missionId)
{
    using Status = TurnInMissionOutProto::Types::Status;
    MissionDetailsProto* details = FindEpisodeMission(StockedEpisode(call.server, call.account), missionId);
    if (!details)
        return std::nullopt;
    MissionProto& mission = details->Mission.Mutable();
    // Checked before the progress, so that a second turn-in is told that the mission is gone
    // rather than unfinished.
    if (mission.State == MissionState::TURNED_IN)
        return TurnInMissionOutProto{.Status = Status::ERROR_MISSION_NOT_IN_INVENTORY};
    if (mission.State != MissionState::SUCCESS)
        return TurnInMissionOutProto{.Status = Status::ERROR_MISSION_INSUFFICIENT_PROGRESS};
    // The state changes before the reply is put together, so the mission copied into it already
    // reads TURNED_IN.
    mission.State = MissionState::TURNED_IN;
    mission.TurnInTimeMs = call.server.Now().ToUnixMilliseconds();
    Redisplay(*details);
    PlayerInventory inventory(call);
    return TurnInMissionOutProto{.Status = Status::SUCCESS,
                                 .Loot = inventory.Grant(mission.Reward.OrDefault()),
                                 .Mission = mission,
                                 .Category = MissionCategory::MISSION_CATEGORY_EPISODE};
}

void CompleteBountyBoardTier(Server& server, Account& account, size_t index)
{
    auto& tiers = Stocked(server, account).Tiers;
    if (index < tiers.size())
        Complete(tiers[index].Mission.Mutable());
}

// Only sets the flag, without stocking a board; CollectExpired pays out and clears it. Calling
// this twice before a collection still leaves one reward.
void LeaveExpiredBountyBoardRewards(Account& account)
{
    account.Get<BountyBoardState>().hasExpiredRewards = true;
}

std::optional<TurnInMissionOutProto> TurnInBountyBoardMission(Call& call, int64_t missionId)
{
    using Status = TurnInMissionOutProto::Types::Status;
    MissionBoardProto& board = Stocked(call.server, call.account);
    MissionProto* mission = FindTierMission(board, missionId);
    if (!mission)
        return std::nullopt;
    if (mission->State == MissionState::TURNED_IN)
        return TurnInMissionOutProto{.Status = Status::ERROR_MISSION_NOT_IN_INVENTORY};
    if (mission->State != MissionState::SUCCESS)
        return TurnInMissionOutProto{.Status = Status::ERROR_MISSION_INSUFFICIENT_PROGRESS};
    mission->State = MissionState::TURNED_IN;
    mission->TurnInTimeMs = call.server.Now().ToUnixMilliseconds();
    // The mission pointer does not lead back to its display, so every tier is refreshed. For the
    // tiers that did not change this writes the same values again.
    for (auto& tier : board.Tiers)
        Redisplay(tier.Mission.Mutable());
    PlayerInventory inventory(call);
    return TurnInMissionOutProto{.Status = Status::SUCCESS,
                                 .Loot = inventory.Grant(mission->Reward.OrDefault()),
                                 .Mission = *mission,
                                 .Category = MissionCategory::MISSION_CATEGORY_MISSION_BOARD};
}

} // namespace Sandbox
