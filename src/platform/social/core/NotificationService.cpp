/*
 * Turns each notification call into one social action sent through the service's handler. The
 * action constant is a template argument that selects the request, and the braces fill in its
 * fields. Most methods return the handler's future untouched, so callers get the server's reply
 * and any failure directly. Opting out of categories is different: its empty reply is converted to
 * a future without a value.
 */
#include "platform/social/core/NotificationService.h"

#include "protocol/Empty.h"
#include "protocol/platform/NotificationClient.h"
#include "protocol/platform/NotificationInboxRpc.h"
#include "protocol/platform/SocialAction.h"

namespace Veltrix::Platform::CrossGameSocial {

using namespace Protos;
using Promises::Failure;
using Promises::Promise;
using Social::Protos::SocialAction;

auto NotificationService::RegisterPushNotificationGcmToken(GcmToken gcmToken)
    -> Future<PushNotificationRegistryOutProto>
{
    // Sets only the GCM field. The APN variant uses the same action, so the field that is filled
    // in tells the two apart.
    return m_socialRpcHandler.SendSocialAction<SocialAction::REGISTER_PUSH_NOTIFICATION>(
        {.GcmToken = std::move(gcmToken)});
}

auto NotificationService::RegisterPushNotificationApnToken(ApnToken apnToken)
    -> Future<PushNotificationRegistryOutProto>
{
    return m_socialRpcHandler.SendSocialAction<SocialAction::REGISTER_PUSH_NOTIFICATION>(
        {.ApnToken = std::move(apnToken)});
}

auto NotificationService::UnregisterPushNotificationGcmToken(GcmToken gcmToken)
    -> Future<PushNotificationRegistryOutProto>
{
    // Must carry the token to be removed, since the action alone does not identify it.
    return m_socialRpcHandler.SendSocialAction<SocialAction::UNREGISTER_PUSH_NOTIFICATION>(
        {.GcmToken = std::move(gcmToken)});
}

auto NotificationService::UnregisterPushNotificationApnToken(ApnToken apnToken)
    -> Future<PushNotificationRegistryOutProto>
{
    return m_socialRpcHandler.SendSocialAction<SocialAction::UNREGISTER_PUSH_NOTIFICATION>(
        {.ApnToken = std::move(apnToken)});
}

auto NotificationService::UpdateNotification(std::vector<std::string> notificationIds,
                                             std::vector<int64_t> createTimestampMs,
                                             NotificationState notificationState) -> Future<UpdateNotificationOutProto>
{
    // Both vectors go out as given, without a check that their lengths agree. The single state
    // applies to the whole request.
    return m_socialRpcHandler.SendSocialAction<SocialAction::UPDATE_NOTIFICATION>(
        {.NotificationIds = std::move(notificationIds),
         .CreateTimestampMs = std::move(createTimestampMs),
         .State = notificationState});
}

auto NotificationService::GetInbox(bool isHistory, bool isReverse, int64_t notBeforeMs)
    -> Future<GetNotificationInboxOutProto>
{
    // The three values are passed on unchanged, so a zero or negative time is left for the server
    // to interpret.
    return m_socialRpcHandler.SendSocialAction<SocialAction::GET_INBOX>(
        {.IsHistory = isHistory, .IsReverse = isReverse, .NotBeforeMs = notBeforeMs});
}

auto NotificationService::OptOutPushNotificationCategories(std::vector<std::string> notificationCategories) -> Future<>
{
    Future<> future;
    // Create ties the promise to the local future, which must happen before the future is
    // returned.
    const auto promise = Promise<>::Create(future);
    // The callbacks may run after this method has returned, so each holds its own copy of the
    // promise. Both outcomes must complete it, or the caller would wait forever.
    m_socialRpcHandler
        .SendSocialAction<SocialAction::OPT_OUT_PUSH_NOTIFICATION_CATEGORY>(
            {.Categories = std::move(notificationCategories)})
        .OnSucceeded(Unowned([promise](const Protocol::Empty&) { promise.CompleteSucceeded(); }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

} // namespace Veltrix::Platform::CrossGameSocial
