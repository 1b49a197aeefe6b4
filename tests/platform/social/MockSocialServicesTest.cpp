/*
 * Tests the mock social services, which answer from their own state after a short delay instead of
 * calling a server. The fixture puts the mock and its scheduler on one scene object, and most
 * tests change the mock's fields or call it, then run the engine until the reply arrives. State
 * set by one call is read back through another, so the order of calls within a test matters.
 */
#include "tests/support/EngineTest.h"
#include "tests/support/PlatformLog.h"

#include "engine/scene/SceneObject.h"
#include "platform/social/core/MockSocialServices.h"
#include "platform/social/core/ProfileServices.h"
#include "platform/social/core/Scheduler.h"
#include "platform/social/core/ServiceLocator.h"

namespace Veltrix::Platform::CrossGameSocial {
namespace {

using namespace Internal;
using namespace Protos;

/// The editor's substitutes, with a reply delay of a tenth of a second.
class MockSocialServicesTest : public EngineTest {
protected:
    MockSocialServicesTest()
    {
        CapturePlatformLog(); // Each engine starts with no stream of the platform's log.
        // Set before a test makes its first call, since the delayed replies depend on both the
        // scheduler and the delay.
        mock->m_scheduler = object->AddComponent<Scheduler>();
        mock->m_serverResponseSeconds = 0.1f;
    }

    // Replies arrive only while the engine runs, so this drives it until the future completes. Use
    // it for calls that should succeed, as it reads the value without looking at a failure.
    template <class T>
    T Await(const Promises::Future<T>& future)
    {
        EXPECT_TRUE(RunUntil([&] { return future.IsCompleted(); }, 5));
        return future.SucceededValue();
    }

    Ref<SceneObject> object = SceneObject::Create("Mocks");
    Ref<MockCrossGameSocialService> mock = object->AddComponent<MockCrossGameSocialService>();
};

// The profile call has failed by the time it returns, so no frames are run before its message is
// read. The friend's profile ignores the error switch: it is still pending at first and succeeds
// after the delay.
TEST_F(MockSocialServicesTest, ADownServerFailsAtOnceExceptForFriendProfiles)
{
    mock->m_serverErrors = true;
    EXPECT_EQ(mock->GetMyProfile().FailedException().Message(), "Faking social is down");
    const auto friendProfile = mock->GetFriendProfile("friend");
    EXPECT_FALSE(friendProfile.IsCompleted());
    EXPECT_EQ(Await(friendProfile).Result, GetProfileResponse::Types::Result::SUCCESS);
}

TEST_F(MockSocialServicesTest, AHiddenCodenameShowsTheProfileName)
{
    mock->m_friendCodeNameConsentStatus = SocialSettings::Types::ConsentStatus::OPT_OUT;
    ServiceLocator locator;
    // The profile service finds the mock through the locator under its interface, just as it would
    // find the real service.
    locator.AddInstance<ICrossGameSocialService>(mock);
    FriendProfileService profiles;
    profiles.Initialize(locator, "friend");
    const PlayerProfileDetails profile = Await(profiles.GetFriendProfile());
    EXPECT_TRUE(profile.IsShowCodeNamesDisabled());
    EXPECT_EQ(profile.Name(), "Wanderer");
}

TEST_F(MockSocialServicesTest, InvitationsAndContactsFollowTheState)
{
    // Marking the invite as read takes it out of the incoming list, which is empty afterwards.
    Await(mock->UpdateIncomingGameInvite(MockCrossGameSocialService::SIBLING_APP_KEY,
                                         UpdateIncomingGameInviteRequest::Types::NewStatus::READ));
    EXPECT_TRUE(Await(mock->GetIncomingGameInvites()).Invites.empty());

    Await(mock->SendGameInvite("zz", "friend"));
    EXPECT_EQ(
        Await(mock->GetCrossGameFriendDetails({"friend"})).FriendDetails.at(0).OutgoingGameInviteStatus.at(0).AppKey,
        "zz");

    // All five contacts are blank, so the differing numbers of players can only come from their
    // position in the list.
    const auto synced = Await(mock->SyncContactList(std::vector<SyncContactListRequest::Types::ContactProto>(5)));
    std::vector<size_t> sizes;
    for (const auto& contact : synced.ContactPlayer)
        sizes.push_back(contact.Player.size());
    EXPECT_THAT(sizes, testing::ElementsAre(2u, 1u, 0u, 1u, 2u));
    EXPECT_TRUE(synced.ContactPlayer[0].Player[1].IsNewlySignedUpPlayer);
}

TEST_F(MockSocialServicesTest, StoredAccountSettingsChangeOnlyWhereTheRequestSays)
{
    const Ref<MockSocialService> social = object->AddComponent<MockSocialService>();
    social->m_scheduler = mock->m_scheduler;
    // An empty request is accepted and leaves the online status at opt-in.
    Await(social->SetAccountSettings({}));
    EXPECT_EQ(Await(social->GetAccountSettings()).Settings->OnlineStatusConsent,
              SocialSettings::Types::ConsentStatus::OPT_IN);
    // Only the codename consent and the name are given, so the online status must keep its opt-in
    // from before.
    Await(social->SetAccountSettings(
        {.CodenameConsent = SocialSettings::Types::ConsentStatus::OPT_OUT, .FullName = "Ada"}));
    const auto stored = *Await(social->GetAccountSettings()).Settings;
    EXPECT_EQ(stored.CodenameConsent, SocialSettings::Types::ConsentStatus::OPT_OUT);
    EXPECT_EQ(stored.OnlineStatusConsent, SocialSettings::Types::ConsentStatus::OPT_IN);
    EXPECT_EQ(stored.FullName, "Ada");
    // The unsupported calls throw directly and do not return a failed future, so there is nothing
    // to wait for.
    EXPECT_THROW(social->SearchPlayer("123"), NotSupportedError);
    EXPECT_THROW(MockTokenProviderService().RegisterTokenProviders({}), NotSupportedError);
}

} // namespace
} // namespace Veltrix::Platform::CrossGameSocial
