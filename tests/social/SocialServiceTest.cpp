/*
 * Runs the social service against the sandbox server and checks its answers, its signals and the
 * calls it sends. Helpers turn each callback into an optional, so a callback that was never called
 * differs from one that brought an empty or negative answer. Some tests replace a server handler
 * to force a reply, others let the sandbox's own friendship logic work and then read the state it
 * keeps for each account. Replies arrive while the helpers settle, so a result can be checked as
 * soon as a helper returns.
 */
#include "account/api/progression/PlayerPublicData.h"
#include "protocol/platform/PlatformSocial.h"
#include "protocol/platform/SocialAction.h"
#include "protocol/player/ClientPlayer.h"
#include "sandbox/server/features/social/Friends.h"
#include "signals/DeviceSignals.h"
#include "signals/GameStateSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SettingsSignals.h"
#include "social/VXSocialService.h"
#include "social/api/SocialSignals.h"
#include "social/api/friends/GetFriendDetailsResult.h"
#include "social/api/friends/IFriend.h"
#include "social/api/friends/IFriendInvite.h"
#include "social/settings/SocialSettings.h"
#include "tests/support/RPCTest.h"

namespace Tavro {
namespace {

namespace Platform = Veltrix::Platform::Protos;
using Veltrix::Social::Protos::SocialAction;
using Friends = std::vector<std::shared_ptr<IFriend>>;
using ListResult = Platform::GetFriendsListOutProto::Types::Result;
using DetailsResult = Platform::GetFriendDetailsOutProto::Types::Result;

// Connects one signed-in player and resolves the service last, when its bindings, the signals and
// the account are in place. The recorders exist by then too, so no announcement can slip past
// them.
class SocialServiceTest : public RPCTest {
protected:
    SocialServiceTest()
    {
        InstallRPC();
        GetContainer().Bind<SocialSettings>().WithInterfaces();
        GetContainer().Bind<VXSocialService>().WithInterfaces();
        Declare<LoginDidSucceedSignal, LogoutSignal, GameStateDidChangeSignal, PushTokenReceivedSignal,
                GlobalSocialSettingsDidUpdateSignal, DidDeclineFriendInviteSignal>();
        m_updates = &Record<FriendsListDidUpdateSignal>();
        m_codes = &Record<FriendCodeDidUpdateSignal>();
        m_accepted = &Record<DidAcceptFriendInviteSignal>();
        m_accountId = Connect();
        m_service = Resolve<ISocialService>();
    }

    /// The server's list from now on: player ids, each with the codename "N-<id>".
    void Serve(std::vector<std::string> playerIds, ListResult result = ListResult::SUCCESS)
    {
        // Captured by value, as the handler runs long after this method has returned. A later call
        // replaces the reply for the requests that follow.
        GetServer().On<SocialAction::LIST_FRIENDS>([playerIds, result](Sandbox::Call&, const auto&) {
            Platform::GetFriendsListOutProto reply{.Result = result};
            for (const std::string& id : playerIds)
                reply.Friend.push_back({.PlayerId = id, .Codename = "N-" + id});
            return reply;
        });
    }

    // None means that the callback was not called; an empty list means that it was called with no
    // friends. The callback writes to a local, so the reply has to be settled before returning.
    std::optional<Friends> List(bool forceRefresh)
    {
        std::optional<Friends> answer;
        m_service->GetFriendsList(forceRefresh, Unowned([&](const Friends& friends) { answer = friends; }));
        Settle();
        return answer;
    }

    // Requests for the list that reached the server so far; an unchanged number shows that an
    // answer came from the cache.
    int Sent() { return GetServer().Count(SocialAction::LIST_FRIENDS); }

    std::optional<GetFriendDetailsResult> Details(const Friends& friends)
    {
        std::optional<GetFriendDetailsResult> answer;
        m_service->GetFriendDetails(friends, Unowned([&](const GetFriendDetailsResult& result) { answer = result; }));
        Settle();
        return answer;
    }

    Sandbox::FriendshipState& StateOfThisPlayer() { return Friendships(m_accountId); }

    // Compares with the whole id, not a part of it.
    static bool Contains(const std::vector<std::string>& ids, const std::string& id)
    {
        return std::ranges::find(ids, id) != ids.end();
    }

    /// Another player of the server, with a friend code of its own.
    std::string OtherPlayer(const std::string& codename, const std::string& code)
    {
        // The name and the code are written straight into the account's server state, as this
        // player has no client of its own to set them.
        const std::string id = GetServer().EnsureAccount("test", codename);
        auto other = GetServer().GetAccount(id);
        other->Get<Protos::Player::ClientPlayerProto>().Codename = codename;
        other->Get<Sandbox::FriendshipState>().friendCode = code;
        return id;
    }

    Sandbox::FriendshipState& Friendships(const std::string& accountId)
    {
        return GetServer().GetAccount(accountId)->Get<Sandbox::FriendshipState>();
    }

    /// The callback's success, or none when it was not called.
    template <class Action>
    std::optional<bool> Outcome(Action action)
    {
        // Stays empty unless the service calls back, which sets "no answer" apart from a reported
        // failure.
        std::optional<bool> answer;
        action(Unowned([&](bool success, const std::string&) { answer = success; }));
        Settle();
        return answer;
    }

    Ref<ISocialService> m_service;
    std::string m_accountId;
    // These three point at lists that the recorders go on filling, so the tests read running
    // totals and not the signals of one step.
    std::vector<FriendsListDidUpdateSignal>* m_updates = nullptr;
    std::vector<FriendCodeDidUpdateSignal>* m_codes = nullptr;
    std::vector<DidAcceptFriendInviteSignal>* m_accepted = nullptr;
};

TEST_F(SocialServiceTest, TheCachedListAnswersAtOnceAndOnlyANewPlayerOrAnEmptyListIsAnnounced)
{
    Serve({"a", "b"});
    const auto first = List(false);
    // Nothing is cached yet, so even an unforced call has to ask the server.
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ((*first)[1]->Codename(), "N-b");
    EXPECT_EQ(Sent(), 1);
    EXPECT_EQ(m_updates->size(), 1u);

    const auto cached = List(false);
    EXPECT_EQ(Sent(), 1);
    ASSERT_TRUE(cached);
    EXPECT_EQ(*cached, *first) << "the same records";

    struct Step {
        std::vector<std::string> ids;
        size_t announced; ///< Announcements so far.
    };
    // Each step is compared with the cache that the step before it left. The pair of c is
    // announced although c was known already, and each empty reply is announced again, even right
    // after another empty one.
    const Step steps[] = {
        {{"a", "b"}, 1}, // New records of the same players.
        {{"a"}, 1},      // One only gone.
        {{"a", "c"}, 2}, // One new.
        {{"c", "c"}, 3}, // Twice in one reply: the later record is kept.
        {{}, 4},         {{}, 5},
    };
    for (const Step& step : steps) {
        Serve(step.ids);
        const auto listed = List(true);
        ASSERT_TRUE(listed);
        // The callback gets the reply as it came: two records for the pair of c, though the cache
        // keeps one.
        EXPECT_EQ(listed->size(), step.ids.size());
        EXPECT_EQ(m_updates->size(), step.announced) << testing::PrintToString(step.ids);
    }
    Serve({"c", "c"});
    const auto twice = List(true);
    const auto kept = List(false);
    ASSERT_TRUE(twice && kept);
    ASSERT_EQ(kept->size(), 1u);
    // The pointers are compared, so the cached record must be the second one of the reply itself
    // and not merely an equal one.
    EXPECT_EQ((*kept)[0], (*twice)[1]);
}

TEST_F(SocialServiceTest, AFailedListCallsNobodyAndKeepsTheCache)
{
    Serve({"a"});
    ASSERT_TRUE(List(true));
    Serve({"b"}, ListResult::ERROR_UNKNOWN);
    // None, not an empty list: on an error the callback is not called.
    EXPECT_FALSE(List(true));
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Unknown error when getting friends list"), 1);
    const auto cached = List(false);
    ASSERT_TRUE(cached);
    // Had the failed reply reached the cache, this would be "b".
    EXPECT_EQ((*cached)[0]->PlayerId(), "a");
}

TEST_F(SocialServiceTest, DetailsUpdateTheGivenFriendsInPlaceWhateverTheStatus)
{
    // The sandbox's own friends, with their levels and online states.
    const auto friends = List(true);
    ASSERT_TRUE(friends && friends->size() >= 3);
    // The list alone brings no public data; the details request below has to add it.
    EXPECT_FALSE((*friends)[0]->PublicData());

    const auto details = Details(*friends);
    ASSERT_TRUE(details);
    EXPECT_EQ(details->Status, GetFriendDetailsResultStatus::Success);
    // Pointer by pointer the same friends in the same order, so the objects handed in were updated
    // and not replaced.
    EXPECT_EQ(details->Friends, *friends);
    // Dereferences the search result unchecked, so it may be asked only for names that the list
    // holds.
    const auto byName = [&](std::string_view codename) {
        return *std::ranges::find(*friends, codename, &IFriend::Codename);
    };
    ASSERT_TRUE(byName("Tomek")->PublicData());
    EXPECT_EQ(byName("Tomek")->PublicData()->Level, 21);
    EXPECT_FALSE(byName("Tomek")->IsOnline());
    EXPECT_TRUE(byName("xAbc")->IsOnline());

    // Over the limit, what the reply still carries is applied.
    GetServer().On<SocialAction::LIST_FRIEND_STATUS>([](Sandbox::Call&, const Platform::GetFriendDetailsProto&) {
        // Carries no online status, so applying it turns the friend, online until now, offline.
        // That change is how the test sees that a reply with an error status was still used.
        Platform::PlayerSummaryProto summary{.PlayerId = "friend-xabc", .Codename = "xAbc"};
        return Platform::GetFriendDetailsOutProto{.Result = DetailsResult::EXCEEDS_MAX_PLAYERS_PER_QUERY,
                                                  .Friend = {{.Player = summary}}};
    });
    const auto refused = Details(*friends);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Status, GetFriendDetailsResultStatus::Error_ExceedsMaxPlayersPerQuery);
    EXPECT_FALSE(byName("xAbc")->IsOnline());

    // Without a callback nothing changes.
    GetServer().On<SocialAction::LIST_FRIEND_STATUS>([](Sandbox::Call&, const Platform::GetFriendDetailsProto&) {
        Platform::PlayerSummaryProto summary{.PlayerId = "friend-tomek", .Codename = "Tomek"};
        return Platform::GetFriendDetailsOutProto{
            .Result = DetailsResult::SUCCESS,
            .Friend = {
                {.Player = summary, .OnlineStatus = Platform::FriendDetailsProto::Types::OnlineStatus::STATUS_ONLINE}}};
    });
    // The reply would set this friend online. He has to stay offline, since a request without a
    // callback must leave the friends as they are.
    m_service->GetFriendDetails(*friends, {});
    Settle();
    EXPECT_FALSE(byName("Tomek")->IsOnline());
}

TEST_F(SocialServiceTest, TwoPlayersBecomeFriendsByCodeAndInvite)
{
    // Twelve digits, the code by which the search below finds this player.
    const std::string ada = OtherPlayer("Ada", "111122223333");
    std::shared_ptr<ISocializablePlayer> found;
    m_service->SearchFriend("111122223333",
                            Unowned([&](const std::shared_ptr<ISocializablePlayer>& player) { found = player; }));
    Settle();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Codename(), "Ada");
    EXPECT_EQ(found->PlayerId(), ada);

    EXPECT_EQ(Outcome([&](auto cb) { m_service->SendFriendInvite("111122223333", ada, cb); }), true);
    EXPECT_EQ(Outcome([&](auto cb) { m_service->SendFriendInvite("111122223333", ada, cb); }), false)
        << "already invited";
    // Exactly one entry, so the refused second invite left no trace on the server.
    EXPECT_EQ(Friendships(ada).incoming, std::vector{m_accountId});

    std::optional<std::vector<std::shared_ptr<IFriendInvite>>> outgoing;
    m_service->GetOutgoingFriendInvites(Unowned([&](const auto& invites) { outgoing = invites; }));
    Settle();
    ASSERT_TRUE(outgoing && outgoing->size() == 1);
    EXPECT_FALSE((*outgoing)[0]->IsIncoming());
    EXPECT_EQ((*outgoing)[0]->Player().Codename(), "Ada");

    // Bo invites this player, who accepts without a callback: the new friend is still announced.
    const std::string bo = OtherPlayer("Bo", "444455556666");
    // The invite is entered on both sides by hand: Bo has no client to send it, and the server
    // keeps a list for the sender and another for the receiver.
    Friendships(bo).outgoing.push_back(m_accountId);
    StateOfThisPlayer().incoming.push_back(bo);
    m_service->AcceptFriendInvite(bo, {});
    Settle();
    // The signal carries the friend, so a listener learns who was accepted even when the caller
    // gave no callback.
    ASSERT_EQ(m_accepted->size(), 1u);
    EXPECT_EQ(m_accepted->back().Friend->Codename(), "Bo");
    EXPECT_TRUE(Contains(Friendships(bo).friends, m_accountId));
    EXPECT_EQ(Outcome([&](auto cb) { m_service->AcceptFriendInvite(bo, cb); }), false) << "no invite any more";
    // Still one: a refused accept must not announce the friend again.
    EXPECT_EQ(m_accepted->size(), 1u);

    const auto friends = List(true);
    ASSERT_TRUE(friends);
    // The new friend comes after those that the sandbox had from the start.
    EXPECT_EQ(friends->back()->Codename(), "Bo");

    // The invite to Ada is still open, so it can be withdrawn; her side of it must vanish too.
    EXPECT_EQ(Outcome([&](auto cb) { m_service->CancelFriendInvite(ada, cb); }), true);
    EXPECT_TRUE(Friendships(ada).incoming.empty());
    EXPECT_EQ(Outcome([&](auto cb) { m_service->RemoveFriend(bo, cb); }), true);
    // Read from Bo's state, as a removal has to end the friendship for both players.
    EXPECT_FALSE(Contains(Friendships(bo).friends, m_accountId));
}

TEST_F(SocialServiceTest, AnUnknownInviteFailureCallsNobodyAndAnUnknownSearchAnswersNone)
{
    GetServer().On<SocialAction::SEND_FRIEND_INVITE>([](Sandbox::Call&, const Platform::SendFriendInviteProto&) {
        return Platform::SendFriendInviteOutProto{.Result =
                                                      Platform::SendFriendInviteOutProto::Types::Result::ERROR_UNKNOWN};
    });
    // None and not false: this failure, unlike an invite that was already sent, does not reach the
    // callback at all.
    EXPECT_EQ(Outcome([&](auto cb) { m_service->SendFriendInvite("000000000000", "x", cb); }), std::nullopt);

    // Counted, because a null player alone could not show whether the callback ran, or ran twice.
    int called = 0;
    m_service->SearchFriend("999999999999", Unowned([&](const std::shared_ptr<ISocializablePlayer>& player) {
                                ++called;
                                EXPECT_FALSE(player);
                            }));
    Settle();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(TakeLog(LogLevel::Error, "Player doesn't exist."), 1);
}

// The service has to look at the player in the reply as well as at the status: a success without
// one is answered with null.
TEST_F(SocialServiceTest, ASearchAnswersAPlayerOnlyWhenItsSuccessNamesOne)
{
    using Reply = Platform::SearchPlayerOutProto;
    for (const bool namesPlayer : {true, false}) {
        GetServer().On<SocialAction::SEARCH_PLAYER>([namesPlayer](Sandbox::Call&, const Platform::SearchPlayerProto&) {
            Reply reply{.Result = Reply::Types::Result::SUCCESS};
            if (namesPlayer)
                reply.Player = Platform::PlayerSummaryProto{.PlayerId = "p-1", .Codename = "Found"};
            return reply;
        });
        // Two layers: the outer one is empty until the callback runs, the inner pointer is null
        // when no player was found.
        std::optional<std::shared_ptr<ISocializablePlayer>> answer;
        m_service->SearchFriend("111122223333",
                                Unowned([&](const std::shared_ptr<ISocializablePlayer>& player) { answer = player; }));
        Settle();
        ASSERT_TRUE(answer.has_value()) << namesPlayer;
        EXPECT_EQ(*answer ? (*answer)->Codename() : "none", namesPlayer ? "Found" : "none");
    }
}

TEST_F(SocialServiceTest, TheListIsRefreshedAfterSignInUntilLogoutForgetsItAndTheCode)
{
    Bus().Fire(LoginDidSucceedSignal{});
    Settle();
    ASSERT_EQ(m_codes->size(), 1u);
    EXPECT_EQ(m_codes->back().Code.size(), 12u);
    EXPECT_EQ(m_service->FriendCode(), m_codes->back().Code);
    // Signing in fetches the friend code but not yet the list.
    EXPECT_EQ(Sent(), 0);

    // The same target state as in the next fire, so the difference must come from the previous
    // state.
    Bus().Fire(GameStateDidChangeSignal{.CurrentState = GameState::Map, .PreviousState = GameState::Combat});
    Settle();
    EXPECT_EQ(Sent(), 0) << "only leaving the sign-in starts the refreshes";
    Bus().Fire(GameStateDidChangeSignal{.CurrentState = GameState::Map, .PreviousState = GameState::Authentication});
    Settle();
    EXPECT_EQ(Sent(), 1);
    // The first refresh came at once; a wait of 61 seconds brings exactly one more.
    RunSeconds(61);
    EXPECT_EQ(Sent(), 2);

    // The next account must start afresh, not with this one's friends.
    Bus().Fire(LogoutSignal{});
    // Checked without settling, so the code has to be gone as soon as the signal has been fired.
    EXPECT_TRUE(m_service->FriendCode().empty());
    // As long as the wait that brought a refresh before, so a timer still running would show.
    RunSeconds(61);
    EXPECT_EQ(Sent(), 2) << "no refresh before the next sign-in";
    // Unforced, so it reaches the server only if logout emptied the cache.
    ASSERT_TRUE(List(false));
    EXPECT_EQ(Sent(), 3) << "the cache was dropped";
}

} // namespace
} // namespace Tavro
