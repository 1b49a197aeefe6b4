#pragma once

#include "engine/scene/Component.h"
#include "platform/accounts/tokens/ITokenProviderService.h"
#include "platform/social/core/AccountServices.h"
#include "platform/social/core/ICrossGameSocialService.h"
#include "platform/social/core/ISocialService.h"
#include "protocol/platform/AccountRpcClient.h"
#include "protocol/platform/SocialV2.h"

namespace Veltrix::Platform::CrossGameSocial::Internal {

// A declaration is enough because the header names this type only inside Ref. Code that calls the
// scheduler needs the full definition.
class Scheduler;

/// Stands for the cross-game social service in the editor: canned replies after a delay, steered by its switches.
class MockCrossGameSocialService final : public Component, public ICrossGameSocialService {
public:
    // A pointer to a literal, so compare it with a std::string, which compares the text. Comparing
    // it with another const char* would compare addresses.
    static constexpr const char* FRIEND_ID = "friend";
    // Also the app key of the invite that m_gameInvites starts with, so changing it here changes
    // that invite too.
    static constexpr const char* SIBLING_APP_KEY = "tq";

    static void Describe(TypeBuilder<MockCrossGameSocialService>& type);

    // Constant, so callers cannot reach their access-denied path through this mock, whatever
    // m_serverErrors is set to.
    bool HasReceivedAccessDeniedError() const override { return false; }
    Future<Protos::ListFriendsResponse> GetCrossGameFriendsList() override;
    // The IDs come by value, so a builder that runs after the delay can take the vector over by
    // moving it.
    Future<Protos::GetFriendDetailsResponse> GetCrossGameFriendDetails(std::vector<std::string> friendIds) override;
    Future<Protos::UpdateProfileResponse>
    UpdateProfile(Protos::UpdateProfileRequest::Types::ProfileProto profile) override;
    // The ID comes by reference, and the caller's string may be gone when a delayed builder runs.
    // A builder must therefore capture a copy of it, and the same goes for the other reference
    // parameters in this class.
    Future<Protos::GetProfileResponse> GetFriendProfile(const std::string& playerId) override;
    Future<Protos::GetProfileResponse> GetMyProfile() override;
    Future<Protos::GetClientFeatureFlagsResponse> GetFeatureFlags(const std::string& countryCode) override;
    Future<Protos::UpdateFriendshipResponse> SetFriendNickname(const std::string& friendId,
                                                               const std::string& nickname) override;
    Future<Protos::GetIncomingGameInvitesResponse> GetIncomingGameInvites() override;
    Future<Protos::UpdateIncomingGameInviteResponse>
    UpdateIncomingGameInvite(const std::string& appKey,
                             Protos::UpdateIncomingGameInviteRequest::Types::NewStatus status) override;
    Future<Protos::InviteGameResponse> SendGameInvite(const std::string& appKey, const std::string& friendId) override;
    Future<Protos::DismissOutgoingGameInvitesResponse> DismissSendInvites(std::vector<std::string> inviteAppKeys,
                                                                          const std::string& friendId) override;
    Future<Protos::SyncContactListResponse>
    SyncContactList(std::vector<Protos::SyncContactListRequest::Types::ContactProto> contactInfos) override;
    Future<Protos::DismissContactListUpdateResponse> DismissNewPlayerContacts() override;
    Future<Protos::ReferContactListFriendResponse>
    InviteContact(ContactMethod contactMethod, const std::string& contactId, const std::string& contactInfo,
                  const std::string& senderName, const std::string& receiverName, const std::string& appStoreLink,
                  const std::string& referralLink, const std::string& referralCode) override;
    Future<Protos::SendContactListFriendInviteResponse>
    SendContactFriendInvite(std::vector<std::string> emails, std::vector<std::string> phoneNumbers) override;
    // The time is 64-bit because Unix time in milliseconds is far beyond the 32-bit range.
    Future<Protos::NotifyContactListFriendsResponse> NotifyContactListFriends(int64_t notifyTimestampMs) override;
    Future<bool> HasContactsWithNewAccounts() override;

    // Switches, set in the editor.
    Ref<Scheduler> m_scheduler;
    // In seconds, while the contact sync interval below is in milliseconds. The default of 0 sets
    // no delay.
    float m_serverResponseSeconds = 0;
    // Separate from the result fields below: a failed future and a reply that carries a bad result
    // take different paths in callers, and both need to be reachable from the editor.
    bool m_serverErrors = false;
    // CommonProfileService completes an update only on SUCCESS. It turns any other result into a
    // SocialException that contains the result.
    Protos::UpdateProfileResponse::Types::Result m_updateProfileResult =
        Protos::UpdateProfileResponse::Types::Result::SUCCESS;
    Protos::UpdateFriendshipResponse::Types::Result m_updateFriendshipResult =
        Protos::UpdateFriendshipResponse::Types::Result::SUCCESS;
    // A profile reply with a result other than SUCCESS leaves the caller's cached profile as it
    // was and fails the fetch, so this value can exercise that path without a failed request.
    Protos::GetProfileResponse::Types::Result m_getProfileResult = Protos::GetProfileResponse::Types::Result::SUCCESS;
    Protos::GetFriendDetailsResponse::Types::Result m_getFriendDetailsReponse =
        Protos::GetFriendDetailsResponse::Types::Result::SUCCESS;
    Protos::SocialV2Enum::Types::OnlineStatus m_onlineStatus = Protos::SocialV2Enum::Types::OnlineStatus::STATUS_ONLINE;
    // The empty braces give the enum its zero value. Without them it would be indeterminate until
    // something set it. The consent fields below rely on the same rule.
    Protos::SocialClientFeatures::Types::CrossGameSocialClientSettingsProto::Types::AppLinkType m_appLinkType{};
    // A switch for the feature flags alone, next to m_serverErrors, which is not tied to one call.
    bool m_getClientFeatureFlagsErrors = false;
    Protos::SocialSettings::Types::ConsentStatus m_friendLastPlayedConsentStatus{};
    Protos::SocialSettings::Types::ConsentStatus m_friendCodeNameConsentStatus{};
    bool m_codeNameSettingEnabled = false;
    Protos::GetIncomingGameInvitesResponse::Types::Result m_incomingGameInviteResponse =
        Protos::GetIncomingGameInvitesResponse::Types::Result::SUCCESS;
    Protos::UpdateIncomingGameInviteResponse::Types::Result m_updateGameInviteResponse =
        Protos::UpdateIncomingGameInviteResponse::Types::Result::SUCCESS;
    // Starts empty, so no feature is listed as disabled until one is added in the editor.
    std::vector<Protos::SocialClientFeatures::Types::CrossGameSocialClientSettingsProto::Types::FeatureType>
        m_disabledFeatures;
    Protos::InviteGameResponse::Types::Status m_inviteGameResponse = Protos::InviteGameResponse::Types::Status::SUCCESS;
    Protos::DismissOutgoingGameInvitesResponse::Types::Result m_dismissSendInviteResponse =
        Protos::DismissOutgoingGameInvitesResponse::Types::Result::SUCCESS;
    // Holds app keys, not friend IDs. It is a list of its own beside m_unreleasedAppKeys, so an
    // app can be in one, both or neither.
    std::vector<std::string> m_disableSendInviteAppKeys;
    std::vector<std::string> m_unreleasedAppKeys;
    Protos::SyncContactListResponse::Types::Result m_syncContactListResponse =
        Protos::SyncContactListResponse::Types::Result::SUCCESS;
    Protos::SyncContactListResponse::Types::ContactPlayerProto::Types::ContactStatus m_contactInviteStatus{};
    // At this size a list of 45 contacts divides into pages of 20, 20 and 5.
    int32_t m_syncPageSize = 20;
    // Twenty days: 20 * 86,400,000 ms. That would still fit in 32 bits, but 25 days, or
    // 2,160,000,000 ms, would not, so keep the 64-bit type when raising it.
    int64_t m_syncIntervalMs = 1'728'000'000;
    Protos::DismissContactListUpdateResponse::Types::Result m_dismissContactListUpdateResult =
        Protos::DismissContactListUpdateResponse::Types::Result::SUCCESS;
    Protos::ReferContactListFriendResponse::Types::Result m_referContactResult =
        Protos::ReferContactListFriendResponse::Types::Result::SUCCESS;
    Protos::SendContactListFriendInviteResponse::Types::Result m_sendContactInviteResult =
        Protos::SendContactListFriendInviteResponse::Types::Result::SUCCESS;
    Protos::NotifyContactListFriendsResponse::Types::Result m_notifyContactResult =
        Protos::NotifyContactListFriendsResponse::Types::Result::SUCCESS;
    // The configured starting point. m_dismissedNewContacts records the dismissal separately, so
    // this setting need not be overwritten during a session.
    bool m_hasNewContacts = true;

    // State.
    std::string m_nickname;
    // Starts with one new invite from four friends, so there is something to show before any call
    // is made. The designated initializers must stay in the order in which the message declares
    // its fields, or this does not compile.
    std::vector<Protos::GetIncomingGameInvitesResponse::Types::IncomingGameInvite> m_gameInvites{
        {.AppKey = SIBLING_APP_KEY,
         .FriendProfileNames = {"Pix", "Orla", "Quen", "Tamsin"},
         .Status = Protos::GetIncomingGameInvitesResponse::Types::IncomingGameInvite::Types::Status::NEW}};
    std::vector<Protos::GetFriendDetailsResponse::Types::FriendDetailsEntryProto::Types::OutgoingGameInviteStatus>
        m_sentInvites;
    // Strings only, whereas m_sentInvites holds whole status entries.
    std::vector<std::string> m_dismissedInvites;
    // Starts false with each new instance, so a dismissal does not outlive the component unless
    // something stores the field.
    bool m_dismissedNewContacts = false;

private:
    /// Fails at once while the server is down, else answers after the delay with what the builder makes then.
    template <class Reply>
    Future<Reply> Reply_(std::function<Reply()> builder, bool mayFail = true);
};

/// Stands for the first-generation social service in the editor. Friend codes, search and the friend lists are not
/// supported and throw.
class MockSocialService final : public Component, public ISocialService {
public:
    static void Describe(TypeBuilder<MockSocialService>& type);

    // Constant here as well, so neither social mock can report a denied access.
    bool HasReceivedAccessDeniedError() const override { return false; }
    Future<Protos::GetFriendCodeOutProto> CreateInviteCode(bool forceGenerateCode) override;
    Future<Protos::SearchPlayerOutProto> SearchPlayer(const std::string& friendCode) override;
    Future<Protos::SendFriendInviteOutProto> SendFriendInvite(const std::string& playerId,
                                                              const std::string& friendCode) override;
    Future<Protos::InviteFacebookFriendOutProto>
    SendFacebookFriendInvite(const std::string& facebookAccessToken, const std::string& friendFacebookUserId) override;
    Future<Protos::CancelFriendInviteOutProto> CancelFriendInvite(const std::string& playerId) override;
    Future<Protos::AcceptFriendInviteOutProto> AcceptFriendInvite(const std::string& playerId) override;
    Future<Protos::DeclineFriendInviteOutProto> DeclineFriendInvite(const std::string& playerId) override;
    Future<Protos::IsMyFriendOutProto> IsMyFriend(const std::string& playerId) override;
    Future<Protos::RemoveFriendOutProto> RemoveFriend(const std::string& friendId) override;
    Future<Protos::UpdateFacebookStatusOutProto> UpdateFacebookStatus(const std::string& facebookAccessToken,
                                                                      bool forceUpdate) override;
    Future<Protos::GetOutgoingFriendInvitesOutProto> ListOutgoingFriendInvites() override;
    Future<Protos::GetIncomingFriendInvitesOutProto> ListIncomingFriendInvites() override;
    Future<Protos::GetFriendsListOutProto> GetCurrentGameFriendsList() override;
    Future<Protos::GetFacebookFriendListOutProto>
    GetFacebookFriendList(const std::string& facebookAccessToken, int32_t limit, const std::string& cursor) override;
    // By value for the same reason as in the cross-game mock: the vector can be moved into a
    // builder that outlives the call.
    Future<Protos::GetFriendDetailsOutProto> GetCurrentGameFriendDetails(std::vector<std::string> friendIds) override;
    Future<Protos::GetAccountSettingsOutProto> GetAccountSettings() override;
    // The settings come by value, so the mock gets an object of its own that later changes by the
    // caller do not reach.
    Future<Protos::SetAccountSettingsOutProto>
    SetAccountSettings(Protos::AccountSettingsProto accountSettings) override;
    Future<Protos::GetPlayerSettingsOutProto> GetPlayerSettings() override;
    Future<Protos::SavePlayerSettingsOutProto> SetPlayerSettings(Protos::PlayerSettingsProto playerSettings) override;

    Ref<Scheduler> m_scheduler;
    // This delay and the error switch below belong to this component alone. To slow down or fail
    // both social services, set the fields on both mocks.
    float m_serverResponseSeconds = 0;
    bool m_serverErrors = false;
    Protos::RemoveFriendOutProto::Types::Result m_removeFriendResult =
        Protos::RemoveFriendOutProto::Types::Result::SUCCESS;
    // Reading and writing have separate results, for account settings and for player settings, so
    // a save can fail while a load still succeeds.
    Protos::GetAccountSettingsOutProto::Types::Result m_getAccountSettingResponse =
        Protos::GetAccountSettingsOutProto::Types::Result::SUCCESS;
    Protos::SetAccountSettingsOutProto::Types::Result m_setAccountSettingResponse =
        Protos::SetAccountSettingsOutProto::Types::Result::SUCCESS;
    Protos::GetPlayerSettingsOutProto::Types::Result m_getPlayerSettingsResponse =
        Protos::GetPlayerSettingsOutProto::Types::Result::SUCCESS;
    Protos::SavePlayerSettingsOutProto::Types::Result m_setPlayerSettingResponse =
        Protos::SavePlayerSettingsOutProto::Types::Result::SUCCESS;
    // The one consent that starts at a named value. The three below start at the zero value of the
    // enum.
    Protos::SocialSettings::Types::ConsentStatus m_onlineStatusConsentStatus =
        Protos::SocialSettings::Types::ConsentStatus::OPT_IN;
    Protos::SocialSettings::Types::ConsentStatus m_lastPlayedConsentStatus{};
    Protos::SocialSettings::Types::ConsentStatus m_codeNameConsentStatus{};
    Protos::SocialSettings::Types::ConsentStatus m_abiVisibleConsentStatus{};
    std::string m_fullName;
    // Starts empty, which stands for a player with no completed tutorial.
    std::vector<Protos::SocialSettings::Types::TutorialType> m_tutorialsCompleted;

private:
    // Has no mayFail parameter, unlike its namesake in the cross-game mock, so a call cannot opt
    // out of failure through this signature. As a template without a body here, it can be used
    // only where its definition is visible or has been instantiated.
    template <class Reply>
    Future<Reply> Reply_(std::function<Reply()> builder);
};

/// Stands for the account-link service in the editor: the registered providers are the linked logins.
class MockAccountLinkService final : public Component, public IAccountLinkService {
public:
    // The .test domain is reserved for testing, so this cannot belong to a real mailbox.
    static constexpr const char* PLACEHOLDER_EMAIL = "player@example.test";

    static void Describe(TypeBuilder<MockAccountLinkService>& type);
    // Assigns the whole list, so providers entered in the editor before this runs are replaced.
    // The session begins with one linked login, and until this call the list holds whatever was
    // set before.
    void OnAwake() override { m_registeredProviders = {"google"}; }

    Promises::Future<Protos::AddLoginActionOutProto> AddLinkedLogin(const std::string& authProviderId,
                                                                    Protocol::MessageView token) override;
    Promises::Future<Protos::RemoveLoginActionOutProto> RemoveLinkedLogin(const std::string& authProviderId) override;
    Promises::Future<Protos::ListLoginActionOutProto> GetLinkedLogins() override;

    Ref<Scheduler> m_scheduler;
    // The same role as m_serverResponseSeconds in the social mocks, but under another name, so
    // editor data cannot be copied across by field name.
    float m_serverDelaySeconds = 0;
    // Starts at the zero value of the enum, not at a named success as most results above do. The
    // separate m_addLoginSuccess flag starts true.
    Protos::AddLoginActionOutProto::Types::Status m_addLoginStatus{};
    Protos::RemoveLoginActionOutProto::Types::Status m_removeLoginStatus{};
    // One flag for each of the three calls, so that linking can fail while listing and unlinking
    // still work.
    bool m_addLoginSuccess = true;
    bool m_removeLoginSuccess = true;
    bool m_getLoginsSuccess = true;
    // Filled by OnAwake, so a call made before then does not yet see the default login.
    std::vector<std::string> m_registeredProviders;

private:
    // Returns a new vector, so a reply keeps its own list when providers are linked or unlinked
    // later. Being const, it cannot change the providers itself.
    std::vector<Protos::LoginDetail> Logins() const;
};

/// Stands for the provider tokens in the editor: every token request succeeds at once, with no token to clean up.
/// It has its fixed providers and takes no others.
class MockTokenProviderService final : public Auth::ITokenProviderService {
public:
    /// Throws NotSupportedError.
    void RegisterTokenProviders(const std::vector<std::shared_ptr<Auth::ITokenProvider>>&) override;
    Auth::IPromise<Auth::TokenProviderResult> RequestToken(const std::string& authProviderId,
                                                           const Auth::ITokenRequestOptions& options) override;
    // Independent of the linked logins in MockAccountLinkService. That list starts with one of
    // these three providers, which leaves the other two to try linking with.
    std::vector<std::string> RegisteredTokenProviders() const override { return {"facebook", "google", "apple"}; }
};

} // namespace Veltrix::Platform::CrossGameSocial::Internal
