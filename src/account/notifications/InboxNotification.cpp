/*
 * Converts an inbox entry from the platform's protocol into the game's own form and answers
 * questions about it. The constructor does all the copying: category, times, label flags and
 * variables. The raid lobby invitation stays encoded among the variables and is decoded only on
 * request.
 */
#include "account/notifications/InboxNotification.h"

#include "core/rpc/ServerTime.h"
#include "engine/base/Enum.h"
#include "protocol/platform/NotificationClient.h"
#include "protocol/social/Notification.h"
#include "raid/matchmaking/RaidLobbyInviteInfo.h"

namespace Tavro {
namespace {

using InboxLabel = Veltrix::Platform::Protos::ClientInbox_Label;
using Variable = Protos::Social::NotificationVariable;

// Labels without a flag of their own become Unset, which is a real bit and differs from None.
NotificationLabel FlagOf(InboxLabel label)
{
    switch (label) {
    case InboxLabel::UNREAD:
        return NotificationLabel::Unread;
    case InboxLabel::NEW:
        return NotificationLabel::New;
    case InboxLabel::IMMEDIATE:
        return NotificationLabel::Immediate;
    default:
        return NotificationLabel::Unset;
    }
}

} // namespace

InboxNotification::InboxNotification(const Veltrix::Platform::Protos::ClientInbox_Notification& proto)
    : Category(Engine::ParseEnum<Protos::Social::Notification>(proto.Category, true)
                   .value_or(Protos::Social::Notification::NOTIFICATION_UNSET))
    , CreationTime(DateTime::FromUnixMilliseconds(proto.CreateTimestampMs))
    , NotificationId(proto.NotificationId)
    , TitleKey(proto.TitleKey)
{
    // Zero or less means no expiry, so ExpirationTime stays empty and HasExpired returns false.
    if (proto.ExpireTimeMs > 0)
        ExpirationTime = DateTime::FromUnixMilliseconds(proto.ExpireTimeMs);
    // Flags are combined with OR: UNREAD and IMMEDIATE give 2 | 8 = 10, and a repeated label
    // changes nothing.
    for (const InboxLabel label : proto.Labels)
        Label |= static_cast<int32_t>(FlagOf(label));
    // The byte value wins over the literal when both are set, and for a repeated name the last
    // variable wins.
    for (const auto& variable : proto.Variables)
        NotificationVariables[variable.Name] = variable.ByteValue.empty()
                                                   ? variable.Literal
                                                   : std::string(variable.ByteValue.begin(), variable.ByteValue.end());
}

bool InboxNotification::HasExpired() const
{
    // The exact moment of expiry already counts as expired.
    return ExpirationTime && !(ServerTime::UTCNow() < *ExpirationTime);
}

std::optional<RaidLobbyInviteInfo> InboxNotification::TryGetRaidLobbyInviteInfo() const
{
    const std::string* invitation =
        NotificationVariables.TryGet(Engine::EnumName(Variable::NOTIFICATION_VARIABLE_RAID_LOBBY_INVITE_PROTO));
    const std::string* codename =
        NotificationVariables.TryGet(Engine::EnumName(Variable::NOTIFICATION_VARIABLE_CODENAME));
    if (!invitation || !codename)
        return std::nullopt;
    // A payload that does not decode is treated like a missing invitation, so callers never see
    // the exception.
    try {
        const auto proto = Protos::Social::RaidLobbyInviteProto::Parse(ToBytes(*invitation));
        return RaidLobbyInviteInfo::TryMake(proto, *codename, CreationTime, ExpirationTime);
    } catch (const Protocol::DecodeError&) {
        return std::nullopt;
    }
}

} // namespace Tavro
