/*
 * Runs the social services against a proxy whose replies each test scripts, then checks how the
 * futures end and what was sent. AnswerProxy sets the reply for the requests that follow, a
 * service call sends one, and Await or FailureOf runs it to its end. Envelopes lists everything
 * sent so far in order, so an index counts from the first request of the test and a count taken
 * earlier serves as a mark. The assigned host and the ban belong to one service instance. For that
 * reason some tests reuse a service to look for leftovers, while others build a second one to show
 * it is untouched.
 */
#include "tests/platform/social/SocialFixture.h"

#include "platform/social/core/CrossGameSocialService.h"
#include "platform/social/core/NotificationService.h"
#include "platform/social/core/SocialService.h"
#include "protocol/platform/NotificationClient.h"
#include "protocol/platform/PlatformSocial.h"
#include "protocol/platform/SocialV2.h"

namespace Veltrix::Platform::CrossGameSocial {
namespace {

using namespace Protos;
using ProxyStatus = Com::Veltrixproject::Platform::ProxyResponseProto::Types::Status;
using Social::Protos::SocialAction;

class SocialRpcHandlerTest : public SocialFixture {};

TEST_F(SocialRpcHandlerTest, FollowsTheProxysReassignmentAfterTheReply)
{
    // One reply both succeeds and reassigns: the caller gets the profile result, and the service
    // is to use "social-7" from then on.
    AnswerProxy([](const ProxyRequest&) {
        return ProxyResponse{.Status = ProxyStatus::COMPLETED_AND_REASSIGNED,
                             .AssignedHost = "social-7",
                             .Payload =
                                 GetProfileResponse{.Result = GetProfileResponse::Types::Result::SUCCESS}.ToBytes()};
    });
    CrossGameSocialService service(Rpc());
    auto first = service.GetMyProfile();
    // Subscribed before Await lets the reply in, so the nested request leaves from inside the
    // success callback, before the new host applies. Dispose only drops the future; the request
    // still goes out and becomes envelope 1.
    first.OnSucceeded(Unowned([&](const GetProfileResponse&) { service.GetMyProfile().Dispose(); }));
    EXPECT_EQ(Await(first).Result, GetProfileResponse::Types::Result::SUCCESS);
    // The first request made after the reply has been handled completely, so it is the first one
    // that can carry the new host.
    Await(service.GetMyProfile());

    const auto envelopes = Envelopes();
    ASSERT_EQ(envelopes.size(), 3u);
    EXPECT_EQ(envelopes[0].Host, "");
    EXPECT_EQ(envelopes[0].Action, uint32_t(SocialAction::GET_PROFILE_V2));
    EXPECT_EQ(GetProfileRequest::Parse(envelopes[0].Payload).PlayerId, ""); // the player's own profile
    EXPECT_EQ(envelopes[1].Host, "") << "sent while the reassigning reply was being handled";
    EXPECT_EQ(envelopes[2].Host, "social-7");
}

TEST_F(SocialRpcHandlerTest, ABanStopsEveryLaterRequestOfThatServiceOnly)
{
    // Both services get the same refusal from the proxy, so any difference between them below
    // comes from the state each instance keeps.
    AnswerProxy([](const ProxyRequest&) { return ProxyResponse{.Status = ProxyStatus::ACCESS_DENIED}; });
    CrossGameSocialService banned(Rpc());
    CrossGameSocialService other(Rpc());
    EXPECT_EQ(FailureOf(banned.GetMyProfile()), "SendProxyRequest failed; player is banned from social: ACCESS_DENIED");
    EXPECT_TRUE(banned.HasReceivedAccessDeniedError());

    const auto sent = Envelopes().size();
    // A different operation from the refused one, which shows that the ban covers the whole
    // service. It is not awaited: the future has to be failed already when the call returns, and
    // the envelope count must stay at sent.
    const auto again = banned.HasContactsWithNewAccounts();
    EXPECT_TRUE(again.IsCompleted()) << "fails at once";
    EXPECT_EQ(again.FailedException().Message(), "Player is banned from social");
    EXPECT_EQ(Envelopes().size(), sent);

    EXPECT_FALSE(other.HasReceivedAccessDeniedError());
    other.GetMyProfile().Dispose();
    // The future was dropped, so there is nothing to await; the half second lets the request reach
    // the server.
    RunSeconds(0.5);
    EXPECT_EQ(Envelopes().size(), sent + 1);
}

TEST_F(SocialRpcHandlerTest, EveryOtherProxyStatusFailsWithItsName)
{
    // Statuses are given as plain numbers so that 42, which has no name, can be among them; its
    // message falls back to the number. COMPLETED, COMPLETED_AND_REASSIGNED and ACCESS_DENIED are
    // left to the tests of their own.
    const std::pair<int, std::string> ROWS[] = {
        {0, "SendProxyRequest failed: UNSET"},
        {3, "SendProxyRequest failed: ACTION_NOT_FOUND"},
        {4, "SendProxyRequest failed: ASSIGNMENT_ERROR"},
        {5, "SendProxyRequest failed: PROXY_UNAUTHORIZED_ERROR"},
        {6, "SendProxyRequest failed: INTERNAL_ERROR"},
        {7, "SendProxyRequest failed: BAD_REQUEST"},
        {9, "SendProxyRequest failed: TIMEOUT_ERROR"},
        {10, "SendProxyRequest failed: RATE_LIMITED"},
        {42, "SendProxyRequest failed: 42"},
    };
    // One service takes all the failures in turn, so a ban or a host kept from any row would still
    // be visible after the loop.
    CrossGameSocialService service(Rpc());
    for (const auto& [status, message] : ROWS) {
        // Every failure also offers a host, which must be ignored. The status is captured by value
        // because the handler of the last row stays in place and answers the request after the
        // loop too.
        AnswerProxy([status](const ProxyRequest&) {
            return ProxyResponse{.Status = ProxyStatus(status), .AssignedHost = "elsewhere"};
        });
        EXPECT_EQ(FailureOf(service.GetFeatureFlags("US")), message);
    }
    EXPECT_FALSE(service.HasReceivedAccessDeniedError());
    service.GetMyProfile().Dispose();
    RunSeconds(0.5);
    EXPECT_EQ(Envelopes().back().Host, "") << "a failure reassigns nothing";
}

TEST_F(SocialRpcHandlerTest, AnEmptyPayloadIsAReplyOfDefaultsAndAGarbledOneFails)
{
    CrossGameSocialService service(Rpc());
    // Protobuf leaves out fields at their default, so no bytes at all is a valid encoding of a
    // default message and must not count as a missing reply.
    AnswerProxy([](const ProxyRequest&) { return ProxyResponse{.Status = ProxyStatus::COMPLETED}; });
    EXPECT_EQ(Await(service.GetFeatureFlags("")), GetClientFeatureFlagsResponse());

    // In a protobuf varint the top bit of a byte promises another one. 0xff has it set and nothing
    // follows, so the first field tag is cut short and parsing fails although the status is
    // COMPLETED.
    AnswerProxy([](const ProxyRequest&) { return ProxyResponse{.Status = ProxyStatus::COMPLETED, .Payload = {0xff}}; });
    EXPECT_THAT(FailureOf(service.GetFeatureFlags("")), testing::StartsWith("SendProxyRequest failed: the reply"));
}

TEST_F(SocialRpcHandlerTest, TransportFailuresNameTheProxyAction)
{
    CrossGameSocialService service(Rpc());
    // The refusal happens below the proxy, so no ProxyResponse exists and the message carries the
    // transport's status. 5012 is the id of the proxy action that carries the request, not of
    // GET_PROFILE_V2: a refused GET_PLAYER_SETTINGS ends with the same number.
    GetServer().Inject(SocialAction::GET_PROFILE_V2, Sandbox::Fault::Refuse(Quarnix::RpcStatus::ServerError));
    EXPECT_EQ(FailureOf(service.GetMyProfile()), "Request failed: ServerError. Action id: 5012");
    TakeErrors("[plugin");

    // A missing manager does not throw: the service can be built, its call returns a failed
    // future, and one error is logged for the two steps together.
    CrossGameSocialService unconnected(nullptr);
    EXPECT_EQ(FailureOf(unconnected.GetMyProfile()), "RpcManager instance is null!");
    EXPECT_EQ(TakeErrors("RpcManager instance cannot be null"), 1);
}

TEST_F(SocialRpcHandlerTest, RequestsCarryWhatTheOperationsSet)
{
    AnswerProxy([](const ProxyRequest&) { return ProxyResponse{.Status = ProxyStatus::COMPLETED}; });
    CrossGameSocialService service(Rpc());
    // A stamp of 0 leaves the message without any field, hence an empty payload, while 1234 is
    // written and can be read back.
    Await(service.NotifyContactListFriends(0));
    Await(service.NotifyContactListFriends(1234));
    Await(service.InviteContact(SocialV2Enum::Types::ContactMethod::SMS, "c1", "+1555", "Ada", "Bo", "market://x", "",
                                ""));
    // An empty id list is sent all the same and does not end the call early; the feature is filled
    // in by the service.
    Await(service.GetCrossGameFriendDetails({}));
    const auto envelopes = Envelopes();
    ASSERT_EQ(envelopes.size(), 4u);
    EXPECT_TRUE(envelopes[0].Payload.empty()) << "no time stamp field";
    EXPECT_EQ(NotifyContactListFriendsRequest::Parse(envelopes[1].Payload).NotifyTimestampMs, 1234);
    const auto invite = ReferContactListFriendRequest::Parse(envelopes[2].Payload);
    EXPECT_EQ(envelopes[2].Action, uint32_t(SocialAction::REFER_CONTACT_LIST_FRIEND_V2));
    EXPECT_TRUE(invite.Referral) << "present, with two empty texts";
    EXPECT_EQ(invite.ContactInfo, "+1555");
    EXPECT_EQ(invite.ReceiverName, "Bo");
    const auto details = GetFriendDetailsRequest::Parse(envelopes[3].Payload);
    EXPECT_TRUE(details.FriendId.empty());
    EXPECT_EQ(
        details.Feature,
        SocialClientFeatures::Types::CrossGameSocialClientSettingsProto::Types::FeatureType::CROSS_GAME_FRIEND_LIST);
}

TEST_F(SocialRpcHandlerTest, FirstGenerationServicesSendTheirOwnActionsAndBans)
{
    // Splits the actions by number: those below REGISTER_PUSH_NOTIFICATION are refused and the
    // rest complete. This holds only while the social actions used here are numbered below the
    // notification ones.
    AnswerProxy([](const ProxyRequest& request) {
        const bool isSocial = request.Action < uint32_t(SocialAction::REGISTER_PUSH_NOTIFICATION);
        return ProxyResponse{.Status = isSocial ? ProxyStatus::ACCESS_DENIED : ProxyStatus::COMPLETED};
    });
    SocialService social(Rpc());
    NotificationService notifications(Rpc());
    EXPECT_THAT(FailureOf(social.RemoveFriend("friend-1")), testing::HasSubstr("banned"));
    EXPECT_TRUE(social.HasReceivedAccessDeniedError());
    Await(notifications.RegisterPushNotificationGcmToken({.RegistrationId = "gcm-1"}));
    // Two ids with a single time stamp, to show that both lists are sent exactly as given, without
    // padding or an error.
    Await(notifications.UpdateNotification({"a", "b"}, {5}, NotificationState::VIEWED));
    Await(notifications.OptOutPushNotificationCategories({"news"}));
    EXPECT_FALSE(notifications.HasReceivedAccessDeniedError());

    const auto envelopes = Envelopes();
    ASSERT_EQ(envelopes.size(), 4u);
    EXPECT_EQ(envelopes[0].Action, uint32_t(SocialAction::REMOVE_FRIEND));
    EXPECT_EQ(RemoveFriendProto::Parse(envelopes[0].Payload).PlayerId, "friend-1");
    const auto registry = PushNotificationRegistryProto::Parse(envelopes[1].Payload);
    // Only the token that was passed creates its sub-message; the other one is absent, not present
    // and empty.
    EXPECT_TRUE(registry.GcmToken);
    EXPECT_FALSE(registry.ApnToken);
    const auto update = UpdateNotificationProto::Parse(envelopes[2].Payload);
    EXPECT_THAT(update.NotificationIds, testing::ElementsAre("a", "b"));
    EXPECT_THAT(update.CreateTimestampMs, testing::ElementsAre(5)) << "the counts are not checked";
    EXPECT_EQ(envelopes[3].Action, uint32_t(SocialAction::OPT_OUT_PUSH_NOTIFICATION_CATEGORY));
}

} // namespace
} // namespace Veltrix::Platform::CrossGameSocial
