/*
 * Serves profiles, nicknames, invitations to other games, settings and linked logins across the
 * family's games. Nearly everything is kept per account in CrossGameSocialState, which handlers
 * reach through StateOf and change in place; just the feature flags belong to the whole server.
 * Handlers that concern another player resolve the id with FindAccount first, and what they show
 * of that player follows the player's own consents. The login handlers share LoginsOf, which puts
 * the account's original login before the linked ones.
 */
#include "sandbox/server/features/socialmodule/CrossGameSocial.h"
#include "sandbox/server/features/inventory/Inventory.h"

#include "engine/base/Encoding.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/Empty.h"
#include "protocol/auth/Token.h"
#include "protocol/platform/AccountRpcClient.h"
#include "protocol/platform/PlatformGameAction.h"
#include "protocol/platform/SocialAction.h"
#include "protocol/player/ClientPlayer.h"
#include "sandbox/server/Server.h"

namespace Sandbox {

void LinkedLogin::Describe(TypeBuilder<LinkedLogin>& type)
{
    type.Field<&LinkedLogin::provider>().Field<&LinkedLogin::subject>().Field<&LinkedLogin::email>();
}

void ReceivedGameInvite::Describe(TypeBuilder<ReceivedGameInvite>& type)
{
    type.Field<&ReceivedGameInvite::senders>().Field<&ReceivedGameInvite::status>();
}

// A field added to the state has to be named here too, or the type's description will lack it.
void CrossGameSocialState::Describe(TypeBuilder<CrossGameSocialState>& type)
{
    type.Field<&CrossGameSocialState::profileNameAppKey>()
        .Field<&CrossGameSocialState::nicknames>()
        .Field<&CrossGameSocialState::sentInvites>()
        .Field<&CrossGameSocialState::dismissedInvites>()
        .Field<&CrossGameSocialState::receivedInvites>()
        .Field<&CrossGameSocialState::accountSettings>()
        .Field<&CrossGameSocialState::playerSettings>()
        .Field<&CrossGameSocialState::links>()
        .Field<&CrossGameSocialState::otherGames>()
        .Field<&CrossGameSocialState::nicknameChanges>();
}

namespace {

using namespace Veltrix::Platform::Protos;
using Veltrix::Social::Protos::SocialAction;
using Consent = SocialSettings::Types::ConsentStatus;
using Corvane::SharedProtos::Player::ClientPlayerProto;

/// The nickname rules of the back end: printable text of this many characters at most, changed this often at most.
constexpr int MAX_NICKNAME_LENGTH = 20;
// Counts over all friends together, not for each friend.
constexpr int MAX_NICKNAME_CHANGES = 50;
constexpr int MAX_FULL_NAME_LENGTH = 50;
/// What the back end's name filter refuses.
constexpr const char* FILTERED_WORD = "badword";

// The reference leads to the stored state, so an assignment through it needs no further step to be
// kept.
CrossGameSocialState& StateOf(Account& account)
{
    return account.Get<CrossGameSocialState>();
}

/// Null for an id that names no account.
Account* FindAccount(Call& call, const std::string& playerId)
{
    if (playerId.empty())
        return nullptr;
    const auto ids = call.server.AccountIds();
    // GetAccount is asked just for ids the server lists. The caller's own id is listed too, so a
    // handler that needs someone else compares the result with the caller's account.
    if (std::ranges::find(ids, playerId) == ids.end())
        return nullptr;
    return &*call.server.GetAccount(playerId); // The handler holds the server's lock throughout.
}

// A player without a codename yet goes by the subject of their sign-in.
std::string ProfileNameOf(Account& account)
{
    const std::string& codename = account.Get<ClientPlayerProto>().Codename;
    return codename.empty() ? account.Who().subject : codename;
}

// Builds the profile of whichever account is given, under that account's consents, so players who
// opted out see their own profile reduced in the same way. The nickname is left to GetProfile, as
// it depends on who is looking.
GetProfileResponse ProfileOf(Call& call, Account& account)
{
    CrossGameSocialState& state = StateOf(account);
    const AccountSettingsProto& consents = state.accountSettings;
    const ClientPlayerProto& player = account.Get<ClientPlayerProto>();
    GetProfileResponse reply{.Result = GetProfileResponse::Types::Result::SUCCESS};
    reply.ProfileDetails =
        ProfileDetailsProto{.ProfileNameAppKey = state.profileNameAppKey, .ProfileName = ProfileNameOf(account)};
    const auto* track = account.Get<InventoryState>().progression.TryGet(
        int32_t(Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT));
    // The calling game comes first, followed by the other games. An opted-out codename turns into
    // an empty text and an opted-out time into 0; the entry itself stays in the list.
    reply.PlayerProfileDetails.push_back(
        {.AppKey = CALLING_APP_KEY,
         .Codename = consents.CodenameConsent == Consent::OPT_OUT ? "" : player.Codename,
         .Level = track ? track->Level : 1, // A new player is at level 1 before the first experience.
         .SignedUpTimestampMs = player.CreationTimeMs,
         .LastPlayedTimestampMs =
             consents.LastPlayedDateConsent == Consent::OPT_OUT ? 0 : call.server.Now().ToUnixMilliseconds()});
    // Each entry is taken by value on purpose: blanking a field through a reference would wipe it
    // from the stored state for good.
    for (auto entry : state.otherGames) {
        if (consents.CodenameConsent == Consent::OPT_OUT)
            entry.Codename.clear();
        if (consents.LastPlayedDateConsent == Consent::OPT_OUT)
            entry.LastPlayedTimestampMs = 0;
        reply.PlayerProfileDetails.push_back(std::move(entry));
    }
    return reply;
}

GetProfileResponse GetProfile(Call& call, const GetProfileRequest& request)
{
    // Players ask for their own profile with an empty id. Their id written out gets
    // ERROR_NOT_FRIEND below, like an id that names no account.
    if (request.PlayerId.empty())
        return ProfileOf(call, call.account);
    Account* other = FindAccount(call, request.PlayerId);
    if (!other || other == &call.account)
        return {.Result = GetProfileResponse::Types::Result::ERROR_NOT_FRIEND};
    GetProfileResponse reply = ProfileOf(call, *other);
    // Nicknames are private to the one who gave them, so they come from the caller's state and not
    // from the profile's owner. The key is the other player's id.
    const auto& nicknames = StateOf(call.account).nicknames;
    if (const auto found = nicknames.find(request.PlayerId); found != nicknames.end())
        reply.ProfileDetails.Mutable().Nickname = found->second;
    return reply;
}

UpdateProfileResponse UpdateProfile(Call& call, const UpdateProfileRequest& request)
{
    using Result = UpdateProfileResponse::Types::Result;
    // A request without a profile yields a default one, whose empty key is then refused; the
    // stored key stays as it was.
    const std::string appKey = request.Profile.OrDefault().ProfileNameAppKey;
    if (appKey.empty())
        return {.Result = Result::ERROR_EMPTY_PROFILE_NAME};
    StateOf(call.account).profileNameAppKey = appKey;
    return {.Result = Result::SUCCESS};
}

UpdateFriendshipResponse UpdateFriendship(Call& call, const UpdateFriendshipRequest& request)
{
    using Result = UpdateFriendshipResponse::Types::Result;
    if (!FindAccount(call, request.FriendId))
        return {.Result = Result::ERROR_NOT_FRIEND};
    const std::string nickname = request.FriendProfile.OrDefault().Nickname;
    // Looks at single bytes. The unsigned parameter lets the bytes of non-ASCII letters pass,
    // which as signed chars would be negative and count as control characters.
    const bool isPrintable = std::ranges::all_of(nickname, [](unsigned char c) { return c >= 0x20 && c != 0x7f; });
    // 20 characters pass, 21 are refused. An empty nickname passes as well and replaces the
    // earlier one.
    if (Text::Length(nickname) > MAX_NICKNAME_LENGTH || !isPrintable)
        return {.Result = Result::ERROR_NICKNAME_WRONG_FORMAT};
    if (Text::ContainsIgnoreCase(nickname, FILTERED_WORD))
        return {.Result = Result::ERROR_FILTERED_NICKNAME};
    CrossGameSocialState& state = StateOf(call.account);
    // Comes after the checks of the text, so a refused nickname does not use up a change. The 50th
    // change succeeds, the 51st is refused.
    if (state.nicknameChanges >= MAX_NICKNAME_CHANGES)
        return {.Result = Result::ERROR_EXCEEDED_CHANGE_LIMIT};
    ++state.nicknameChanges;
    state.nicknames[request.FriendId] = nickname;
    return {.Result = Result::SUCCESS};
}

GetFriendDetailsResponse FriendDetails(Call& call, const GetFriendDetailsRequest& request)
{
    using Response = GetFriendDetailsResponse;
    constexpr size_t MAX_FRIENDS_PER_QUERY = 50;
    // Refused as a whole: with 51 ids no details are returned at all.
    if (request.FriendId.size() > MAX_FRIENDS_PER_QUERY)
        return {.Result = Response::Types::Result::ERROR_EXCEEDS_MAX_FRIENDS_PER_QUERY};
    Response reply{.Result = Response::Types::Result::SUCCESS};
    const CrossGameSocialState& own = StateOf(call.account);
    for (const std::string& friendId : request.FriendId) {
        Account* other = FindAccount(call, friendId);
        // An unknown id is left out without an error, so the reply can be shorter than the
        // request. Entries must be matched by PlayerId, not by position.
        if (!other)
            continue;
        Response::Types::FriendDetailsEntryProto entry{.PlayerId = friendId};
        // An explicit OPT_OUT gives STATUS_UNKNOWN; any other consent, an unset one included,
        // gives STATUS_ONLINE.
        const bool showsOnline = StateOf(*other).accountSettings.OnlineStatusConsent != Consent::OPT_OUT;
        entry.PlayerStatus = Response::Types::PlayerStatusDetailsProto{
            .Result = Response::Types::PlayerStatusDetailsProto::Types::Result::SUCCESS,
            .OnlineStatus = showsOnline ? SocialV2Enum::Types::OnlineStatus::STATUS_ONLINE
                                        : SocialV2Enum::Types::OnlineStatus::STATUS_UNKNOWN,
            .LastPlayedAppKey = CALLING_APP_KEY};
        // Looks the friend up with find, because the state is const here and the index operator
        // would add an empty list for every friend asked about.
        if (const auto sent = own.sentInvites.find(friendId); sent != own.sentInvites.end()) {
            for (const std::string& appKey : sent->second)
                entry.OutgoingGameInviteStatus.push_back(
                    {.AppKey = appKey, .InvitationStatus = SocialV2Enum::Types::InvitationStatus::INVITED});
        }
        // Dismissed games are reported beside the sent invitations, not taken out of them: a game
        // that was sent and then dismissed appears in both lists.
        if (const auto dismissed = own.dismissedInvites.find(friendId); dismissed != own.dismissedInvites.end())
            entry.DismissedOutgoingGameInviteAppKeys = dismissed->second;
        reply.FriendDetails.push_back(std::move(entry));
    }
    return reply;
}

InviteGameResponse InviteGame(Call& call, const InviteGameRequest& request)
{
    using Status = InviteGameResponse::Types::Status;
    Account* other = FindAccount(call, request.FriendId);
    if (!other || other == &call.account)
        return {.Status = Status::ERROR_NOT_FRIEND};
    // Whoever has an account here already plays the calling game, so an invitation to it makes no
    // sense.
    if (request.AppKey == CALLING_APP_KEY)
        return {.Status = Status::ERROR_ALREADY_SIGNED_UP};
    // Creates an empty list at the first invitation to this friend.
    std::vector<std::string>& sent = StateOf(call.account).sentInvites[request.FriendId];
    // One invitation per friend and game. The same game may go to other friends, and other games
    // to the same friend.
    if (std::ranges::find(sent, request.AppKey) != sent.end())
        return {.Status = Status::ERROR_EXCEED_LIMIT};
    sent.push_back(request.AppKey);
    // The receiver's side is keyed by the game alone, so invitations from several friends share
    // one entry: two friends inviting to the same game give one entry with two senders. A further
    // sender turns an entry already SEEN back to NEW.
    ReceivedGameInvite& received = StateOf(*other).receivedInvites[request.AppKey];
    received.senders.push_back(ProfileNameOf(call.account));
    received.status = GetIncomingGameInvitesResponse::Types::IncomingGameInvite::Types::Status::NEW;
    return {.Status = Status::SUCCESS};
}

DismissOutgoingGameInvitesResponse DismissInvites(Call& call, const DismissOutgoingGameInvitesRequest& request)
{
    std::vector<std::string>& dismissed = StateOf(call.account).dismissedInvites[request.FriendId];
    for (const std::string& appKey : request.AppKey) {
        // Each key is kept once, so repeating a dismissal changes nothing and still succeeds.
        if (std::ranges::find(dismissed, appKey) == dismissed.end())
            dismissed.push_back(appKey);
    }
    return {.Result = DismissOutgoingGameInvitesResponse::Types::Result::SUCCESS};
}

GetIncomingGameInvitesResponse IncomingInvites(Call& call, const GetIncomingGameInvitesRequest&)
{
    GetIncomingGameInvitesResponse reply{.Result = GetIncomingGameInvitesResponse::Types::Result::SUCCESS};
    // One listed invitation per game, naming everyone who sent it. Listing does not change the
    // status; that takes UpdateInvite.
    for (const auto& [appKey, invite] : StateOf(call.account).receivedInvites)
        reply.Invites.push_back({.AppKey = appKey, .FriendProfileNames = invite.senders, .Status = invite.status});
    return reply;
}

UpdateIncomingGameInviteResponse UpdateInvite(Call& call, const UpdateIncomingGameInviteRequest& request)
{
    using NewStatus = UpdateIncomingGameInviteRequest::Types::NewStatus;
    auto& invites = StateOf(call.account).receivedInvites;
    const auto found = invites.find(request.AppKey);
    // A game without an invitation and a request without a new status are both answered with
    // UNSET, and nothing changes. The end check also guards the uses of the iterator below.
    if (found == invites.end() || request.NewStatus == NewStatus::UNSET)
        return {.Result = UpdateIncomingGameInviteResponse::Types::Result::UNSET};
    // A read invitation is no longer listed.
    if (request.NewStatus == NewStatus::READ)
        invites.erase(found);
    else
        found->second.status = GetIncomingGameInvitesResponse::Types::IncomingGameInvite::Types::Status::SEEN;
    return {.Result = UpdateIncomingGameInviteResponse::Types::Result::SUCCESS};
}

GetClientFeatureFlagsResponse FeatureFlags(Call& call, const GetClientFeatureFlagsRequest&)
{
    // The flags are held by the server, so all players get the same ones.
    const auto flags = call.server.State<CrossGameSocialFlags>();
    return {.FeatureFlags = flags->features, .GlobalSettings = flags->settings};
}

GetAccountSettingsOutProto GetAccountSettings(Call& call, const GetAccountSettingsProto&)
{
    return {.Result = GetAccountSettingsOutProto::Types::Result::SUCCESS,
            .Settings = StateOf(call.account).accountSettings};
}

/// An unknown consent and an empty name leave what is stored.
SetAccountSettingsOutProto SetAccountSettings(Call& call, const SetAccountSettingsProto& request)
{
    using Result = SetAccountSettingsOutProto::Types::Result;
    const AccountSettingsProto& change = request.Settings.OrDefault();
    // Checked before anything is stored, so a refused name leaves the consents of the same request
    // unapplied too. 50 characters pass, 51 do not.
    if (Text::Length(change.FullName) > MAX_FULL_NAME_LENGTH
        || Text::ContainsIgnoreCase(change.FullName, FILTERED_WORD))
        return {.Result = Result::ERROR_INAPPROPRIATE_NAME};
    AccountSettingsProto& stored = StateOf(call.account).accountSettings;
    // Walks the consents through pointers to members, so one rule covers them all. A request with
    // CodenameConsent set to OPT_OUT and the others UNKNOWN changes that one consent. A new
    // consent must be added to this list, or requests to change it will have no effect.
    for (const auto member : {&AccountSettingsProto::OnlineStatusConsent, &AccountSettingsProto::LastPlayedDateConsent,
                              &AccountSettingsProto::CodenameConsent, &AccountSettingsProto::ContactListConsent}) {
        if (change.*member != Consent::UNKNOWN)
            stored.*member = change.*member;
    }
    if (!change.FullName.empty())
        stored.FullName = change.FullName;
    return {.Result = Result::SUCCESS};
}

GetPlayerSettingsOutProto GetPlayerSettings(Call& call, const GetPlayerSettingsProto&)
{
    return {.Result = GetPlayerSettingsOutProto::Types::Result::SUCCESS,
            .Settings = StateOf(call.account).playerSettings};
}

SavePlayerSettingsOutProto SavePlayerSettings(Call& call, const SavePlayerSettingsProto& request)
{
    // Replaces the stored settings as a whole, unlike SetAccountSettings: a field the request
    // leaves out falls back to its default, and a request without settings resets them all.
    StateOf(call.account).playerSettings = request.Settings.OrDefault();
    return {.Result = SavePlayerSettingsOutProto::Types::Result::SUCCESS};
}

// Linked logins.

/// The user a provider's sign-in token names: the "sub" claim of its web token. Empty for what is no token.
std::string SubjectOfToken(const std::string& provider, ByteView innerMessage)
{
    namespace Token = Veltrix::Platform::Auth::Token;
    std::string text;
    try {
        // Each provider wraps its web token in a message of its own. For any other provider the
        // text stays empty and fails the count of parts below.
        if (provider == "facebook")
            text = Token::FbTokenProto::Parse(innerMessage).Token;
        else if (provider == "google")
            text = Token::GoogleToken::Parse(innerMessage).IdToken;
        else if (provider == "apple")
            text = Token::AppleToken::Parse(innerMessage).IdToken;
        // A web token reads "header.claims.signature", so exactly three parts are expected and the
        // claims are the middle one.
        const auto parts = Text::Split(text, '.');
        if (parts.size() != 3)
            return {};
        // Claims that are not valid base64url become empty bytes here instead of a null value
        // being read.
        const Json claims = Json::Parse(AsText(Encoding::FromBase64Url(parts[1]).value_or(Bytes())));
        // A subject that is not a text, such as a number, counts as none.
        return claims["sub"].IsString() ? claims["sub"].AsString() : std::string();
    } catch (const FormatError&) {
        // Broken input ends up as an empty subject, so AddLogin has one case to handle for every
        // kind of bad token.
        return {};
    }
}

/// A provider names its user by the e-mail address, or by a name that the sandbox's mail domain completes.
std::string EmailOf(const std::string& subject)
{
    return subject.find('@') == std::string::npos ? subject + "@example.test" : subject;
}

// The login the account was made with comes first, then the links in the order they were added.
// The replies to failed requests carry this list too, so the client sees what is in force either
// way.
std::vector<LoginDetail> LoginsOf(Account& account)
{
    std::vector<LoginDetail> logins{
        {.Email = EmailOf(account.Who().subject), .AuthProviderId = account.Who().provider}};
    for (const LinkedLogin& link : StateOf(account).links)
        logins.push_back({.Email = link.email, .AuthProviderId = link.provider});
    return logins;
}

/// Whether any other account signs in with that user of the provider.
bool IsTaken(Call& call, const std::string& provider, const std::string& subject)
{
    for (const std::string& id : call.server.AccountIds()) {
        // The caller's own logins don't count as taken, so linking the same user again succeeds.
        if (id == call.account.Id())
            continue;
        Account& other = *call.server.GetAccount(id);
        // Provider and subject must both match: the same subject at two providers means two users.
        // An account's original login and its links are checked alike, as either one claims the
        // user.
        const bool isTheirs = other.Who().provider == provider && other.Who().subject == subject;
        if (isTheirs || std::ranges::any_of(StateOf(other).links, [&](const LinkedLogin& link) {
                return link.provider == provider && link.subject == subject;
            }))
            return true;
    }
    return false;
}

AddLoginActionOutProto AddLogin(Call& call, const AddLoginActionProto& request)
{
    using Status = AddLoginActionOutProto::Types::Status;
    const std::string subject = SubjectOfToken(request.AuthProviderId, request.InnerMessage);
    if (subject.empty())
        return {.LoginDetail = LoginsOf(call.account), .Status = Status::AUTH_FAILURE};
    // Both refusals come before the links are touched, so a failed request leaves an earlier link
    // of that provider in place.
    if (IsTaken(call, request.AuthProviderId, subject))
        return {.LoginDetail = LoginsOf(call.account), .Status = Status::LOGIN_TAKEN};
    auto& links = StateOf(call.account).links;
    // An account has at most one link per provider: linking a second user of the same provider
    // replaces the first.
    std::erase_if(links, [&](const LinkedLogin& link) { return link.provider == request.AuthProviderId; });
    // The provider of the original login gets no link, so LoginsOf lists no provider twice.
    if (call.account.Who().provider != request.AuthProviderId)
        links.push_back({request.AuthProviderId, subject, EmailOf(subject)});
    return {.Success = true, .LoginDetail = LoginsOf(call.account)};
}

/// The login the account was made with stays: without it the account could not be signed into.
RemoveLoginActionOutProto RemoveLogin(Call& call, const RemoveLoginActionProto& request)
{
    using Status = RemoveLoginActionOutProto::Types::Status;
    auto& links = StateOf(call.account).links;
    // Searches the links alone, so the original login is not found and gets LOGIN_NOT_REMOVABLE,
    // the same answer as for a provider that was never linked.
    const bool isLinked =
        std::ranges::any_of(links, [&](const auto& link) { return link.provider == request.AuthProviderId; });
    if (!isLinked)
        return {.LoginDetail = LoginsOf(call.account), .Status = Status::LOGIN_NOT_REMOVABLE};
    std::erase_if(links, [&](const LinkedLogin& link) { return link.provider == request.AuthProviderId; });
    return {.Success = true, .LoginDetail = LoginsOf(call.account)};
}

ListLoginActionOutProto ListLogins(Call& call, const Protocol::Empty&)
{
    return {.Success = true, .LoginDetail = LoginsOf(call.account)};
}

// The handlers come from two sets of actions: the social ones, and the platform's for the logins.
// Each action's request and reply types have to fit the handler it is given.
const Server::Feature CROSS_GAME_SOCIAL([](Server& server) {
    server.On<SocialAction::GET_PROFILE_V2>(&GetProfile);
    server.On<SocialAction::UPDATE_PROFILE_V2>(&UpdateProfile);
    server.On<SocialAction::UPDATE_FRIENDSHIP_V2>(&UpdateFriendship);
    server.On<SocialAction::GET_FRIEND_DETAILS_V2>(&FriendDetails);
    server.On<SocialAction::INVITE_GAME_V2>(&InviteGame);
    server.On<SocialAction::DISMISS_OUTGOING_GAME_INVITES_V2>(&DismissInvites);
    server.On<SocialAction::GET_INCOMING_GAME_INVITES_V2>(&IncomingInvites);
    server.On<SocialAction::UPDATE_INCOMING_GAME_INVITE_V2>(&UpdateInvite);
    server.On<SocialAction::GET_CLIENT_FEATURE_FLAGS_V2>(&FeatureFlags);
    server.On<SocialAction::GET_ACCOUNT_SETTINGS>(&GetAccountSettings);
    server.On<SocialAction::SET_ACCOUNT_SETTINGS>(&SetAccountSettings);
    server.On<SocialAction::GET_PLAYER_SETTINGS>(&GetPlayerSettings);
    server.On<SocialAction::SAVE_PLAYER_SETTINGS>(&SavePlayerSettings);
    server.On<PlatformClientAction::ADD_LOGIN_ACTION>(&AddLogin);
    server.On<PlatformClientAction::REMOVE_LOGIN_ACTION>(&RemoveLogin);
    server.On<PlatformClientAction::LIST_LOGIN_ACTION>(&ListLogins);
});

} // namespace

} // namespace Sandbox
