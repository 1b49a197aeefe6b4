/*
 * Turns the server's inbox messages into the client's own notifications.
 * InboxDidUpdateSignal::From hands each entry of a reply to the InboxNotification constructor,
 * which converts labels, times and variables once, so that later questions need only the stored
 * fields and, for expiry, the server's clock. TryGetRelicUnlockInfo builds on TryGetVariable and
 * decodes the payload afresh at each call.
 */
#include "account/api/notifications/InboxNotification.h"

#include "core/api/rpc/ServerTime.h"
#include "core/api/util/TimeUtility.h"
#include "engine/base/Enum.h"
#include "protocol/platform/NotificationClient.h"
#include "protocol/platform/NotificationInboxRpc.h"
#include "protocol/social/Notification.h"

namespace Tavro {
namespace {

using InboxLabel = Veltrix::Platform::Protos::ClientInbox_Label;
using Variable = Protos::Social::NotificationVariable;

/// The first Tollak category, and how many there are.
constexpr uint32_t TOLLAK_FIRST = 1000;
constexpr uint32_t TOLLAK_COUNT = 8;

NotificationLabel FlagOf(InboxLabel label)
{
    switch (label) {
    case InboxLabel::UNSET_LABEL:
        return NotificationLabel::Unset;
    case InboxLabel::UNREAD:
        return NotificationLabel::Unread;
    case InboxLabel::NEW:
        return NotificationLabel::New;
    case InboxLabel::IMMEDIATE:
        return NotificationLabel::Immediate;
    }
    // A label value outside the cases adds no bit, so the rest of the notification's labels still
    // count.
    return NotificationLabel::None;
}

} // namespace

InboxNotification::InboxNotification(const Veltrix::Platform::Protos::ClientInbox_Notification& proto)
    : Category(Engine::ParseEnum<Protos::Social::Notification>(proto.Category, true)
                   .value_or(Protos::Social::Notification::NOTIFICATION_UNSET))
    , CreationTime(TimeUtility::ServerUnixTimeToUTC(proto.CreateTimestampMs))
    , NotificationId(proto.NotificationId)
    , TitleKey(proto.TitleKey)
{
    // Zero or less means no expiry: ExpirationTime stays empty and HasExpired then answers false.
    if (proto.ExpireTimeMs > 0)
        ExpirationTime = TimeUtility::ServerUnixTimeToUTC(proto.ExpireTimeMs);
    // Labels add up as bits: UNREAD and NEW give 2 | 4 = 6, and a repeated label changes nothing.
    for (const InboxLabel label : proto.Labels)
        Label |= static_cast<int32_t>(FlagOf(label));
    for (const auto& variable : proto.Variables) {
        // Type comes from the variable's name; a name that does not parse gets the enumeration's
        // zero value but keeps its text and bytes.
        NotificationVariables.push_back({.Name = variable.Name,
                                         .Literal = variable.Literal,
                                         .LookupTable = variable.LookupTable,
                                         .Type = Engine::ParseEnum<Variable>(variable.Name).value_or(Variable{}),
                                         .ByteString = variable.ByteValue});
    }
}

bool InboxNotification::HasExpired() const
{
    return ExpirationTime && !(ServerTime::UTCNow() < *ExpirationTime);
}

bool InboxNotification::IsTollakNotification() const
{
    // One unsigned comparison checks both ends: 1007 gives 7 and passes, 1008 gives 8 and fails,
    // and 999 wraps round to 4294967295 and fails.
    return uint32_t(Category) - TOLLAK_FIRST < TOLLAK_COUNT;
}

const NotificationVariable* InboxNotification::TryGetVariable(Variable type) const
{
    for (const NotificationVariable& variable : NotificationVariables) {
        if (variable.Type == type)
            return &variable;
    }
    return nullptr;
}

std::optional<RelicUnlockNotificationInfo> InboxNotification::TryGetRelicUnlockInfo() const
{
    const NotificationVariable* payload = TryGetVariable(Variable::NOTIFICATION_RELIC_UNLOCK_COMPLETE_PROTO);
    if (!payload)
        return std::nullopt;
    // A payload that does not decode is treated like a missing one, so the caller has a single
    // empty case to handle.
    try {
        const auto proto = Protos::Social::RelicUnlockCompleteNotificationProto::Parse(payload->ByteString);
        return RelicUnlockNotificationInfo{proto.RelicItemId, proto.RelicUnlockerItemId};
    } catch (const Protocol::DecodeError&) {
        return std::nullopt;
    }
}

InboxDidUpdateSignal InboxDidUpdateSignal::From(const Veltrix::Platform::Protos::GetNotificationInboxOutProto& reply,
                                                InboxUpdateResult result)
{
    InboxDidUpdateSignal signal{.Result = result};
    for (const auto& notification : reply.Inbox.OrDefault().Notifications)
        signal.InboxNotifications.emplace_back(notification);
    return signal;
}

} // namespace Tavro
