/*
 * Holds an invite's direction, player and public data, all set at construction and read through
 * const accessors.
 */
#pragma once

#include "account/api/progression/PlayerPublicData.h"
#include "protocol/platform/PlatformSocialFwd.h"
#include "social/api/friends/IFriendInvite.h"
#include "social/friends/SocializablePlayer.h"

namespace Tavro {

/// One entry of the invite lists, rebuilt on every listing.
class FriendInvite final : public IFriendInvite {
public:
    // The message type alone decides the direction: this one makes IsIncoming() true, the outgoing
    // one makes it false.
    explicit FriendInvite(const Veltrix::Platform::Protos::IncomingFriendInviteDisplayProto& display);
    explicit FriendInvite(const Veltrix::Platform::Protos::OutgoingFriendInviteDisplayProto& display);

    bool IsIncoming() const override { return m_isIncoming; }
    // The reference points into this invite, so a caller that keeps it must keep the invite alive
    // as well.
    const ISocializablePlayer& Player() const override { return m_player; }
    // May hold no value, so test it before reading.
    const std::optional<PlayerPublicData>& PublicData() const override { return m_publicData; }

private:
    FriendInvite(bool isIncoming, const Veltrix::Platform::Protos::PlayerSummaryProto& summary);

    bool m_isIncoming = false;
    SocializablePlayer m_player;
    std::optional<PlayerPublicData> m_publicData;
};

} // namespace Tavro
