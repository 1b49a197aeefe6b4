#include "account/progression/PlayerPublicData.h"
#include "protocol/platform/PlatformSocial.h"
#include "protocol/platform/SocialAction.h"
#include "signals/SocialSignals.h"
#include "social/VXSocialService.h"
#include "social/friends/GetFriendDetailsResult.h"
#include "social/friends/IFriend.h"
#include "tests/support/RPCTest.h"

namespace Tavro {
namespace {

namespace Platform = Veltrix::Platform::Protos;
using Veltrix::Social::Protos::SocialAction;
using Friends = std::vector<std::shared_ptr<IFriend>>;
using ListResult = Platform::GetFriendsListOutProto::Types::Result;
using DetailsResult = Platform::GetFriendDetailsOutProto::Types::Result;

class SocialServiceTest : public RPCTest {
protected:
    SocialServiceTest()
    {
        InstallRPC();
        GetContainer().Bind<VXSocialService>().WithInterfaces();
        m_updates = &Record<FriendsListDidUpdateSignal>();
        Connect();
        m_service = Resolve<ISocialService>();
    }

    /// The server's list from now on: player ids, each with the codename "N-<id>".
    void Serve(std::vector<std::string> playerIds, ListResult result = ListResult::SUCCESS)
    {
        GetServer().On<SocialAction::LIST_FRIENDS>([playerIds, result](Sandbox::Call&, const auto&) {
            Platform::GetFriendsListOutProto reply{.Result = result};
            for (const std::string& id : playerIds)
                reply.Friend.push_back({.PlayerId = id, .Codename = "N-" + id});
            return reply;
        });
    }

    std::optional<Friends> List(bool forceRefresh)
    {
        std::optional<Friends> answer;
        m_service->GetFriendsList(forceRefresh, Unowned([&](const Friends& friends) { answer = friends; }));
        Settle();
        return answer;
    }

    int Sent() { return GetServer().Count(SocialAction::LIST_FRIENDS); }

    std::optional<GetFriendDetailsResult> Details(const Friends& friends)
    {
        std::optional<GetFriendDetailsResult> answer;
        m_service->GetFriendDetails(friends, Unowned([&](const GetFriendDetailsResult& result) { answer = result; }));
        Settle();
        return answer;
    }

    Ref<ISocialService> m_service;
    std::vector<FriendsListDidUpdateSignal>* m_updates = nullptr;
};

TEST_F(SocialServiceTest, TheCachedListAnswersAtOnceAndOnlyANewPlayerOrAnEmptyListIsAnnounced)
{
    Serve({"a", "b"});
    const auto first = List(false);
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
        EXPECT_EQ(listed->size(), step.ids.size());
        EXPECT_EQ(m_updates->size(), step.announced) << testing::PrintToString(step.ids);
    }
    Serve({"c", "c"});
    const auto twice = List(true);
    const auto kept = List(false);
    ASSERT_TRUE(twice && kept);
    ASSERT_EQ(kept->size(), 1u);
    EXPECT_EQ((*kept)[0], (*twice)[1]);
}

TEST_F(SocialServiceTest, AFailedListCallsNobodyAndKeepsTheCache)
{
    Serve({"a"});
    ASSERT_TRUE(List(true));
    Serve({"b"}, ListResult::ERROR_UNKNOWN);
    EXPECT_FALSE(List(true));
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Unknown error when getting friends list"), 1);
    const auto cached = List(false);
    ASSERT_TRUE(cached);
    EXPECT_EQ((*cached)[0]->PlayerId(), "a");
}

TEST_F(SocialServiceTest, DetailsUpdateTheGivenFriendsInPlaceWhateverTheStatus)
{
    // The sandbox's own friends, with their levels and online states.
    const auto friends = List(true);
    ASSERT_TRUE(friends && friends->size() >= 3);
    EXPECT_FALSE((*friends)[0]->PublicData());

    const auto details = Details(*friends);
    ASSERT_TRUE(details);
    EXPECT_EQ(details->Status, GetFriendDetailsResultStatus::Success);
    EXPECT_EQ(details->Friends, *friends);
    const auto byName = [&](std::string_view codename) {
        return *std::ranges::find(*friends, codename, &IFriend::Codename);
    };
    ASSERT_TRUE(byName("Tomek")->PublicData());
    EXPECT_EQ(byName("Tomek")->PublicData()->Level, 21);
    EXPECT_FALSE(byName("Tomek")->IsOnline());
    EXPECT_TRUE(byName("xAbc")->IsOnline());

    // Over the limit, what the reply still carries is applied.
    GetServer().On<SocialAction::LIST_FRIEND_STATUS>([](Sandbox::Call&, const Platform::GetFriendDetailsProto&) {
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
    m_service->GetFriendDetails(*friends, {});
    Settle();
    EXPECT_FALSE(byName("Tomek")->IsOnline());
}

} // namespace
} // namespace Tavro
