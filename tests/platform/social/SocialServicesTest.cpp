/*
 * Runs the social services against the sandbox server, which keeps real account state, so a test
 * can call a service and then look at what the server stored. Services find each other through a
 * locator that SetUp fills, and each test initialises the service it needs from it or from one of
 * the instances. Requests act for "ada", and StateOf opens the server's record of either player
 * for preparing or checking. Several services keep their last fetched answer, so many checks
 * compare that cache, a new fetch and the number of requests sent. Some refusals arrive as a
 * failed future and others as a result in a normal reply, and the tests fix which is which.
 */
#include "tests/platform/social/SocialFixture.h"

#include "platform/social/core/AccountServices.h"
#include "platform/social/core/ClientSettingsService.h"
#include "platform/social/core/CrossGameSocialService.h"
#include "platform/social/core/FriendServices.h"
#include "platform/social/core/ProfileServices.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/core/SocialService.h"
#include "platform/social/onboarding/OnboardingServices.h"
#include "protocol/auth/Token.h"
#include "protocol/platform/AccountRpcClient.h"
#include "sandbox/device/accounts/Tokens.h"
#include "sandbox/server/features/socialmodule/CrossGameSocial.h"

namespace Veltrix::Platform::CrossGameSocial {
namespace {

using namespace Protos;
using Sandbox::CrossGameSocialState;
using Social::Protos::SocialAction;
using testing::ElementsAre;
using Consent = SocialSettings::Types::ConsentStatus;
using Tutorial = SocialSettings::Types::TutorialType;

/// A module entry point's locator over the plugin, signed in as "ada"; "bo" is another player.
class SocialServicesTest : public SocialFixture {
protected:
    void SetUp() override
    {
        SocialFixture::SetUp();
        // EnsureAccount returns the account id, which StateOf and the friend calls take. It is not
        // the same as the user name "ada" that profiles and invitations show.
        ada = GetServer().EnsureAccount(Sandbox::UserAuthSource::PROVIDER, "ada");
        bo = GetServer().EnsureAccount(Sandbox::UserAuthSource::PROVIDER, "bo");
        locator.AddInstance(crossGame);
        locator.AddInstance(social);
        // The settings service is given a plain pointer to crossGame. As a member declared
        // earlier, crossGame is destroyed after this fixture's own hold on clientSettings.
        clientSettings->Initialize(crossGame.get(), "");
        // The interface is named here because the member has the concrete type, and deduction
        // would register it as that. The two services above are already held through their
        // interfaces.
        locator.AddInstance<IClientSettingsService>(clientSettings);
    }

    // Returns the server's live record, not a copy: what a test writes here is what the next
    // request is answered from.
    CrossGameSocialState& StateOf(const std::string& accountId)
    {
        return GetServer().GetAccount(accountId)->Get<CrossGameSocialState>();
    }

    std::string ada;
    std::string bo;
    ServiceLocator locator;
    // These initialisers run before SetUp, so Rpc() has to be usable as soon as the base class is
    // constructed.
    std::shared_ptr<ICrossGameSocialService> crossGame = std::make_shared<CrossGameSocialService>(Rpc());
    std::shared_ptr<ISocialService> social = std::make_shared<SocialService>(Rpc());
    std::shared_ptr<ClientSettingsService> clientSettings = std::make_shared<ClientSettingsService>();
};

TEST_F(SocialServicesTest, ProfilesAreFetchedCachedAndRenamed)
{
    PlayerProfileService own;
    own.Initialize(locator);
    const PlayerProfileDetails profile = Await(own.GetPlayerProfile());
    EXPECT_EQ(profile.AppOfName(), Sandbox::CALLING_APP_KEY);
    EXPECT_EQ(profile.Name(), "ada") << "no codename yet, so the profile name";
    // The update changes the server only. The cached profile keeps the calling app until
    // GetPlayerProfile is called again, which then returns "tq".
    Await(own.UpdateAppKeyOfName("tq"));
    EXPECT_EQ(own.CachedPlayerProfile()->AppOfName(), Sandbox::CALLING_APP_KEY) << "until the next fetch";
    EXPECT_EQ(Await(own.GetPlayerProfile()).AppOfName(), "tq");
    EXPECT_EQ(FailureOf(own.UpdateAppKeyOfName("")), "Failed to update profile with result: ERROR_EMPTY_PROFILE_NAME");

    FriendProfileService stranger;
    stranger.Initialize(locator, "nobody");
    EXPECT_EQ(FailureOf(stranger.GetFriendProfile()), "Failed to get profile with result: ERROR_NOT_FRIEND");
    // A failed fetch leaves the cache without a value, not with a default profile.
    EXPECT_FALSE(stranger.CachedPlayerProfile());
}

TEST_F(SocialServicesTest, AFriendGetsANicknameAndGameInvitations)
{
    VeltrixFriendService friends;
    friends.Initialize(locator);
    Await(friends.SetFriendNickname(bo, "Bobby"));
    FriendProfileService profile;
    profile.Initialize(locator, bo);
    // The nickname is set through one service and read through another, so it must have gone by
    // way of the server.
    EXPECT_EQ(Await(profile.GetFriendProfile()).Nickname(), "Bobby");
    // The sandbox's word filter turns this name down, and the service makes a failed future out of
    // that result.
    EXPECT_EQ(FailureOf(friends.SetFriendNickname(bo, "a badword")),
              "Failed to set ID with result: ERROR_FILTERED_NICKNAME");

    Await(friends.SendGameInvite("tq", bo));
    EXPECT_EQ(FailureOf(friends.SendGameInvite(Sandbox::CALLING_APP_KEY, bo)),
              "The friend already plays the calling game");
    // No invitation for "zz" was ever sent. Dismissing it works anyway and fills a list of its
    // own, so "tq" stays among the sent ones.
    Await(friends.DismissSendInvites({"zz"}, bo));
    const FriendStatusDetails status = Await(friends.GetFriendStatus(bo));
    EXPECT_TRUE(status.IsOnline);
    EXPECT_EQ(status.LastAppPlayed, Sandbox::CALLING_APP_KEY);
    EXPECT_THAT(status.SentInvites, ElementsAre("tq"));
    EXPECT_THAT(status.DismissedSendInvites, ElementsAre("zz"));
    // The receiving side lists the sender by user name, not by account id.
    EXPECT_THAT(StateOf(bo).receivedInvites.at("tq").senders, ElementsAre("ada"));
    // One player was asked about, so a reply with any other number of details cannot be matched to
    // the request and counts as a failure.
    EXPECT_EQ(FailureOf(friends.GetFriendStatus("nobody")), "Mismatched number of details returned.");
}

TEST_F(SocialServicesTest, FriendDetailsRepliesAreReadByResult)
{
    VeltrixFriendService friends;
    friends.Initialize(locator);
    using Response = GetFriendDetailsResponse;
    AnswerProxy([](const ProxyRequest&) {
        return ProxyResponse{.Status = ProxyResponse::Types::Status::COMPLETED,
                             .Payload = Response{.Result = Response::Types::Result::ERROR_FEATURE_DISABLED}.ToBytes()};
    });
    // A disabled feature is no failure: the caller gets an empty status and cannot tell it from a
    // friend without any data.
    EXPECT_EQ(Await(friends.GetFriendStatus(bo)), FriendStatusDetails());
    AnswerProxy([](const ProxyRequest&) {
        // 7 is a status for which the service has no case. It must end as a failure and not pass
        // for a sent invitation.
        return ProxyResponse{.Status = ProxyResponse::Types::Status::COMPLETED,
                             .Payload = InviteGameResponse{.Status = InviteGameResponse::Types::Status(7)}.ToBytes()};
    });
    EXPECT_EQ(FailureOf(friends.SendGameInvite("tq", bo)), "Send invite response not recognized");
}

TEST_F(SocialServicesTest, IncomingInvitationsAreSeenThenRead)
{
    using WireStatus = GetIncomingGameInvitesResponse::Types::IncomingGameInvite::Types::Status;
    // The invitation is written straight into ada's record, with two senders for one game; the
    // service returns it as one entry with both names.
    StateOf(ada).receivedInvites["tq"] = {.senders = {"bo", "cy"}, .status = WireStatus::NEW};
    GameInviteService invites;
    invites.Initialize(locator);
    EXPECT_THAT(Await(invites.GetGameInvites()),
                ElementsAre(GameInvite{.AppKey = "tq", .FriendUsernames = {"bo", "cy"}, .Status = InviteStatus::NEW}));

    const auto sent = Envelopes().size();
    // NEW is a state that only the server gives out. The call fails before anything is sent, so
    // the exception is there without awaiting and the envelope count does not move.
    EXPECT_EQ(invites.UpdateGameInvite("tq", InviteStatus::NEW).FailedException().Message(),
              "Update game invite has invalid status.");
    EXPECT_EQ(Envelopes().size(), sent);
    Await(invites.UpdateGameInvite("tq", InviteStatus::SEEN));
    EXPECT_EQ(Await(invites.GetGameInvites()).at(0).Status, InviteStatus::SEEN);
    // SEEN kept the invitation in the list, whereas READ takes it out for good. That is why a
    // second READ below finds nothing to update and fails.
    Await(invites.UpdateGameInvite("tq", InviteStatus::READ));
    EXPECT_TRUE(Await(invites.GetGameInvites()).empty());
    // An empty list, not a missing value: the cache records that a fetch took place and returned
    // nothing.
    EXPECT_EQ(invites.CachedGameInvites(), std::vector<GameInvite>());
    EXPECT_EQ(FailureOf(invites.UpdateGameInvite("tq", InviteStatus::READ)), "Failed to update game invite.");
}

TEST_F(SocialServicesTest, ClientSettingsAnswerFromTheCacheUnlessRefreshed)
{
    using WireFeature = SocialClientFeatures::Types::CrossGameSocialClientSettingsProto::Types::FeatureType;
    GetServer().State<Sandbox::CrossGameSocialFlags>()->features.CrossGameSocialSettings.Mutable().DisabledFeatures = {
        WireFeature::NICKNAME};
    EXPECT_TRUE(Await(clientSettings->AreFeaturesEnabled({}, false)));
    // Every feature asked for must be enabled. ONLINE_STATUS is, NICKNAME is not, so the answer is
    // false; an empty list, as above, has nothing that could fail.
    EXPECT_FALSE(Await(clientSettings->AreFeaturesEnabled({FeatureType::ONLINE_STATUS, FeatureType::NICKNAME}, false)));
    const int asked = GetServer().Count(SocialAction::GET_CLIENT_FEATURE_FLAGS_V2);

    // Nothing is disabled on the server any more, yet the call without a refresh must still answer
    // false from the cache and send no request. Only the call with true sees the change and
    // replaces the cached settings.
    GetServer().State<Sandbox::CrossGameSocialFlags>()->features = {};
    EXPECT_FALSE(Await(clientSettings->AreFeaturesEnabled({FeatureType::NICKNAME}, false)));
    EXPECT_EQ(GetServer().Count(SocialAction::GET_CLIENT_FEATURE_FLAGS_V2), asked);
    EXPECT_TRUE(Await(clientSettings->AreFeaturesEnabled({FeatureType::NICKNAME}, true)));
    EXPECT_TRUE(clientSettings->CachedClientSettings()->DisabledFeatures.empty());
}

TEST_F(SocialServicesTest, AccountSettingsChangeOneChoiceAtATime)
{
    AccountSettingsService settings;
    settings.Initialize(social.get());
    // std::nullopt means that a choice is left alone, which differs from false, an explicit
    // opt-out. An empty name is left out in the same way.
    const auto reply = Await(settings.SetAccountSettings(std::nullopt, false, std::nullopt, std::nullopt, ""));
    EXPECT_EQ(reply.Result, SetAccountSettingsOutProto::Types::Result::SUCCESS);
    const auto request = GetServer().Received<SocialAction::SET_ACCOUNT_SETTINGS>().back().Settings.OrDefault();
    // Compares the whole message, so any second choice slipping into the request would be noticed.
    EXPECT_EQ(request, (AccountSettingsProto{.LastPlayedDateConsent = Consent::OPT_OUT}));
    // Setting does not fill the cache; only GetAccountSettings does.
    EXPECT_FALSE(settings.CachedAccountSettings());

    Await(settings.SetAccountSettings(true, std::nullopt, std::nullopt, std::nullopt, "Ada L"));
    const AccountSettingsProto stored = Await(settings.GetAccountSettings());
    // The opt-out from the first call survives the second one, which did not mention it: the
    // server keeps what a request leaves unset.
    EXPECT_EQ(stored.LastPlayedDateConsent, Consent::OPT_OUT);
    EXPECT_EQ(stored.OnlineStatusConsent, Consent::OPT_IN);
    EXPECT_EQ(stored.FullName, "Ada L");
    EXPECT_EQ(settings.CachedAccountSettings(), stored);
    // A rejected name comes back in a future that succeeds, so a caller has to look at Result as
    // well.
    EXPECT_EQ(
        Await(settings.SetAccountSettings(std::nullopt, std::nullopt, std::nullopt, std::nullopt, "badword")).Result,
        SetAccountSettingsOutProto::Types::Result::ERROR_INAPPROPRIATE_NAME);

    // The second argument is the answer for a consent that is still UNKNOWN; an explicit OPT_OUT
    // wins over it.
    EXPECT_TRUE(AccountSettingsProtoExt::HasOptedIn(Consent::UNKNOWN, true));
    EXPECT_FALSE(AccountSettingsProtoExt::HasOptedIn(Consent::OPT_OUT, true));
}

TEST_F(SocialServicesTest, OnboardingIsSavedOnlyWhenSomethingIsNew)
{
    OnboardingHelperService helper;
    helper.Initialize(locator);
    // A setting that has nothing to do with onboarding. Saving sends the whole record back, so a
    // save that did not start from the fetched one would reset it.
    StateOf(ada).playerSettings.OptOutOnlineStatus = true;
    // With nothing to complete, the helper returns without even fetching the settings.
    Await(helper.CompleteOnboardings({}));
    EXPECT_EQ(GetServer().Count(SocialAction::GET_PLAYER_SETTINGS), 0);

    // The duplicate within the list is stored once, and the repeated call finds PROFILE already
    // completed, so the two calls make a single save.
    Await(helper.CompleteOnboardings({OnboardingType::PROFILE, OnboardingType::PROFILE}));
    Await(helper.CompleteOnboardings({OnboardingType::PROFILE}));
    EXPECT_EQ(GetServer().Count(SocialAction::SAVE_PLAYER_SETTINGS), 1);
    EXPECT_THAT(StateOf(ada).playerSettings.CompletedTutorials, ElementsAre(Tutorial::PROFILE));
    EXPECT_TRUE(StateOf(ada).playerSettings.OptOutOnlineStatus) << "the rest of the record goes back as it was";

    GenericOnboardingInfo none;
    EXPECT_FALSE(Await(helper.ShowOnboardingFromInfo(none))) << "zero types count as completed";
    GenericOnboardingInfo friends;
    friends.OnboardingTypes = {OnboardingType::CROSS_GAME_FRIEND_LIST};
    EXPECT_TRUE(Await(helper.ShowOnboardingFromInfo(friends)));
    // The onboarding is still not completed, but it now depends on a feature that is disabled
    // next, and that alone hides it.
    friends.Features = {FeatureType::NICKNAME};
    using WireFeature = SocialClientFeatures::Types::CrossGameSocialClientSettingsProto::Types::FeatureType;
    GetServer().State<Sandbox::CrossGameSocialFlags>()->features.CrossGameSocialSettings.Mutable().DisabledFeatures = {
        WireFeature::NICKNAME};
    EXPECT_FALSE(Await(helper.ShowOnboardingFromInfo(friends)));

    InitialOnboardingHelperService initial;
    initial.Initialize(locator);
    // One item for each reason to be dropped: the first is completed, the second needs the
    // disabled NICKNAME and the third is not available to minors. Only the last, items[3],
    // remains.
    const std::vector<InitialOnboardingFeatureWidgetInfo> items{
        {.OnboardingType = OnboardingType::PROFILE},
        {.OnboardingType = OnboardingType::ONLINE_STATUS_TOGGLE, .FeatureType = FeatureType::NICKNAME},
        {.OnboardingType = OnboardingType::ADDRESS_BOOK_IMPORT, .AvailableToMinors = false},
        {.OnboardingType = OnboardingType::CROSS_GAME_FRIEND_LIST},
    };
    const OnboardingWidgetStatus status = Await(initial.WidgetsToShowFromInfo(items, true));
    // PROFILE was completed above, so this is no longer the player's first onboarding.
    EXPECT_FALSE(status.IsFirstOnboarding);
    EXPECT_THAT(status.WidgetsToShow, ElementsAre(items[3]));

    // When the settings cannot be fetched the helper passes the failure on; it does not decide for
    // or against showing.
    GetServer().Inject(SocialAction::GET_PLAYER_SETTINGS, Sandbox::Fault::Refuse(Quarnix::RpcStatus::ServerError));
    EXPECT_EQ(FailureOf(helper.ShowOnboardingFromInfo(friends)), "Request failed: ServerError. Action id: 5012");
    TakeErrors("[plugin");
}

TEST_F(SocialServicesTest, LoginsAreLinkedWithTheProvidersTokens)
{
    namespace Token = Auth::Token;
    AccountLinkService links(Rpc());
    // The token runs out an hour after the server's own time, not the machine's, so that it is
    // valid by the clock of the sandbox.
    const auto tokenOf = [&](const std::string& user) {
        return Token::GoogleToken{.IdToken = Sandbox::Tokens::Make(user, GetServer().Now().AddHours(1))};
    };
    const auto added = Await(links.AddLinkedLogin("google", tokenOf("ada.g")));
    EXPECT_TRUE(added.Success);
    // The login ada signed in with comes first and the new one after it, so index 1 is the Google
    // login here and in PlayerLoginDetails.
    ASSERT_EQ(added.LoginDetail.size(), 2u);
    EXPECT_EQ(added.LoginDetail[1].AuthProviderId, "google");
    EXPECT_EQ(PlayerLoginDetails(added.LoginDetail).ProviderLoginDetails().at(1).Email(), "ada.g@example.test");

    // Gives the Google login to bo directly on the server, so that ada's attempt with a valid
    // token meets a login in use.
    GetServer().GetAccount(bo)->Get<CrossGameSocialState>().links.push_back({"google", "bo.g", "bo.g@example.test"});
    EXPECT_EQ(Await(links.AddLinkedLogin("google", tokenOf("bo.g"))).Status,
              AddLoginActionOutProto::Types::Status::LOGIN_TAKEN);
    EXPECT_EQ(Await(links.AddLinkedLogin("google", Token::GoogleToken{.IdToken = "no token"})).Status,
              AddLoginActionOutProto::Types::Status::AUTH_FAILURE);

    EXPECT_TRUE(Await(links.RemoveLinkedLogin("google")).Success);
    // The login that the account was created with has to stay. The refusal is a status in a normal
    // reply, like the two failed additions above.
    EXPECT_EQ(Await(links.RemoveLinkedLogin(Sandbox::UserAuthSource::PROVIDER)).Status,
              RemoveLoginActionOutProto::Types::Status::LOGIN_NOT_REMOVABLE);
    EXPECT_EQ(Await(links.GetLinkedLogins()).LoginDetail.size(), 1u);
    EXPECT_EQ(ProviderInfoHelper::GetProviderId(ProviderType::APPLE), "apple");
    // NONE has no provider id: the helper returns an empty text and logs one error instead of
    // throwing.
    EXPECT_EQ(ProviderInfoHelper::GetProviderId(ProviderType::NONE), "");
    EXPECT_EQ(TakeErrors("Supply id for provider type: NONE"), 1);
}

} // namespace
} // namespace Veltrix::Platform::CrossGameSocial
