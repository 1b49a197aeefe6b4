/*
 * Plays the server for the social and account-link services in the editor. A call usually hands a
 * reply builder to the scheduler, and the builder reads the configured results and the state left
 * by earlier calls when the delay is over, so sent invites, nicknames, consents and logins show up
 * in later replies. The two social services can also fake an outage, which fails a call at once.
 * Operations without a substitute throw from the call itself, and a token request completes before
 * it returns.
 */
#include "platform/social/core/MockSocialServices.h"

#include "engine/reflect/TypeBuilder.h"
#include "foundation/logging/Log.h"
#include "foundation/promises/PromiseUtil.h"
#include "platform/social/core/Scheduler.h"
#include "platform/social/core/SocialException.h"
#include "platform/social/core/SocialUtil.h"
#include "protocol/platform/AccountRpcClient.h"
#include "protocol/platform/PlatformSocial.h"

namespace Veltrix::Platform::CrossGameSocial::Internal {

using namespace Promises;
using namespace Protos;
namespace Log = Debugging::Log;
using Consent = SocialSettings::Types::ConsentStatus;

namespace {

// The friend's details and the friend's profile both use this handle, so the two screens agree on
// who the friend is.
constexpr const char* FRIEND_HANDLE = "Wanderer";
constexpr const char* OWN_HANDLE = "Pathfinder";
// Differs from the handle above so that the player's own profile has another codename in each of
// its two games.
constexpr const char* OWN_CODENAME = "Sprocket";

// Shared by the three services that delay their replies. The builders capture a raw this, so they
// must not run once their component is gone; the owner is handed to the scheduler together with
// the callback.
template <class Reply>
Future<Reply> Delayed(Component& owner, const Ref<Scheduler>& scheduler, float seconds, std::function<Reply()> builder)
{
    return scheduler->RunFuncInSeconds<Reply>(seconds, {&owner, [builder] { return builder(); }});
}

} // namespace

// MockCrossGameSocialService

void MockCrossGameSocialService::Describe(TypeBuilder<MockCrossGameSocialService>& type)
{
    using Self = MockCrossGameSocialService;
    // The scheduler is the one field not marked Optional, as every delayed reply goes through it.
    // State that calls build up, such as the sent and dismissed invites, the nickname and the
    // incoming invites, is not described here.
    type.Field<&Self::m_scheduler>()
        .Field<&Self::m_serverResponseSeconds>(Optional)
        .Field<&Self::m_serverErrors>(Optional)
        .Field<&Self::m_updateProfileResult>(Optional)
        .Field<&Self::m_updateFriendshipResult>(Optional)
        .Field<&Self::m_getProfileResult>(Optional)
        .Field<&Self::m_getFriendDetailsReponse>(Optional)
        .Field<&Self::m_onlineStatus>(Optional)
        .Field<&Self::m_appLinkType>(Optional)
        .Field<&Self::m_getClientFeatureFlagsErrors>(Optional)
        .Field<&Self::m_friendLastPlayedConsentStatus>(Optional)
        .Field<&Self::m_friendCodeNameConsentStatus>(Optional)
        .Field<&Self::m_codeNameSettingEnabled>(Optional)
        .Field<&Self::m_incomingGameInviteResponse>(Optional)
        .Field<&Self::m_updateGameInviteResponse>(Optional)
        .Field<&Self::m_disabledFeatures>(Optional)
        .Field<&Self::m_inviteGameResponse>(Optional)
        .Field<&Self::m_dismissSendInviteResponse>(Optional)
        .Field<&Self::m_disableSendInviteAppKeys>(Optional)
        .Field<&Self::m_unreleasedAppKeys>(Optional)
        .Field<&Self::m_syncContactListResponse>(Optional)
        .Field<&Self::m_contactInviteStatus>(Optional)
        .Field<&Self::m_syncPageSize>(Optional)
        .Field<&Self::m_syncIntervalMs>(Optional)
        .Field<&Self::m_dismissContactListUpdateResult>(Optional)
        .Field<&Self::m_referContactResult>(Optional)
        .Field<&Self::m_sendContactInviteResult>(Optional)
        .Field<&Self::m_notifyContactResult>(Optional)
        .Field<&Self::m_hasNewContacts>(Optional);
}

// The outage flag is read at the call and the builder's fields only when the reply is due.
// Switching m_serverErrors on during the delay leaves a pending reply alone, while changing a
// configured result in that time still changes it. A failure comes back at once, without the
// delay. Passing false for mayFail lets a method answer through an outage.
template <class Reply>
auto MockCrossGameSocialService::Reply_(std::function<Reply()> builder, bool mayFail) -> Future<Reply>
{
    if (mayFail && m_serverErrors)
        return PromiseUtil::GetFailedFuture<Reply>(SocialException("Faking social is down"));
    return Delayed(*this, m_scheduler, m_serverResponseSeconds, std::move(builder));
}

auto MockCrossGameSocialService::GetCrossGameFriendsList() -> Future<ListFriendsResponse>
{
    // Thrown from the call itself, so a handler attached to the future's failure does not see it.
    throw NotSupportedError("GetCrossGameFriendsList is not supported by the editor's substitute");
}

auto MockCrossGameSocialService::GetCrossGameFriendDetails(std::vector<std::string>) -> Future<GetFriendDetailsResponse>
{
    // The requested ids are ignored: one entry for FRIEND_ID comes back even for an empty list.
    return Reply_<GetFriendDetailsResponse>([this] {
        using Response = GetFriendDetailsResponse;
        Response::Types::FriendDetailsEntryProto entry{.PlayerId = FRIEND_ID};
        entry.CallingGameData = FriendDetailsProto{
            .Player =
                PlayerSummaryProto{.PlayerId = FRIEND_ID, .Codename = FRIEND_HANDLE, .Level = 12, .Experience = 1},
            .Score = 1};
        entry.PlayerStatus = Response::Types::PlayerStatusDetailsProto{.OnlineStatus = m_onlineStatus,
                                                                       .LastPlayedAppKey = SIBLING_APP_KEY};
        // Filled by SendGameInvite and DismissSendInvites. Dismissing does not take an invite off
        // the sent list, so after sending and then dismissing the same key the entry names it in
        // both fields.
        entry.OutgoingGameInviteStatus = m_sentInvites;
        entry.DismissedOutgoingGameInviteAppKeys = m_dismissedInvites;
        return Response{.Result = m_getFriendDetailsReponse, .FriendDetails = {entry}};
    });
}

auto MockCrossGameSocialService::UpdateProfile(UpdateProfileRequest::Types::ProfileProto profile)
    -> Future<UpdateProfileResponse>
{
    // The chosen game is logged and not stored, so GetMyProfile goes on naming SIBLING_APP_KEY as
    // the source of the profile name. The line is written at the call, even during a faked outage.
    Log::Info("Updated game key for username: {0}", profile.ProfileNameAppKey);
    return Reply_<UpdateProfileResponse>([this] { return UpdateProfileResponse{.Result = m_updateProfileResult}; });
}

auto MockCrossGameSocialService::GetMyProfile() -> Future<GetProfileResponse>
{
    // The profile name equals the codename of the first game, the one that ProfileNameAppKey
    // points to. The second game's last-played time is taken when the reply is built, so it is
    // always recent, while the first game's is fixed; the second also leaves its sign-up time
    // unset.
    return Reply_<GetProfileResponse>([this] {
        return GetProfileResponse{
            .Result = m_getProfileResult,
            .ProfileDetails = ProfileDetailsProto{.ProfileNameAppKey = SIBLING_APP_KEY, .ProfileName = OWN_HANDLE},
            .PlayerProfileDetails = {{.AppKey = SIBLING_APP_KEY,
                                      .Codename = OWN_HANDLE,
                                      .Level = 4,
                                      .SignedUpTimestampMs = 1'496'905'200'000,
                                      .LastPlayedTimestampMs = 1'586'472'868'528,
                                      .PlayerTotalWalkKm = 14000},
                                     {.AppKey = "cv",
                                      .Codename = OWN_CODENAME,
                                      .Level = 10,
                                      .LastPlayedTimestampMs = TimeUtil::GetMsSinceEpoch(),
                                      .PlayerTotalWalkKm = 1000}}};
    });
}

auto MockCrossGameSocialService::GetFriendProfile(const std::string&) -> Future<GetProfileResponse>
{
    // The friend's profile answers even while the server is down.
    return Reply_<GetProfileResponse>(
        [this] {
            // The two consents blank single fields and leave the rest: an opt-out of the codename
            // gives an empty Codename, and an opt-out of last played gives a time of 0. Callers
            // must treat both as hidden, not as data. ProfileName still holds the handle in either
            // case, and Nickname is whatever SetFriendNickname stored last.
            return GetProfileResponse{
                .Result = m_getProfileResult,
                .ProfileDetails = ProfileDetailsProto{.ProfileNameAppKey = SIBLING_APP_KEY,
                                                      .Nickname = m_nickname,
                                                      .ProfileName = FRIEND_HANDLE},
                .PlayerProfileDetails = {
                    {.AppKey = SIBLING_APP_KEY,
                     .Codename = m_friendCodeNameConsentStatus == Consent::OPT_OUT ? "" : FRIEND_HANDLE,
                     .Level = 12,
                     .LastPlayedTimestampMs =
                         m_friendLastPlayedConsentStatus == Consent::OPT_OUT ? 0 : 1'589'845'099'846,
                     .PlayerTotalWalkKm = 11451}}};
        },
        false);
}

auto MockCrossGameSocialService::GetFeatureFlags(const std::string&) -> Future<GetClientFeatureFlagsResponse>
{
    // Does not go through Reply_, because a builder there can only return a reply, and this call
    // must also be able to fail after the delay. The outage fails at once;
    // m_getClientFeatureFlagsErrors fails when the scheduled action runs. Together they let a
    // caller be tried against an early and a late failure.
    if (m_serverErrors)
        return PromiseUtil::GetFailedFuture<GetClientFeatureFlagsResponse>(SocialException("Faking social is down"));
    Future<GetClientFeatureFlagsResponse> future;
    // The action captures the promise by value, since it runs after this function has returned and
    // its locals are gone.
    const auto promise = Promise<GetClientFeatureFlagsResponse>::Create(future);
    m_scheduler
        ->RunActionInSeconds(m_serverResponseSeconds,
                             {this,
                              [this, promise] {
                                  // The return keeps the promise from being completed a second
                                  // time by the success path below.
                                  if (m_getClientFeatureFlagsErrors)
                                      return promise.CompleteFailed(
                                          SocialException("Failed to get supported features"));
                                  GetClientFeatureFlagsResponse reply;
                                  // The reply has two sections with a member of the same name: the
                                  // app link and disabled features belong under FeatureFlags, the
                                  // rest under GlobalSettings. Both locals must be references, as
                                  // a copy would leave the reply itself unfilled.
                                  auto& features = reply.FeatureFlags.Mutable().CrossGameSocialSettings.Mutable();
                                  features.AppLink = m_appLinkType;
                                  features.DisabledFeatures = m_disabledFeatures;
                                  auto& settings = reply.GlobalSettings.Mutable().CrossGameSocialSettings.Mutable();
                                  settings.VeltrixProfileCodenameOptOutEnabled = m_codeNameSettingEnabled;
                                  settings.DisabledOutgoingGameInviteAppKey = m_disableSendInviteAppKeys;
                                  settings.UnreleasedAppKey = m_unreleasedAppKeys;
                                  // Page size and interval reach the contact sync through this
                                  // reply, so a change to either field shows after the next fetch
                                  // of the flags.
                                  settings.ContactListSyncPageSize = m_syncPageSize;
                                  settings.ContactListSyncIntervalMs = m_syncIntervalMs;
                                  promise.CompleteSucceeded(std::move(reply));
                              }})
        .Dispose();
    return future;
}

auto MockCrossGameSocialService::SetFriendNickname(const std::string&, const std::string& nickname)
    -> Future<UpdateFriendshipResponse>
{
    // The nickname is captured by value because the parameter is a reference that may be gone when
    // the builder runs. The friend's id is ignored, as there is one friend. GetFriendProfile shows
    // the stored text from then on, and an empty nickname clears it.
    return Reply_<UpdateFriendshipResponse>([this, nickname] {
        Log::Info("New nickname: {0}", nickname);
        m_nickname = nickname;
        return UpdateFriendshipResponse{.Result = m_updateFriendshipResult};
    });
}

auto MockCrossGameSocialService::GetIncomingGameInvites() -> Future<GetIncomingGameInvitesResponse>
{
    // The list is copied into the reply when it is built, so an update that runs during the delay
    // is already visible in it. The invites are sent along whatever the configured result is.
    return Reply_<GetIncomingGameInvitesResponse>([this] {
        return GetIncomingGameInvitesResponse{.Invites = m_gameInvites, .Result = m_incomingGameInviteResponse};
    });
}

auto MockCrossGameSocialService::UpdateIncomingGameInvite(const std::string& appKey,
                                                          UpdateIncomingGameInviteRequest::Types::NewStatus status)
    -> Future<UpdateIncomingGameInviteResponse>
{
    return Reply_<UpdateIncomingGameInviteResponse>([this, appKey, status] {
        using NewStatus = UpdateIncomingGameInviteRequest::Types::NewStatus;
        // Searched inside the builder, not at the call: another update may erase from the list
        // during the delay, and an iterator found earlier would then be invalid.
        const auto found = std::ranges::find(m_gameInvites, appKey,
                                             &GetIncomingGameInvitesResponse::Types::IncomingGameInvite::AppKey);
        // The list changes only when the configured result is SUCCESS and the key is known. SEEN
        // keeps the invite and marks it, READ removes it, and another status changes nothing. So
        // an invite marked SEEN still appears in the next GetIncomingGameInvites, and after READ
        // it is gone. An unknown key still gets the configured result.
        if (m_updateGameInviteResponse == UpdateIncomingGameInviteResponse::Types::Result::SUCCESS
            && found != m_gameInvites.end()) {
            if (status == NewStatus::READ)
                m_gameInvites.erase(found);
            else if (status == NewStatus::SEEN)
                found->Status = GetIncomingGameInvitesResponse::Types::IncomingGameInvite::Types::Status::SEEN;
        }
        return UpdateIncomingGameInviteResponse{.Result = m_updateGameInviteResponse};
    });
}

auto MockCrossGameSocialService::SendGameInvite(const std::string& appKey, const std::string&)
    -> Future<InviteGameResponse>
{
    return Reply_<InviteGameResponse>([this, appKey] {
        // Recorded on success alone, so a refused invite does not turn up in the friend's details.
        // There is no check for duplicates: two invites for the same key leave two entries.
        if (m_inviteGameResponse == InviteGameResponse::Types::Status::SUCCESS) {
            m_sentInvites.push_back(
                {.AppKey = appKey, .InvitationStatus = SocialV2Enum::Types::InvitationStatus::INVITED});
            Log::Info("Sent invite for {0}", appKey);
        }
        return InviteGameResponse{.Status = m_inviteGameResponse};
    });
}

auto MockCrossGameSocialService::DismissSendInvites(std::vector<std::string> inviteAppKeys, const std::string&)
    -> Future<DismissOutgoingGameInvitesResponse>
{
    return Reply_<DismissOutgoingGameInvitesResponse>([this, inviteAppKeys] {
        // As with sending, a configured failure leaves the state as it was. Keys are appended
        // without a check that they were ever sent or are already dismissed.
        if (m_dismissSendInviteResponse == DismissOutgoingGameInvitesResponse::Types::Result::SUCCESS) {
            m_dismissedInvites.insert(m_dismissedInvites.end(), inviteAppKeys.begin(), inviteAppKeys.end());
            Log::Info("Dismissed {0} invites.", inviteAppKeys.size());
        }
        return DismissOutgoingGameInvitesResponse{.Result = m_dismissSendInviteResponse};
    });
}

auto MockCrossGameSocialService::SyncContactList(std::vector<SyncContactListRequest::Types::ContactProto> contactInfos)
    -> Future<SyncContactListResponse>
{
    return Reply_<SyncContactListResponse>([this, contactInfos] {
        using Player = SyncContactListResponse::Types::ContactPlayerProto::Types::PlayerProto;
        SyncContactListResponse reply{.Result = m_syncContactListResponse};
        // Each contact gets its own id back, in the order sent, and a kind chosen by its place
        // modulo 4. Of six contacts, 0 and 4 play this game and another, 1 and 5 only another, 2
        // has no player, and 3 plays this game without being new. The index starts again at each
        // call, so a contact's kind depends on its place in its page.
        for (size_t index = 0; index < contactInfos.size(); ++index) {
            auto& contact = reply.ContactPlayer.emplace_back();
            contact.ContactId = contactInfos[index].ContactId;
            contact.Status = m_contactInviteStatus;
            switch (index % 4) {
            case 0:
                // New until DismissNewPlayerContacts is called. The flag is read when the reply is
                // built, so a dismissal during the delay already counts.
                contact.Player = {
                    Player{}, Player{.IsCallingGamePlayer = true, .IsNewlySignedUpPlayer = !m_dismissedNewContacts}};
                break;
            case 1:
                contact.Player = {Player{}};
                break;
            case 3:
                contact.Player = {Player{.IsCallingGamePlayer = true}};
                break;
            // Place 2 of each four: the contact is listed with no player, as someone without an
            // account.
            default:
                break;
            }
        }
        return reply;
    });
}

auto MockCrossGameSocialService::DismissNewPlayerContacts() -> Future<DismissContactListUpdateResponse>
{
    Log::Info("Removed new player status on contacts");
    // Set at the call rather than in the builder, so it holds even if the reply is a failure.
    m_dismissedNewContacts = true;
    return Reply_<DismissContactListUpdateResponse>(
        [this] { return DismissContactListUpdateResponse{.Result = m_dismissContactListUpdateResult}; });
}

auto MockCrossGameSocialService::InviteContact(ContactMethod, const std::string&, const std::string&,
                                               const std::string&, const std::string&, const std::string&,
                                               const std::string&, const std::string&)
    -> Future<ReferContactListFriendResponse>
{
    // No argument is used and nothing is remembered, so SyncContactList goes on giving contacts
    // the configured m_contactInviteStatus after an invitation.
    return Reply_<ReferContactListFriendResponse>(
        [this] { return ReferContactListFriendResponse{.Result = m_referContactResult}; });
}

auto MockCrossGameSocialService::SendContactFriendInvite(std::vector<std::string>, std::vector<std::string>)
    -> Future<SendContactListFriendInviteResponse>
{
    return Reply_<SendContactListFriendInviteResponse>(
        [this] { return SendContactListFriendInviteResponse{.Result = m_sendContactInviteResult}; });
}

auto MockCrossGameSocialService::NotifyContactListFriends(int64_t) -> Future<NotifyContactListFriendsResponse>
{
    // The line is logged from inside the builder, so it appears when the reply is due and not at
    // all during a faked outage.
    return Reply_<NotifyContactListFriendsResponse>([this] {
        Log::Info("Notifying contacts");
        return NotifyContactListFriendsResponse{.Result = m_notifyContactResult};
    });
}

auto MockCrossGameSocialService::HasContactsWithNewAccounts() -> Future<bool>
{
    // Answers the configured flag alone; synced contacts and DismissNewPlayerContacts do not
    // influence it.
    return Reply_<bool>([this] { return m_hasNewContacts; });
}

// MockSocialService

void MockSocialService::Describe(TypeBuilder<MockSocialService>& type)
{
    using Self = MockSocialService;
    // The consents, the full name and the completed tutorials are both configuration and live
    // state: the setters write into the same fields that the getters read, so the described values
    // are just the starting point.
    type.Field<&Self::m_scheduler>()
        .Field<&Self::m_serverResponseSeconds>(Optional)
        .Field<&Self::m_serverErrors>(Optional)
        .Field<&Self::m_removeFriendResult>(Optional)
        .Field<&Self::m_getAccountSettingResponse>(Optional)
        .Field<&Self::m_setAccountSettingResponse>(Optional)
        .Field<&Self::m_getPlayerSettingsResponse>(Optional)
        .Field<&Self::m_setPlayerSettingResponse>(Optional)
        .Field<&Self::m_onlineStatusConsentStatus>(Optional)
        .Field<&Self::m_lastPlayedConsentStatus>(Optional)
        .Field<&Self::m_codeNameConsentStatus>(Optional)
        .Field<&Self::m_abiVisibleConsentStatus>(Optional)
        .Field<&Self::m_fullName>(Optional)
        .Field<&Self::m_tutorialsCompleted>(Optional);
}

// Has no way to opt out of the outage, so all the operations answered here fail while
// m_serverErrors is set.
template <class Reply>
auto MockSocialService::Reply_(std::function<Reply()> builder) -> Future<Reply>
{
    if (m_serverErrors)
        return PromiseUtil::GetFailedFuture<Reply>(SocialException("Faking social is down"));
    return Delayed(*this, m_scheduler, m_serverResponseSeconds, std::move(builder));
}

// Defines one method that throws as soon as it is called. The name is turned into text for the
// message, so IsMyFriend reports that IsMyFriend is not supported. The variadic tail takes the
// parameter types, unnamed as they are unused, and may be empty for a method without parameters.
#define CORVANE_UNSUPPORTED(Reply, Name, ...)                                                                          \
    auto MockSocialService::Name(__VA_ARGS__) -> Future<Reply>                                                         \
    {                                                                                                                  \
        throw NotSupportedError(#Name " is not supported by the editor's substitute");                                 \
    }

// The types must repeat the declared signatures exactly, or the definition matches no member and
// does not compile. To support one of these, remove its line and write the method below, as for
// RemoveFriend.
CORVANE_UNSUPPORTED(GetFriendCodeOutProto, CreateInviteCode, bool)
CORVANE_UNSUPPORTED(SearchPlayerOutProto, SearchPlayer, const std::string&)
CORVANE_UNSUPPORTED(SendFriendInviteOutProto, SendFriendInvite, const std::string&, const std::string&)
CORVANE_UNSUPPORTED(InviteFacebookFriendOutProto, SendFacebookFriendInvite, const std::string&, const std::string&)
CORVANE_UNSUPPORTED(CancelFriendInviteOutProto, CancelFriendInvite, const std::string&)
CORVANE_UNSUPPORTED(AcceptFriendInviteOutProto, AcceptFriendInvite, const std::string&)
CORVANE_UNSUPPORTED(DeclineFriendInviteOutProto, DeclineFriendInvite, const std::string&)
CORVANE_UNSUPPORTED(IsMyFriendOutProto, IsMyFriend, const std::string&)
CORVANE_UNSUPPORTED(UpdateFacebookStatusOutProto, UpdateFacebookStatus, const std::string&, bool)
CORVANE_UNSUPPORTED(GetOutgoingFriendInvitesOutProto, ListOutgoingFriendInvites)
CORVANE_UNSUPPORTED(GetIncomingFriendInvitesOutProto, ListIncomingFriendInvites)
CORVANE_UNSUPPORTED(GetFriendsListOutProto, GetCurrentGameFriendsList)
CORVANE_UNSUPPORTED(GetFacebookFriendListOutProto, GetFacebookFriendList, const std::string&, int32_t,
                    const std::string&)
CORVANE_UNSUPPORTED(GetFriendDetailsOutProto, GetCurrentGameFriendDetails, std::vector<std::string>)
#undef CORVANE_UNSUPPORTED

auto MockSocialService::RemoveFriend(const std::string&) -> Future<RemoveFriendOutProto>
{
    // Gives the configured result and removes nothing.
    return Reply_<RemoveFriendOutProto>([this] { return RemoveFriendOutProto{.Result = m_removeFriendResult}; });
}

auto MockSocialService::GetAccountSettings() -> Future<GetAccountSettingsOutProto>
{
    return Reply_<GetAccountSettingsOutProto>([this] {
        return GetAccountSettingsOutProto{.Result = m_getAccountSettingResponse,
                                          .Settings =
                                              AccountSettingsProto{.OnlineStatusConsent = m_onlineStatusConsentStatus,
                                                                   .LastPlayedDateConsent = m_lastPlayedConsentStatus,
                                                                   .CodenameConsent = m_codeNameConsentStatus,
                                                                   .ContactListConsent = m_abiVisibleConsentStatus,
                                                                   .FullName = m_fullName}};
    });
}

/// The server's rules: an unknown consent and an empty name change nothing.
auto MockSocialService::SetAccountSettings(AccountSettingsProto accountSettings) -> Future<SetAccountSettingsOutProto>
{
    return Reply_<SetAccountSettingsOutProto>([this, accountSettings] {
        if (m_setAccountSettingResponse == SetAccountSettingsOutProto::Types::Result::SUCCESS) {
            // Merges one consent at a time: a stored OPT_OUT stays OPT_OUT when the change is
            // UNKNOWN and is replaced by another value. This lets a caller send a single setting
            // without resetting the other three.
            const auto take = [](Consent& stored, Consent change) {
                if (change != Consent::UNKNOWN)
                    stored = change;
            };
            take(m_onlineStatusConsentStatus, accountSettings.OnlineStatusConsent);
            take(m_lastPlayedConsentStatus, accountSettings.LastPlayedDateConsent);
            take(m_codeNameConsentStatus, accountSettings.CodenameConsent);
            take(m_abiVisibleConsentStatus, accountSettings.ContactListConsent);
            if (!accountSettings.FullName.empty())
                m_fullName = accountSettings.FullName;
            // Logs the values after the merge, so it shows what is now stored and not what the
            // request held.
            Log::Info("New Settings: Last Played Consent: {0}, Code Name Consent {1}, Online Status Consent {2}, ABI "
                      "Consent {3}, Full Name {4}",
                      EnumName(m_lastPlayedConsentStatus), EnumName(m_codeNameConsentStatus),
                      EnumName(m_onlineStatusConsentStatus), EnumName(m_abiVisibleConsentStatus), m_fullName);
        }
        return SetAccountSettingsOutProto{.Result = m_setAccountSettingResponse};
    });
}

auto MockSocialService::GetPlayerSettings() -> Future<GetPlayerSettingsOutProto>
{
    return Reply_<GetPlayerSettingsOutProto>([this] {
        return GetPlayerSettingsOutProto{.Result = m_getPlayerSettingsResponse,
                                         .Settings = PlayerSettingsProto{.CompletedTutorials = m_tutorialsCompleted}};
    });
}

auto MockSocialService::SetPlayerSettings(PlayerSettingsProto playerSettings) -> Future<SavePlayerSettingsOutProto>
{
    return Reply_<SavePlayerSettingsOutProto>([this, playerSettings] {
        // Replaces the list instead of merging it: with two tutorials stored, saving one of them
        // leaves that one, and saving an empty list clears them all. A configured failure keeps
        // the old list.
        if (m_setPlayerSettingResponse == SavePlayerSettingsOutProto::Types::Result::SUCCESS) {
            m_tutorialsCompleted.clear();
            for (const auto tutorial : playerSettings.CompletedTutorials) {
                m_tutorialsCompleted.push_back(tutorial);
                Log::Info("Completed {0} tutorial type", EnumName(tutorial));
            }
        }
        return SavePlayerSettingsOutProto{.Result = m_setPlayerSettingResponse};
    });
}

// MockAccountLinkService

void MockAccountLinkService::Describe(TypeBuilder<MockAccountLinkService>& type)
{
    using Self = MockAccountLinkService;
    type.Field<&Self::m_scheduler>()
        .Field<&Self::m_serverDelaySeconds>(Optional)
        .Field<&Self::m_addLoginStatus>(Optional)
        .Field<&Self::m_removeLoginStatus>(Optional)
        .Field<&Self::m_addLoginSuccess>(Optional)
        .Field<&Self::m_removeLoginSuccess>(Optional)
        .Field<&Self::m_getLoginsSuccess>(Optional);
}

// Rebuilt from the registered providers on each use, in the order they were added. All entries
// carry the same placeholder address, so the provider id is what tells them apart.
std::vector<LoginDetail> MockAccountLinkService::Logins() const
{
    std::vector<LoginDetail> logins;
    for (const std::string& provider : m_registeredProviders)
        logins.push_back({.Email = PLACEHOLDER_EMAIL, .AuthProviderId = provider});
    return logins;
}

Future<AddLoginActionOutProto> MockAccountLinkService::AddLinkedLogin(const std::string& authProviderId,
                                                                      Protocol::MessageView)
{
    // The list changes at the call, while the reply is built after the delay and shows the list as
    // it is then. Adding a provider and removing it again before the first reply is due leaves it
    // out of both replies. A provider already registered is not added twice, yet the reply still
    // reports the configured success.
    if (std::ranges::find(m_registeredProviders, authProviderId) == m_registeredProviders.end() && m_addLoginSuccess)
        m_registeredProviders.push_back(authProviderId);
    // The reply type is spelled out because it cannot be deduced from a lambda that still has to
    // be converted to std::function.
    return Delayed<AddLoginActionOutProto>(*this, m_scheduler, m_serverDelaySeconds, [this] {
        return AddLoginActionOutProto{
            .Success = m_addLoginSuccess, .LoginDetail = Logins(), .Status = m_addLoginStatus};
    });
}

Future<RemoveLoginActionOutProto> MockAccountLinkService::RemoveLinkedLogin(const std::string& authProviderId)
{
    // Removing a provider that is not registered changes nothing, and the reply reports the
    // configured success all the same.
    if (m_removeLoginSuccess)
        std::erase(m_registeredProviders, authProviderId);
    return Delayed<RemoveLoginActionOutProto>(*this, m_scheduler, m_serverDelaySeconds, [this] {
        return RemoveLoginActionOutProto{
            .Success = m_removeLoginSuccess, .LoginDetail = Logins(), .Status = m_removeLoginStatus};
    });
}

Future<ListLoginActionOutProto> MockAccountLinkService::GetLinkedLogins()
{
    return Delayed<ListLoginActionOutProto>(*this, m_scheduler, m_serverDelaySeconds, [this] {
        // The logins are filled in even when Success is false, so a caller must check the flag
        // before using them.
        return ListLoginActionOutProto{.Success = m_getLoginsSuccess, .LoginDetail = Logins()};
    });
}

void MockTokenProviderService::RegisterTokenProviders(const std::vector<std::shared_ptr<Auth::ITokenProvider>>&)
{
    throw NotSupportedError("RegisterTokenProviders is not supported by the editor's substitute");
}

Auth::IPromise<Auth::TokenProviderResult> MockTokenProviderService::RequestToken(const std::string&,
                                                                                 const Auth::ITokenRequestOptions&)
{
    const Auth::Promise<Auth::TokenProviderResult> promise;
    // Completed before it is returned, so the caller gets a success without waiting. Only the flag
    // is set; the other fields of the result keep their defaults.
    promise.Complete({.Success = true});
    return promise;
}

} // namespace Veltrix::Platform::CrossGameSocial::Internal
