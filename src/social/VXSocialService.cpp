/*
 * Turns social calls into typed RPC requests and their replies into callbacks, bus signals or log
 * lines. Friend code and friends list replies also update the state kept here. That state follows
 * the session: a successful login allows requests, the first move out of authentication starts the
 * refresh timer and fetches the list, Tick repeats the fetch, and logout drops what was stored.
 * Replies come later than the calls, so their handlers capture copies of what they need.
 */
#include "social/VXSocialService.h"

#include "account/api/notifications/InboxNotification.h"
#include "core/api/rpc/IRPCManager.h"
#include "core/localization/StringExtensions.h"
#include "core/rpc/repositories/RPCRepository.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/platform/NotificationClient.h"
#include "protocol/platform/NotificationInboxRpc.h"
#include "protocol/platform/PlatformSocial.h"
#include "protocol/platform/SocialAction.h"
#include "signals/DeviceSignals.h"
#include "signals/GameStateSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SignalBus.h"
#include "social/api/SocialSignals.h"
#include "social/api/friends/Friend.h"
#include "social/api/friends/GetFriendDetailsResult.h"
#include "social/api/settings/ISocialSettings.h"
#include "social/friends/FriendInvite.h"
#include "social/friends/SocializablePlayer.h"

#include <algorithm>

namespace Tavro {

using Veltrix::Social::Protos::SocialAction;
namespace Platform = Veltrix::Platform::Protos;

namespace {

/// The text keys of the outcomes of one invite action, by reply result; results without a row get `unknownKey`.
struct OutcomeKey {
    // The reply's enum cast to an integer, so that one row type serves reply enums of different
    // types.
    int32_t result;
    const char* key;
};

// An empty callback is allowed, and then the text is not looked up either.
void Answer(const SocialActionCallback& callback, bool success, const std::string& key)
{
    if (callback)
        callback(success, Localized(key));
}

/// Calls back with the row's key, or with `unknownKey` when no row names the result; no key at all calls nobody.
void AnswerByTable(const SocialActionCallback& callback, int32_t result, std::span<const OutcomeKey> table,
                   const char* unknownKey)
{
    // With SEND_INVITE_KEYS, result 8 finds the "already invited" row and answers false with its
    // text, while result 1 answers true. Success is read from the number and not from the row, so
    // a table passed here must use 1 for its success.
    const auto found = std::ranges::find(table, result, &OutcomeKey::result);
    if (found != table.end()) {
        Answer(callback, result == 1, found->key);
        return;
    }
    // RemoveFriend passes a key, so its result 0 answers false with the "unknown" text.
    // SendFriendInvite passes null, so the same result leaves its callback uncalled.
    if (unknownKey)
        Answer(callback, false, unknownKey);
}

// A template because incoming and outgoing replies list different display types; FriendInvite must
// be constructible from both.
template <class Display>
std::vector<std::shared_ptr<IFriendInvite>> InvitesOf(const std::vector<Display>& entries)
{
    std::vector<std::shared_ptr<IFriendInvite>> invites;
    invites.reserve(entries.size());
    for (const Display& entry : entries)
        invites.push_back(std::make_shared<FriendInvite>(entry));
    return invites;
}

// Result 2 has no row, and with the null key that SendFriendInvite passes it ends without an
// answer.
const OutcomeKey SEND_INVITE_KEYS[] = {
    {1, "ID_ADD_FRIEND_SUCCESS"},
    {3, "ID_ADD_FRIEND_ERROR_ALREADY_FRIENDS"},
    {4, "ID_ADD_FRIEND_ERROR_NONEXISTENT_PLAYER"},
    {5, "ID_ADD_FRIEND_ERROR_FULL_INBOX"},
    {6, "ID_ADD_FRIEND_ERROR_FULL_OUTBOX"},
    {7, "ID_ADD_FRIEND_ERROR_MAX_FRIENDS"},
    {8, "ID_ADD_FRIEND_ERROR_ALREADY_INVITED"},
    {9, "ID_ADD_FRIEND_ERROR_FRIEND_YOURSELF"},
    {10, "ID_ADD_FRIEND_ERROR_INVITE_ALREADY_RECEIVED"},
    {11, "ID_ADD_FRIEND_ERROR_RECIPIENT_MAX_FRIENDS"},
};

// Results 4 and 6 share one text. Result 2 is not listed and falls to the unknown key given by
// AcceptFriendInvite.
const OutcomeKey ACCEPT_INVITE_KEYS[] = {
    {1, "ID_ACCEPT_INVITE_SUCCESS"},
    {3, "ID_ACCEPT_INVITE_ERROR_NONEXISTENT"},
    {4, "ID_ACCEPT_INVITE_ERROR_FULL_FRIENDS_YOU"},
    {5, "ID_ACCEPT_INVITE_ERROR_CANCELLED_INVITE"},
    {6, "ID_ACCEPT_INVITE_ERROR_FULL_FRIENDS_YOU"},
    {7, "ID_ACCEPT_INVITE_ERROR_FULL_FRIENDS_THEM"},
};

const OutcomeKey DECLINE_INVITE_KEYS[] = {
    {1, "ID_DECLINE_INVITE_SUCCESS"},
    {3, "ID_DECLINE_INVITE_ERROR_NONEXISTENT"},
    {4, "ID_DECLINE_INVITE_ERROR_ALREADY_DECLINED"},
};

const OutcomeKey CANCEL_INVITE_KEYS[] = {
    {1, "ID_CANCEL_INVITE_SUCCESS"},
    {3, "ID_CANCEL_INVITE_ERROR_NONEXISTENT"},
    {4, "ID_CANCEL_INVITE_ERROR_ALREADY_CANCELLED"},
};

// The numbering belongs to this reply alone: 2 has a row here, while the four invite tables leave
// it out. Rows cannot be copied from one table to another by number.
const OutcomeKey REMOVE_FRIEND_KEYS[] = {
    {1, "ID_REMOVE_FRIEND_SUCCESS"},
    {2, "ID_REMOVE_FRIEND_ERROR_NONEXISTENT"},
    {3, "ID_REMOVE_FRIEND_ERROR_NOT_FRIEND"},
};

// Shared by the single and the batched read marks. It needs nothing from the service, and it tells
// neither the caller nor the bus how the update went.
void OnNotificationUpdated(const Platform::UpdateNotificationOutProto& reply)
{
    if (reply.State == Platform::NotificationState::UNSET_STATE)
        LogWarning("Inbox notifications messages were unser");
}

} // namespace

// The three references are used below without null checks, so injection has to be complete before
// the first call, tick or signal.
void VXSocialService::Describe(TypeBuilder<VXSocialService>& type)
{
    type.Inject(&VXSocialService::m_rpcManager)
        .Inject(&VXSocialService::m_signalBus)
        .Inject(&VXSocialService::m_socialSettings);
}

// RefreshFriendCode forces a new code; login and the move out of authentication ask without
// forcing.
void VXSocialService::RequestFriendCode(bool forceGenerate)
{
    m_rpcManager->Send<SocialAction::CREATE_INVITE_CODE>(
        {.ForceGenerateCode = forceGenerate},
        {this, [this](const Platform::GetFriendCodeOutProto& reply) {
             // A failure leaves the previous code in place and fires nothing, so listeners keep
             // showing what they had.
             if (reply.Result != Platform::GetFriendCodeOutProto::Types::Result::SUCCESS) {
                 LogWarning("Unable to get friend code.");
                 return;
             }
             // Stored before the signal goes out, so a listener that calls FriendCode() while
             // handling it already reads the new code.
             m_friendCode = reply.FriendCode;
             m_signalBus->Fire(FriendCodeDidUpdateSignal{.Code = m_friendCode});
         }});
}

void VXSocialService::SearchFriend(const std::string& friendCode, SearchFriendCallback callback)
{
    m_rpcManager->Send<SocialAction::SEARCH_PLAYER>(
        {.FriendCode = friendCode},
        {this, [callback = std::move(callback)](const Platform::SearchPlayerOutProto& reply) {
             using Result = Platform::SearchPlayerOutProto::Types::Result;
             // Stays null for a player not found, an unset result and an unknown error, so the
             // callback must test the pointer. The reason for the failure reaches only the log.
             std::shared_ptr<ISocializablePlayer> player;
             switch (reply.Result) {
             case Result::SUCCESS:
                 // A success that names nobody has no player to offer, not a nameless one: it answers none.
                 if (reply.Player)
                     player = std::make_shared<SocializablePlayer>(*reply.Player);
                 break;
             case Result::ERROR_PLAYER_NOT_FOUND:
                 LogError("Player doesn't exist.");
                 break;
             case Result::UNSET:
             case Result::ERROR_UNKNOWN:
                 LogError("Unknown search player error.");
                 break;
             // A result outside the cases above ends here without calling back.
             default:
                 return;
             }
             if (callback)
                 callback(player);
         }});
}

void VXSocialService::GetFriendsList(bool forceRefresh, FriendsListCallback callback)
{
    // An engaged but empty cache counts as fetched: a player without friends gets an empty list at
    // once, with no request. The callback then runs before this method returns, so the caller must
    // be ready for it by the time of the call. The vector is new, but its pointers are the cached
    // friends themselves.
    if (!forceRefresh && m_friendsCache) {
        std::vector<std::shared_ptr<IFriend>> friends;
        friends.reserve(m_friendsCache->size());
        for (const auto& [playerId, cached] : *m_friendsCache)
            friends.push_back(cached);
        if (callback)
            callback(friends);
        return;
    }
    // No pending request is remembered here, so two calls made before the first reply send two
    // requests, and each reply rebuilds the cache.
    m_rpcManager->Send<SocialAction::LIST_FRIENDS>(
        {}, {this, [this, callback = std::move(callback)](const Platform::GetFriendsListOutProto& reply) {
                 OnFriendsList(reply, callback);
             }});
}

void VXSocialService::OnFriendsList(const Platform::GetFriendsListOutProto& reply, const FriendsListCallback& callback)
{
    using Result = Platform::GetFriendsListOutProto::Types::Result;
    // On failure the cache keeps its earlier list and the caller's callback is not run; these two
    // results are logged, other failures pass silently.
    if (reply.Result == Result::UNSET || reply.Result == Result::ERROR_UNKNOWN) {
        LogWarning("Unknown error when getting friends list");
        return;
    }
    if (reply.Result != Result::SUCCESS)
        return;
    std::vector<std::shared_ptr<IFriend>> friends;
    friends.reserve(reply.Friend.size());
    for (const auto& entry : reply.Friend)
        friends.push_back(std::make_shared<Friend>(entry));
    // Caching comes first, so the update signal, if there is one, reaches listeners before the
    // callback runs, and both find the new list in the cache.
    CacheFriendsList(friends);
    if (callback)
        callback(friends);
}

// Rebuilds the cache in the order of the reply and decides whether to announce it. With A and B
// cached, the reply B, A, C gives the order B, A, C and fires because C is new; the reply B, A
// reorders the cache without a signal. The friends are new objects even for known ids, so details
// that GetFriendDetails wrote into the old ones do not carry over.
void VXSocialService::CacheFriendsList(const std::vector<std::shared_ptr<IFriend>>& friends)
{
    Engine::OrderedMap<std::string, std::shared_ptr<IFriend>> previous;
    // The first list after the start or a logout counts as a change whatever it holds.
    bool hasChanged = !m_friendsCache;
    // Moves the old entries out for comparison and leaves an empty map in the engaged optional.
    // Without emptying it, known ids would keep their old positions and departed friends would
    // remain.
    if (m_friendsCache)
        previous = std::exchange(*m_friendsCache, {});
    else
        m_friendsCache.emplace();
    for (const std::shared_ptr<IFriend>& entry : friends) {
        const auto [held, isNew] = m_friendsCache->try_emplace(entry->PlayerId(), entry);
        // Reached when one reply names an id twice: the later entry replaces the earlier one. The
        // comparison is between pointers, and OnFriendsList makes a separate object for each
        // entry, so a repeat counts as a change.
        if (!isNew && held->second != entry) {
            held->second = entry;
            hasChanged = true;
        } else if (isNew && !previous.contains(entry->PlayerId())) {
            hasChanged = true;
        }
    }
    // An empty list is announced even if the cache was empty before. The signal carries the
    // service, from which a listener can read the new list with an unforced GetFriendsList.
    if (friends.empty() || hasChanged)
        m_signalBus->Fire(FriendsListDidUpdateSignal{.SocialService = this});
}

void VXSocialService::GetFriendDetails(std::vector<std::shared_ptr<IFriend>> friends, FriendDetailsCallback callback)
{
    Platform::GetFriendDetailsProto request;
    // The ids are copied out before the vector is moved into the reply handler below; after that
    // move it can no longer be read here.
    request.PlayerId.reserve(friends.size());
    for (const std::shared_ptr<IFriend>& entry : friends)
        request.PlayerId.push_back(entry->PlayerId());
    m_rpcManager->Send<SocialAction::LIST_FRIEND_STATUS>(
        std::move(request), {this, [friends = std::move(friends),
                                    callback = std::move(callback)](const Platform::GetFriendDetailsOutProto& reply) {
                                 if (!callback)
                                     return;
                                 using Result = Platform::GetFriendDetailsOutProto::Types::Result;
                                 // Copies the pointers and not the friends, so the updates made
                                 // further down show in this result too. Friends that came from
                                 // GetFriendsList are also the cached objects, so the cache sees
                                 // the same updates.
                                 GetFriendDetailsResult result{.Friends = friends};
                                 // Results other than these two leave Status at its default.
                                 if (reply.Result == Result::SUCCESS)
                                     result.Status = GetFriendDetailsResultStatus::Success;
                                 else if (reply.Result == Result::EXCEEDS_MAX_PLAYERS_PER_QUERY)
                                     result.Status = GetFriendDetailsResultStatus::Error_ExceedsMaxPlayersPerQuery;
                                 for (const auto& details : reply.Friend) {
                                     const std::string& playerId = details.Player.OrDefault().PlayerId;
                                     // Entries are matched by player id and not by position, so
                                     // the reply may come in another order or be shorter. An id
                                     // that was not asked about is skipped, and if the caller
                                     // passed a friend twice as separate objects, only the first
                                     // is updated.
                                     const auto found = std::ranges::find(friends, playerId, &IFriend::PlayerId);
                                     if (found != friends.end())
                                         (*found)->UpdateFriendDetails(details);
                                 }
                                 callback(result);
                             }});
}

// Both identifiers are sent as given; nothing here chooses between the code and the id.
void VXSocialService::SendFriendInvite(const std::string& friendCode, const std::string& playerId,
                                       SocialActionCallback callback)
{
    m_rpcManager->Send<SocialAction::SEND_FRIEND_INVITE>(
        {.PlayerId = playerId, .FriendCode = friendCode},
        {this, [callback = std::move(callback)](const Platform::SendFriendInviteOutProto& reply) {
             // Unset and unknown failures have nothing to tell the player.
             AnswerByTable(callback, static_cast<int32_t>(reply.Result), SEND_INVITE_KEYS, nullptr);
         }});
}

// Neither the cache nor the bus is touched. An unforced GetFriendsList goes on answering from the
// old cache until a newly fetched list replaces it.
void VXSocialService::RemoveFriend(const std::string& playerId, SocialActionCallback callback)
{
    m_rpcManager->Send<SocialAction::REMOVE_FRIEND>(
        {.PlayerId = playerId}, {this, [callback = std::move(callback)](const Platform::RemoveFriendOutProto& reply) {
                                     AnswerByTable(callback, static_cast<int32_t>(reply.Result), REMOVE_FRIEND_KEYS,
                                                   "ID_REMOVE_FRIEND_ERROR_UNKNOWN");
                                 }});
}

void VXSocialService::GetIncomingFriendInvites(FriendInvitesCallback callback)
{
    m_rpcManager->Send<SocialAction::LIST_INCOMING_FRIEND_INVITES>(
        {}, {this, [callback = std::move(callback)](const Platform::GetIncomingFriendInvitesOutProto& reply) {
                 if (!callback)
                     return;
                 // A missing value means that the request failed; an empty vector means that there
                 // are no invites. Callers have to tell the two apart.
                 if (reply.Result != Platform::GetIncomingFriendInvitesOutProto::Types::Result::SUCCESS)
                     callback(std::nullopt);
                 else
                     callback(InvitesOf(reply.Invites));
             }});
}

void VXSocialService::GetOutgoingFriendInvites(FriendInvitesCallback callback)
{
    m_rpcManager->Send<SocialAction::LIST_OUTGOING_FRIEND_INVITES>(
        {}, {this, [callback = std::move(callback)](const Platform::GetOutgoingFriendInvitesOutProto& reply) {
                 if (!callback)
                     return;
                 if (reply.Result != Platform::GetOutgoingFriendInvitesOutProto::Types::Result::SUCCESS)
                     callback(std::nullopt);
                 else
                     callback(InvitesOf(reply.Invites));
             }});
}

// Unlike sending, an unlisted result here still answers, with the unknown text. The friend is not
// added to the cache; it travels in the signal, and the next fetched list brings it in.
void VXSocialService::AcceptFriendInvite(const std::string& playerId, SocialActionCallback callback)
{
    m_rpcManager->Send<SocialAction::ACCEPT_FRIEND_INVITE>(
        {.PlayerId = playerId},
        {this, [this, callback = std::move(callback)](const Platform::AcceptFriendInviteOutProto& reply) {
             const auto result = static_cast<int32_t>(reply.Result);
             AnswerByTable(callback, result, ACCEPT_INVITE_KEYS, "ID_ACCEPT_INVITE_ERROR_UNKNOWN");
             // Fired after the callback, and also when there is no callback. If the reply lacks
             // the friend, the signal carries one built from a default record.
             if (reply.Result == Platform::AcceptFriendInviteOutProto::Types::Result::SUCCESS)
                 m_signalBus->Fire(
                     DidAcceptFriendInviteSignal{.Friend = std::make_shared<Friend>(reply.Friend.OrDefault())});
         }});
}

void VXSocialService::DeclineFriendInvite(const std::string& playerId, SocialActionCallback callback)
{
    // The signal's id is the one from the request, copied into the handler because the reference
    // parameter may be gone when the reply comes.
    m_rpcManager->Send<SocialAction::DECLINE_FRIEND_INVITE>(
        {.PlayerId = playerId},
        {this, [this, playerId, callback = std::move(callback)](const Platform::DeclineFriendInviteOutProto& reply) {
             AnswerByTable(callback, static_cast<int32_t>(reply.Result), DECLINE_INVITE_KEYS,
                           "ID_DECLINE_INVITE_ERROR_UNKNOWN");
             if (reply.Result == Platform::DeclineFriendInviteOutProto::Types::Result::SUCCESS)
                 m_signalBus->Fire(DidDeclineFriendInviteSignal{.PlayerID = playerId});
         }});
}

// Fires no signal, so only the callback learns the outcome and other screens are not told.
void VXSocialService::CancelFriendInvite(const std::string& playerId, SocialActionCallback callback)
{
    m_rpcManager->Send<SocialAction::CANCEL_FRIEND_INVITE>(
        {.PlayerId = playerId},
        {this, [callback = std::move(callback)](const Platform::CancelFriendInviteOutProto& reply) {
             AnswerByTable(callback, static_cast<int32_t>(reply.Result), CANCEL_INVITE_KEYS,
                           "ID_CANCEL_INVITE_ERROR_UNKNOWN");
         }});
}

namespace {

// Ids and creation times go in parallel lists, here with one element each. The time is in Unix
// milliseconds: one minute after the epoch is 60000.
Platform::UpdateNotificationProto ViewedUpdate(const InboxNotification& notification)
{
    return {.NotificationIds = {notification.NotificationId},
            .CreateTimestampMs = {notification.CreationTime.ToUnixMilliseconds()},
            .State = Platform::NotificationState::VIEWED};
}

} // namespace

void VXSocialService::MarkMessageRead(const InboxNotification& notification)
{
    m_rpcManager->Send<SocialAction::UPDATE_NOTIFICATION>(ViewedUpdate(notification), {this, &OnNotificationUpdated});
}

// Three notifications make three requests, handed to the manager in a single Send. Each one has
// its own reply, so a failure is logged for that notification alone. An empty input still reaches
// Send, with an empty vector.
void VXSocialService::MarkMessagesRead(const std::vector<InboxNotification>& notifications)
{
    std::vector<ActionRequestPtr> requests;
    requests.reserve(notifications.size());
    for (const InboxNotification& notification : notifications)
        requests.push_back(m_rpcManager->CreateActionRequest<SocialAction::UPDATE_NOTIFICATION>(
            ViewedUpdate(notification), {this, &OnNotificationUpdated}));
    m_rpcManager->Send(std::move(requests), true);
}

// Nothing is sent here. The handler belongs to the request, so the inbox signal fires for
// whichever caller sends it and gets a successful reply; another result is dropped without a
// signal.
std::shared_ptr<Quarnix::IActionRequest> VXSocialService::GetNotificationInbox()
{
    return m_rpcManager->CreateActionRequest<SocialAction::GET_INBOX>(
        {}, {this, [this](const Platform::GetNotificationInboxOutProto& reply) {
                 if (reply.Result != Platform::GetNotificationInboxOutProto::Types::Result::SUCCESS)
                     return;
                 m_signalBus->Fire(InboxDidUpdateSignal::From(reply, InboxUpdateResult::Success));
             }});
}

void VXSocialService::Tick()
{
    // Between login and the move out of authentication the timer is not running, so no refresh
    // starts then.
    if (!m_isPlayerReady || !m_refreshTimer.IsTiming())
        return;
    // The interval is read on every eligible tick, so a changed setting takes effect without
    // restarting the timer. At exactly the interval it still waits: with 60, an elapsed 60 returns
    // and 60.1 refreshes.
    if (m_refreshTimer.Elapsed() <= m_socialSettings->FriendsListCacheInterval())
        return;
    // No callback is needed, as the reply reaches the cache and, through it, the bus.
    GetFriendsList(true, {});
    // Restarted on sending and not on the reply; otherwise the following ticks would send again
    // while the reply is under way. A failed fetch is therefore retried only after another full
    // interval.
    m_refreshTimer.Start();
}

void VXSocialService::OnSignalFired(const LoginDidSucceedSignal&)
{
    // The friends list waits for the state change below; only the code is requested at this point.
    m_isPlayerReady = true;
    RequestFriendCode(false);
}

void VXSocialService::OnSignalFired(const GameStateDidChangeSignal& signal)
{
    // The running timer doubles as a mark that this session has begun refreshing, so a second move
    // out of authentication does nothing until logout stops it. A change that comes before the
    // login signal is ignored as well.
    if (!m_isPlayerReady || m_refreshTimer.IsTiming() || signal.PreviousState != GameState::Authentication)
        return;
    m_refreshTimer.Start();
    RequestFriendCode(false);
    GetFriendsList(true, {});
}

// Runs for each token signal and does not wait for login. The outcome is only logged, and an
// unchanged registration is not treated as a failure.
void VXSocialService::OnSignalFired(const PushTokenReceivedSignal& signal)
{
    Platform::PushNotificationRegistryProto request;
    request.GcmToken.Mutable().RegistrationId = signal.PushToken;
    m_rpcManager->Send<SocialAction::REGISTER_PUSH_NOTIFICATION>(
        std::move(request), {this, [](const Platform::PushNotificationRegistryOutProto& reply) {
                                 using Result = Platform::PushNotificationRegistryOutProto::Types::Result;
                                 if (reply.Result == Result::NO_CHANGE)
                                     LogInfo("Push notifications already registered to device!");
                                 else if (reply.Result == Result::SUCCESS)
                                     LogInfo("Registered push notification!");
                                 else
                                     LogWarning("Failed to register push notification!");
                             }});
}

// The cache is disengaged and not merely cleared: an empty but engaged map would answer the next
// unforced GetFriendsList with no friends instead of fetching.
void VXSocialService::OnSignalFired(const LogoutSignal&)
{
    // The next account must not see this one's friends or code: the cache and its timer start over at its login.
    m_friendsCache.reset();
    m_friendCode.clear();
    m_refreshTimer.Stop();
}

/// Only content names it, so it needs no header. Its replies go to the social service.
class GetNotificationInboxRPCRepository final : public RPCRepository {
public:
    static void Describe(TypeBuilder<GetNotificationInboxRPCRepository>& type)
    {
        type.Inject(&GetNotificationInboxRPCRepository::m_socialService);
    }

    // Must name the same action as the request that MakeRequest returns, which
    // GetNotificationInbox builds with GET_INBOX.
    RPCAction MethodOrAction() const override { return SocialAction::GET_INBOX; }
    ActionRequestPtr MakeRequest(const RPCContext&) override { return m_socialService->GetNotificationInbox(); }

private:
    Ref<ISocialService> m_socialService;
};

} // namespace Tavro
