/*
 * Checks how the matchmaking manager keeps its current lobby in step with the sandbox server, with
 * no screens involved. Await turns a call with a callback into a returned result, and the tests
 * that care about timing pass their own callbacks and delay chosen replies. The outcome is read in
 * three places that have to agree: the current lobby, the LobbyDidUpdateSignal records in
 * m_updates, and the requests that the server received.
 */
#include "protocol/core/Rpc.h"
#include "protocol/emote/EmoteRpc.h"
#include "protocol/map/MapObjectDetails.h"
#include "protocol/platform/NotificationClient.h"
#include "protocol/social/Notification.h"
#include "raid/api/emotes/EmoteLogEntry.h"
#include "raid/api/matchmaking/LobbyPlayer.h"
#include "raid/matchmaking/LobbyFriend.h"
#include "tests/raid/RaidTest.h"

namespace Tavro {
namespace {

namespace Matchmaking = Protos::Matchmaking;
using Method = Protos::Method;
using Sandbox::Fault;
using Emote = Protos::Emote::EmoteType;
using testing::ElementsAre;

class MatchmakingTest : public RaidTest {
protected:
    // Recording starts before the test body, so the update announced by a join is the first entry.
    // The pointer stays on the recorder's list and sees later signals as they come.
    MatchmakingTest() { m_updates = &Record<LobbyDidUpdateSignal>(); }

    // Sends one poll and runs until its callback is called. Without a lobby the manager answers at
    // once with status 3 and sends nothing.
    GetLobbyResult Poll()
    {
        return Await<GetLobbyResult>([&](auto callback) { m_matchmaking->GetLobby(std::move(callback)); });
    }

    // Keeps the lobby's own order, which the ElementsAre checks rely on. There has to be a current
    // lobby.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const LobbyPlayer& player : m_matchmaking->CurrentLobby()->Players())
            names.push_back(player.Name);
        return names;
    }

    std::vector<LobbyDidUpdateSignal>* m_updates = nullptr;
};

TEST_F(MatchmakingTest, APublicLobbyFillsWithTeamMatesAndStartsWhenItsJoiningTimeEnds)
{
    const JoinLobbyResult joined = JoinPublic();
    ASSERT_TRUE(joined.DidSucceed());
    ASSERT_EQ(m_updates->size(), 1u);
    EXPECT_EQ((*m_updates)[0].Lobby, m_matchmaking->CurrentLobby()) << "announced before the caller hears";
    EXPECT_THAT(Names(), ElementsAre("Ada", "Wren", "Osk"));
    EXPECT_TRUE(m_matchmaking->IsLobbyOwner());
    EXPECT_EQ(m_matchmaking->CurrentLobby()->LobbyID().ToString(), "407");
    EXPECT_FALSE(m_matchmaking->CurrentLobby()->ShouldStart());
    LobbyPlayer member;
    EXPECT_FALSE(m_matchmaking->CurrentLobby()->TryGetPlayer("wren", member)) << "names are matched exactly";
    ASSERT_TRUE(m_matchmaking->CurrentLobby()->TryGetPlayer("Wren", member));
    // Shows a lobby member through the interface of a friend: always online, and with gifts turned
    // off.
    const LobbyFriend teammate(member);
    EXPECT_EQ(teammate.Codename(), "Wren");
    ASSERT_TRUE(teammate.BuddyCharacter());
    EXPECT_EQ(teammate.BuddyCharacter()->Character, Protos::Common::Character::CHARACTER_SKARRA);
    EXPECT_TRUE(teammate.IsOnline() && !teammate.CanSendGift() && teammate.GiftBoxes().empty());
    const LobbyFriend withoutLoadout{LobbyPlayer{}};
    ASSERT_TRUE(withoutLoadout.BuddyCharacter()) << "a member without a loadout still has a buddy";
    EXPECT_TRUE(withoutLoadout.BuddyCharacter()->Exists);

    const SendLobbyEmoteResult sent = Await<SendLobbyEmoteResult>(
        [&](auto callback) { m_matchmaking->SendLobbyEmote(Emote::EMOTE_TYPE_WAVE, "", std::move(callback)); });
    ASSERT_TRUE(sent.DidSucceed());
    // The player's own emote is in the log as soon as the call has answered, without a poll in
    // between.
    ASSERT_EQ(m_matchmaking->CurrentLobby()->SharedEmoteLog().size(), 1u);
    EXPECT_EQ(m_matchmaking->CurrentLobby()->SharedEmoteLog()[0].SenderCodename(), "Ada");
    EXPECT_TRUE(Poll().DidSucceed());
    EXPECT_TRUE(m_matchmaking->CurrentLobby()->SharedEmoteLog().empty()) << "the server sends only newer emotes";
    // One second past the joining time, so that the end has surely been reached when the poll is
    // answered.
    Advance(Sandbox::RaidWorld::PUBLIC_JOIN_MS / 1000.0 + 1);
    EXPECT_TRUE(Poll().DidSucceed());
    EXPECT_TRUE(m_matchmaking->CurrentLobby()->ShouldStart());

    const auto polls = GetServer().Received<Method::GET_LOBBY>();
    ASSERT_EQ(polls.size(), 2u);
    // The emote sent above has id 1. The first poll names it and gets an empty log back, and the
    // second still names 1 instead of falling back to 0.
    EXPECT_EQ(polls[0].LastSharedEmoteLogEntryId, 1);
    EXPECT_EQ(polls[1].LastSharedEmoteLogEntryId, 1) << "an empty log keeps the remembered emote";
    EXPECT_TRUE(GetServer().Received<Method::SEND_LOBBY_EMOTE>()[0].ReceiverCodename.empty());
    // One for the join, one for the emote and one for each of the two polls.
    EXPECT_EQ(m_updates->size(), 4u);
}

TEST_F(MatchmakingTest, WithoutALobbyEachOperationAnswersAtOnceAndSendsNothing)
{
    // The results are of different types with different enums; the cast lets one helper compare
    // them. The emote's result calls its field Status, so it is checked on its own below.
    const auto status = [](auto result) { return static_cast<int>(result.Result); };
    EXPECT_EQ(status(Poll()), 3);
    EXPECT_EQ(status(Await<SetLobbyCharacterResult>(
                  [&](auto callback) { m_matchmaking->SetLobbyCharacter(ROBOT, std::move(callback)); })),
              3);
    EXPECT_EQ(
        status(Await<SetLobbyPublicResult>([&](auto callback) { m_matchmaking->SetLobbyPublic(std::move(callback)); })),
        3);
    EXPECT_EQ(status(Await<SetLobbyPlayerReadyResult>(
                  [&](auto callback) { m_matchmaking->SetPlayerReady(std::move(callback)); })),
              5);
    int invitations = 0;
    m_matchmaking->InvitePlayersToLobby({"Wren", "Osk"}, Unowned([&](const InvitePlayerToLobbyResult& result) {
                                            EXPECT_EQ(static_cast<int>(result.Result), 4);
                                            ++invitations;
                                        }));
    // Checked right after the call with no frames run, so the answer came inside it. With a lobby,
    // the callback is called once for each name instead.
    EXPECT_EQ(invitations, 1) << "once, for the whole list";
    const SendLobbyEmoteResult emote = Await<SendLobbyEmoteResult>(
        [&](auto callback) { m_matchmaking->SendLobbyEmote(Emote::EMOTE_TYPE_WAVE, "", std::move(callback)); });
    EXPECT_EQ(static_cast<int>(emote.Status), 6);
    // Leaving without a lobby counts as a success, so a caller need not check for one first.
    EXPECT_TRUE(
        Await<LeaveLobbyResult>([&](auto callback) { m_matchmaking->LeaveLobby(std::move(callback)); }).DidSucceed());
    EXPECT_FALSE(m_matchmaking->IsLobbyOwner());
    // Gives a request that was sent after all the time to reach the server before the counts are
    // read.
    RunSeconds(0.5);
    EXPECT_EQ(GetServer().Count(Method::GET_LOBBY) + GetServer().Count(Method::LEAVE_LOBBY)
                  + GetServer().Count(Method::SET_LOBBY_PLAYER_READY) + GetServer().Count(Method::SEND_LOBBY_EMOTE),
              0);
    EXPECT_TRUE(m_updates->empty());
}

TEST_F(MatchmakingTest, APollAnsweredAfterTheLeaveDoesNotBringTheLobbyBack)
{
    ASSERT_TRUE(JoinPublic().DidSucceed());
    // Applies to the first poll alone; the one sent after the leave is answered without the delay.
    GetServer().Inject(Method::GET_LOBBY, Fault::Delay(2), {.times = 1});
    std::optional<GetLobbyResult> late;
    m_matchmaking->GetLobby(Unowned([&](const GetLobbyResult& result) { late = result; }));
    // Long enough for the poll to reach the server before the leave, and too short for its delayed
    // reply to come back.
    RunSeconds(0.5);
    bool heldDuringCallback = false;
    // The callback is called while the lobby is still held, so a screen can read it one last time;
    // it is cleared afterwards.
    m_matchmaking->LeaveLobby(
        Unowned([&](const LeaveLobbyResult&) { heldDuringCallback = m_matchmaking->CurrentLobby() != nullptr; }));
    // Sent before the leave is answered, while the client still holds the lobby. The server has
    // handled the leave by then and refuses the poll, which logs the one error taken at the end.
    m_matchmaking->GetLobby({});
    ASSERT_TRUE(RunUntil([&] { return late.has_value(); }));

    EXPECT_TRUE(heldDuringCallback);
    EXPECT_TRUE(late->DidSucceed()) << "the server answered while the player was still in the lobby";
    EXPECT_EQ(late->Lobby, nullptr) << "handed on without the lobby, which no screen may show again";
    EXPECT_EQ(m_matchmaking->CurrentLobby(), nullptr);
    EXPECT_EQ(m_updates->size(), 1u) << "only the join; leaving is not announced";
    // No emote was sent in this lobby, so the poll names 0 as the last one it knows.
    EXPECT_EQ(GetServer().Received<Method::GET_LOBBY>().back().LastSharedEmoteLogEntryId, 0);
    EXPECT_EQ(TakeErrors("Error getting lobby info: ERROR_LOBBY_NOT_FOUND"), 1) << "the poll sent after the leave";
}

/// Awaits a join as a screen does, for a second.
Task<> AwaitJoin(const Engine::Object&, TaskSource<JoinLobbyResult> joined, bool* answered)
{
    *answered = static_cast<bool>(co_await joined.Within(1));
}

TEST_F(MatchmakingTest, AJoinAnsweredWhenNobodyWantsItAnyMoreLeavesTheLobbyItJoined)
{
    // The reply takes two seconds in both rounds. In the first the screen that asked is destroyed
    // meanwhile; in the second it lives on, but its wait ends after one second.
    for (const bool isAskerGone : {true, false}) {
        SCOPED_TRACE(isAskerGone ? "the screen went" : "its wait timed out");
        GetServer().Inject(Method::JOIN_LOBBY, Fault::Delay(2), {.times = 1});
        const int leaves = GetServer().Count(Method::LEAVE_LOBBY);
        auto screen = std::make_unique<Engine::Object>();
        bool answered = false;
        if (isAskerGone) {
            m_matchmaking->JoinPublicLobby(ROBOT, HomeRaid().RegionInfo,
                                           {screen.get(), [&answered](const JoinLobbyResult&) { answered = true; }});
            // Lets the join go out before its owner is destroyed; the manager then finds the owner
            // gone when the reply comes.
            RunSeconds(0.5);
            screen.reset();
        } else {
            TaskSource<JoinLobbyResult> joined;
            m_matchmaking->JoinPublicLobby(ROBOT, HomeRaid().RegionInfo, joined.Setter());
            AwaitJoin(*screen, joined, &answered);
        }
        // The test sends no leave itself. The manager has to do so when nobody takes the lobby, or
        // the player would stay in it on the server without knowing.
        ASSERT_TRUE(RunUntil([&] { return GetServer().Count(Method::LEAVE_LOBBY) == leaves + 1; }));

        EXPECT_FALSE(answered);
        EXPECT_EQ(m_matchmaking->CurrentLobby(), nullptr);
        EXPECT_TRUE(m_updates->empty()) << "the lobby was never the player's current one";
        // The lobby was not made current, so its id has to come from the join's reply.
        EXPECT_FALSE(GetServer().Received<Method::LEAVE_LOBBY>().back().LobbyId.empty()) << "the lobby joined";
    }
    ASSERT_TRUE(JoinPublic().DidSucceed()) << "the player can join again";
}

TEST_F(MatchmakingTest, ALateLeaveReplyClearsOnlyTheLobbyItLeft)
{
    ASSERT_TRUE(JoinPublic().DidSucceed());
    const LobbyID left = m_matchmaking->CurrentLobby()->LobbyID();
    // Holds the reply to the leave back for two seconds, so the second join is answered before it.
    GetServer().Inject(Method::LEAVE_LOBBY, Fault::Delay(2), {.times = 1});
    bool answered = false;
    m_matchmaking->LeaveLobby(Unowned([&](const LeaveLobbyResult&) { answered = true; }));
    ASSERT_TRUE(JoinPublic().DidSucceed());
    const std::shared_ptr<ILobby> joined = m_matchmaking->CurrentLobby();
    // Makes sure that the replies did come in the order the test is about.
    ASSERT_FALSE(answered) << "the join came back first";
    ASSERT_NE(joined->LobbyID(), left);
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    // The late reply has to be matched with the lobby it was sent for; clearing whatever is
    // current would throw the player out of the new one.
    EXPECT_EQ(m_matchmaking->CurrentLobby(), joined);
}

TEST_F(MatchmakingTest, APrivateLobbyStartsOnceAllAreReadyAndInvitesGoInOneBatch)
{
    const MapRaidData raid = HomeRaid();
    const JoinLobbyResult created = Await<JoinLobbyResult>(
        [&](auto callback) { m_matchmaking->CreatePrivateLobby(ROBOT, raid.RegionInfo, std::move(callback)); });
    ASSERT_TRUE(created.DidSucceed());
    EXPECT_TRUE(m_matchmaking->CurrentLobby()->IsPrivate());
    EXPECT_THAT(Names(), ElementsAre("Ada"));

    int invitations = 0;
    m_matchmaking->InvitePlayersToLobby({"Bo", "Cy", "Di"},
                                        Unowned([&](const InvitePlayerToLobbyResult&) { ++invitations; }));
    // With a lobby, each name gets its own answer, three here.
    ASSERT_TRUE(RunUntil([&] { return invitations == 3; }));
    EXPECT_THAT(m_matchmaking->CurrentLobby()->RemotePlayerInvites(), ElementsAre("Bo", "Cy", "Di"));
    EXPECT_EQ(GetServer().Received<Method::INVITE_PLAYER_TO_LOBBY>()[0].MapObjectId, raid.RegionInfo.ID);

    ASSERT_TRUE(Await<SetLobbyPlayerReadyResult>([&](auto callback) {
                    m_matchmaking->SetPlayerReady(std::move(callback));
                }).DidSucceed());
    // Ada is the only member, so her being ready is enough for the server to set a start time.
    ASSERT_TRUE(m_matchmaking->CurrentLobby()->EventStartTime());
    EXPECT_FALSE(m_matchmaking->CurrentLobby()->ShouldStart());
    // Advances by exactly the waiting time, with no second added as for the public lobby, so
    // reaching the start time has to count as enough.
    Advance(Sandbox::RaidWorld::PRIVATE_START_MS / 1000.0);
    EXPECT_TRUE(m_matchmaking->CurrentLobby()->ShouldStart()) << "at the very millisecond";
}

TEST_F(MatchmakingTest, TheLatestUnreadInvitationOfEachFriendToAnActiveRaidIsKeptUntilDeclined)
{
    const MapRaidData raid = HomeRaid();
    const int64_t now = GetServer().Now().ToUnixMilliseconds();
    // Bo's newer invitation comes first, so keeping simply the last one in the list would give the
    // wrong one. Cy's has been read already, and the raid in Di's closed a millisecond ago.
    Bus().Fire(InboxDidUpdateSignal{.InboxNotifications = {
                                        Invitation("Bo", now - 1000, raid),
                                        Invitation("Bo", now - 5000, raid),
                                        Invitation("Cy", now, raid, false),
                                        Invitation("Di", now, raid, true, now - 1),
                                    }});
    ASSERT_EQ(m_matchmaking->RaidLobbyInvites().size(), 1u) << "read ones and closed raids are passed over";
    // A copy, because declining it below removes the entry from the list.
    const RaidLobbyInviteInfo bo = *m_matchmaking->RaidLobbyInvites().TryGet("Bo");
    EXPECT_EQ(bo.InviteCreationTime.ToUnixMilliseconds(), now - 1000) << "the later invitation, whichever came first";
    EXPECT_EQ(bo.LobbyID.ToString(), "407");
    EXPECT_EQ(bo.RaidData.RegionInfo.ID, raid.RegionInfo.ID);
    EXPECT_EQ(Invitation("Bo", now, raid).ExpirationTime, std::nullopt);

    m_matchmaking->DeclineRaidLobbyInvite(bo);
    EXPECT_TRUE(m_matchmaking->RaidLobbyInvites().empty());
}

} // namespace
} // namespace Tavro
