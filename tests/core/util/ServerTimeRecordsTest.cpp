/*
 * Feeds the two extreme 64-bit millisecond values through the constructors of records that are
 * made from server replies. One loop body fills each message with the same value and compares the
 * record with one of two expectations: held, the nearer end of the calendar, or heldIfSet, which
 * is empty for the negative extreme. Some records also have an id, a title or a flag read back,
 * which shows that the rest of the reply came through beside the time.
 */
#include "account/api/ftue/PlayerTutorial.h"
#include "account/api/notifications/InboxNotification.h"
#include "combat/api/CombatSignals.h"
#include "missions/api/narrative/ContactThread.h"
#include "missions/bounty/BountyBoardDetails.h"
#include "protocol/combatv2/CombatV2Rpc.h"
#include "protocol/episode/EpisodeRpc.h"
#include "protocol/localstory/LocalStory.h"
#include "protocol/map/MapObject.h"
#include "protocol/platform/NotificationClient.h"
#include "protocol/tutorial/TutorialRpc.h"
#include "raid/api/records/MapRaidData.h"
#include "raid/api/records/RaidMetadata.h"
#include "raid/matchmaking/Lobby.h"
#include "raid/matchmaking/MatchmakingResults.h"

#include <gtest/gtest.h>

namespace Tavro {
namespace {

// A reply's record is built whole when a time in it lies beyond the calendar: the time is held at the calendar's end,
// and a time that only counts when it is set stays unset when it is not above zero.
TEST(ServerTimeRecords, ATimeBeyondTheCalendarIsHeldAtItsEnd)
{
    const struct {
        int64_t ms;
        DateTime held;
    } CASES[] = {{INT64_MAX, DateTime::Max()}, {INT64_MIN, DateTime::Min()}};
    for (const auto& [ms, held] : CASES) {
        SCOPED_TRACE(ms);
        // INT64_MAX gives DateTime::Max() here; INT64_MIN gives no value, so an optional time must
        // not turn into DateTime::Min().
        const std::optional<DateTime> heldIfSet = ms > 0 ? std::optional(held) : std::nullopt;

        Veltrix::Platform::Protos::ClientInbox_Notification inbox;
        inbox.NotificationId = "n-1";
        inbox.CreateTimestampMs = ms;
        inbox.ExpireTimeMs = ms;
        const InboxNotification notification(inbox);
        EXPECT_EQ(notification.NotificationId, "n-1");
        // One record follows both rules: for INT64_MIN the creation time is DateTime::Min(), while
        // the expiry is unset.
        EXPECT_EQ(notification.CreationTime, held);
        EXPECT_EQ(notification.ExpirationTime, heldIfSet);

        Corvane::SharedProtos::Contact::ContactThreadProto contact;
        contact.ThreadId = 11;
        // The four times share one value but are checked one by one below, so a conversion that
        // does not hold its time shows under its own name.
        contact.CreatedTimeMs = contact.ActiveTimeMs = contact.StartTimeMs = contact.EndTimeMs = ms;
        const ContactThread thread(contact);
        EXPECT_EQ(thread.ThreadID, 11);
        EXPECT_EQ(thread.CreatedAt, held);
        EXPECT_EQ(thread.ActiveAt, held);
        EXPECT_EQ(thread.StartedAt, held);
        EXPECT_EQ(thread.EndedAt, held);

        Protos::Tutorial::TutorialProto tutorial;
        tutorial.CompletionMs = ms;
        EXPECT_EQ(PlayerTutorial(tutorial).CompletedAt, heldIfSet);

        Corvane::SharedProtos::Episode::MissionBoardProto board;
        board.IdMissionBoardTitle = "board";
        board.StartTimeMs = board.EndTimeMs = ms;
        const BountyBoardDetails bounty(board);
        EXPECT_EQ(bounty.Title, "board");
        // Unlike the start and end of the thread above, the board's are optional and stay empty
        // for INT64_MIN.
        EXPECT_EQ(bounty.StartTime, heldIfSet);
        EXPECT_EQ(bounty.EndTime, heldIfSet);

        Protos::Raid::ClientRaidInfoProto info;
        info.RaidId = 7;
        info.RaidStartMs = info.RaidClosingMs = info.RaidEndMs = info.RaidCreationMs = ms;
        const MapRaidData raid(Protos::Map::RaidMapObjectProto{.RaidInfo = info}, MapObjectInfo("r-1", {}), nullptr);
        EXPECT_EQ(raid.ID, 7);
        for (const DateTime time : {raid.StartTime, raid.ClosingTime, raid.EndTime, raid.CreationTime})
            EXPECT_EQ(time, held);
        // Built from the same info as the map record, so both must read its start, closing and end
        // alike.
        const RaidMetadata metadata(info, {});
        for (const DateTime time : {metadata.StartTime, metadata.ClosingTime, metadata.EndTime})
            EXPECT_EQ(time, held);

        Protos::Matchmaking::LobbyProto lobbyProto;
        lobbyProto.PlayerJoinEndMs = lobbyProto.EventStartMs = ms;
        const Lobby lobby(lobbyProto);
        EXPECT_EQ(lobby.PlayerJoinEndTime(), held);
        EXPECT_EQ(lobby.EventStartTime(), held);

        Protos::Matchmaking::CheckDailyPassOutProto pass;
        pass.PassAvailableMs = ms;
        // A plain time and not an optional one, so INT64_MIN becomes DateTime::Min().
        EXPECT_EQ(CheckDailyPassResult(pass).NextPassAvailableTime, held);

        Protos::CombatV2::GetCombatRewardsV2OutProto rewards;
        rewards.Rewards.Mutable().NextRaidCombatStartMs = ms;
        // Gives the signal something besides the time to carry over, so that the check below does
        // not rest on the time alone.
        rewards.Rewards.Mutable().ReceivedRewards = true;
        const auto received = CombatDidReceiveRewardsSignal::From(rewards, {});
        EXPECT_TRUE(received.DidReceiveRewards);
        EXPECT_EQ(received.NextRaidStartTime, heldIfSet);
    }
}

} // namespace
} // namespace Tavro
