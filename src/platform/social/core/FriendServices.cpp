/*
 * Puts a simpler face on the raw social replies for friend profiles and incoming game invitations.
 * A request can fail in two ways, as a failed call or as a reply with an error result, and both
 * end up as a failed future here. For reads, a disabled feature is not an error and gives empty
 * data. ExpectSuccess covers the calls whose reply only matters as success or failure. Initialize
 * must run before the other methods, which use the services without checking them.
 */
#include "platform/social/core/FriendServices.h"

#include "foundation/promises/PromiseUtil.h"
#include "platform/social/core/ICrossGameSocialService.h"
#include "platform/social/core/ISocialService.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/core/SocialException.h"
#include "platform/social/core/SocialUtil.h"
#include "protocol/platform/PlatformSocial.h"
#include "protocol/platform/SocialV2.h"

namespace Veltrix::Platform::CrossGameSocial {

using namespace Promises;
using namespace Protos;

namespace {

/// Completes an untyped promise when the reply's result is SUCCESS, and fails it with the text otherwise.
template <class Reply>
Future<> ExpectSuccess(Future<Reply> request, std::string failureFormat)
{
    Future<> future;
    const auto promise = Promise<>::Create(future);
    // The callbacks hold their own copies of the promise and the text, because this function
    // returns before a late reply arrives.
    request
        .OnSucceeded(Unowned([promise, failureFormat](const Reply& reply) {
            // Each reply type has its own Result enumeration. Taking SUCCESS from the field's own
            // type lets one template serve them all, provided the reply has a Result with that
            // name.
            if (reply.Result == decltype(reply.Result)::SUCCESS)
                return promise.CompleteSucceeded();
            // The format is known only at run time, hence fmt::runtime. It should hold one
            // placeholder, which receives the result.
            promise.CompleteFailed(SocialException(fmt::format(fmt::runtime(failureFormat), reply.Result)));
        }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

FriendStatusDetails StatusOf(const GetFriendDetailsResponse::Types::FriendDetailsEntryProto& entry)
{
    // Starts from offline with no last game, and keeps those values if the entry has no player
    // status.
    FriendStatusDetails status{.DismissedSendInvites = entry.DismissedOutgoingGameInviteAppKeys};
    // Takes the app key of each listed invitation, whatever its status.
    for (const auto& invite : entry.OutgoingGameInviteStatus)
        status.SentInvites.push_back(invite.AppKey);
    if (const auto* playerStatus = entry.PlayerStatus.Get()) {
        // Only STATUS_ONLINE counts as online; any other value reads as offline.
        status.IsOnline = playerStatus->OnlineStatus == SocialV2Enum::Types::OnlineStatus::STATUS_ONLINE;
        status.LastAppPlayed = playerStatus->LastPlayedAppKey;
    }
    return status;
}

// Returns string literals, so the pointer stays valid. The caller handles SUCCESS beforehand; here
// it would fall into the default text.
const char* InviteFailure(InviteGameResponse::Types::Status status)
{
    using Status = InviteGameResponse::Types::Status;
    switch (status) {
    case Status::ERROR_UNKNOWN:
        return "The invite failed to send with an unknown error";
    case Status::ERROR_NOT_FRIEND:
        return "The caller does not have access to the user with the friend id";
    case Status::ERROR_EXCEED_LIMIT:
        return "The caller cannot send multiple invitations at a time";
    case Status::ERROR_ALREADY_SIGNED_UP:
        return "The friend already plays the calling game";
    case Status::ERROR_EMAIL_FAILED:
        return "We could not send a push, so we attempted an email and failed";
    default:
        return "Send invite response not recognized";
    }
}

} // namespace

void VeltrixFriendService::Initialize(const ServiceLocator& serviceLocator)
{
    m_crossGameSocialService = serviceLocator.TryGet<ICrossGameSocialService>();
    m_socialService = serviceLocator.TryGet<ISocialService>();
}

Future<FriendStatusDetails> VeltrixFriendService::GetFriendStatus(const std::string& friendId)
{
    using Result = GetFriendDetailsResponse::Types::Result;
    Future<FriendStatusDetails> future;
    const auto promise = Promise<FriendStatusDetails>::Create(future);
    // Asks for a list of one friend, which is why the reply must hold exactly one entry.
    m_crossGameSocialService->GetCrossGameFriendDetails({friendId})
        .OnSucceeded(Unowned([promise](const GetFriendDetailsResponse& reply) {
            // Has to come before the general check below, which would turn a disabled feature into
            // a failure.
            if (reply.Result == Result::ERROR_FEATURE_DISABLED)
                return promise.CompleteSucceeded(FriendStatusDetails());
            if (reply.Result != Result::SUCCESS) {
                return promise.CompleteFailed(
                    SocialException(fmt::format("Failed to get friend details with result: {}", reply.Result)));
            }
            // Guards front(), which needs a non-empty list. Two entries are refused as well, since
            // it would be unclear which one is meant.
            if (reply.FriendDetails.size() != 1)
                return promise.CompleteFailed(SocialException("Mismatched number of details returned."));
            promise.CompleteSucceeded(StatusOf(reply.FriendDetails.front()));
        }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

Future<> VeltrixFriendService::SetFriendNickname(const std::string& friendId, const std::string& nickname)
{
    return ExpectSuccess(m_crossGameSocialService->SetFriendNickname(friendId, nickname),
                         "Failed to set ID with result: {}");
}

Future<> VeltrixFriendService::RemoveFriend(const std::string& friendId)
{
    // Removal goes through the general social service, unlike the other calls of this class.
    return ExpectSuccess(m_socialService->RemoveFriend(friendId), "Failed remove friend with result: {}");
}

Future<> VeltrixFriendService::SendGameInvite(const std::string& appKey, const std::string& friendId)
{
    Future<> future;
    const auto promise = Promise<>::Create(future);
    // This reply carries a Status instead of a Result, and each status has its own message, so
    // ExpectSuccess does not fit.
    m_crossGameSocialService->SendGameInvite(appKey, friendId)
        .OnSucceeded(Unowned([promise](const InviteGameResponse& reply) {
            if (reply.Status == InviteGameResponse::Types::Status::SUCCESS)
                return promise.CompleteSucceeded();
            promise.CompleteFailed(SocialException(InviteFailure(reply.Status)));
        }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

Future<> VeltrixFriendService::DismissSendInvites(std::vector<std::string> inviteAppKeys, const std::string& friendId)
{
    return ExpectSuccess(m_crossGameSocialService->DismissSendInvites(std::move(inviteAppKeys), friendId),
                         "Failed to dismiss outgoing invites with: {}");
}

void GameInviteService::Initialize(const ServiceLocator& serviceLocator)
{
    m_crossGameSocialService = serviceLocator.TryGet<ICrossGameSocialService>();
}

Future<std::vector<GameInvite>> GameInviteService::GetGameInvites()
{
    using Result = GetIncomingGameInvitesResponse::Types::Result;
    Future<std::vector<GameInvite>> future;
    const auto promise = Promise<std::vector<GameInvite>>::Create(future);
    // The callback shares ownership of the cache instead of capturing the service, so it can still
    // write to it if the service is gone when the reply arrives.
    m_crossGameSocialService->GetIncomingGameInvites()
        .OnSucceeded(Unowned([promise, cache = m_cachedGameInvites](const GetIncomingGameInvitesResponse& reply) {
            // A disabled feature passes this check and skips the loop below. The caller then gets
            // an empty list, which also replaces the cached one. Other errors leave the cache as
            // it was.
            if (reply.Result != Result::SUCCESS && reply.Result != Result::ERROR_FEATURE_DISABLED) {
                return promise.CompleteFailed(
                    SocialException(fmt::format("Get Incoming Invites failed with result {}.", reply.Result)));
            }
            std::vector<GameInvite> invites;
            if (reply.Result == Result::SUCCESS) {
                for (const auto& invite : reply.Invites) {
                    invites.push_back({.AppKey = invite.AppKey,
                                       .FriendUsernames = invite.FriendProfileNames,
                                       .Status = InviteStatusExt::ToInviteStatus(invite.Status)});
                }
            }
            *cache = invites;
            // The cache already has its own copy, so the local list can be moved out. Listeners
            // that read CachedGameInvites find the new list.
            promise.CompleteSucceeded(std::move(invites));
        }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

Future<> GameInviteService::UpdateGameInvite(const std::string& appKey, InviteStatus updatedStatus)
{
    // Compares by number, so SEEN and READ must stay above NEW in the enumeration. Passing NEW
    // itself fails here, before a request is sent.
    if (int32_t(updatedStatus) <= int32_t(InviteStatus::NEW))
        return PromiseUtil::GetFailedFuture(SocialException("Update game invite has invalid status."));
    Future<> future;
    const auto promise = Promise<>::Create(future);
    // The cached invitations are not touched: they keep the old status until GetGameInvites
    // succeeds again.
    m_crossGameSocialService->UpdateIncomingGameInvite(appKey, InviteStatusExt::ToNewStatus(updatedStatus))
        .OnSucceeded(Unowned([promise](const UpdateIncomingGameInviteResponse& reply) {
            if (reply.Result == UpdateIncomingGameInviteResponse::Types::Result::SUCCESS)
                return promise.CompleteSucceeded();
            // The result code is left out of this message, unlike in the other failures that come
            // from a Result.
            promise.CompleteFailed(SocialException("Failed to update game invite."));
        }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

} // namespace Veltrix::Platform::CrossGameSocial
