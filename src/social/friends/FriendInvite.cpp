/*
 * Builds an invite from either of the two display messages. Each public constructor passes a
 * direction and the player summary to the private one, which derives both the player and the
 * public data from that same summary.
 */
#include "social/friends/FriendInvite.h"

#include "protocol/platform/PlatformSocial.h"
#include "social/api/friends/Friend.h"

namespace Tavro {

FriendInvite::FriendInvite(bool isIncoming, const Veltrix::Platform::Protos::PlayerSummaryProto& summary)
    : m_isIncoming(isIncoming)
    , m_player(summary)
    , m_publicData(Friend::PublicDataOf(summary))
{
}

FriendInvite::FriendInvite(const Veltrix::Platform::Protos::IncomingFriendInviteDisplayProto& display)
    : FriendInvite(true, display.Player.OrDefault())
{
}

FriendInvite::FriendInvite(const Veltrix::Platform::Protos::OutgoingFriendInviteDisplayProto& display)
    : FriendInvite(false, display.Player.OrDefault())
{
}

} // namespace Tavro
