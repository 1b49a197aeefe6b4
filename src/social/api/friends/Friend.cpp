/*
 * Builds a friend from a list entry or a player summary, then updates it in place as gift data and
 * details arrive. Public data is decoded from the summary's bytes at construction and again on
 * each details update.
 */
#include "social/api/friends/Friend.h"

#include "engine/base/Log.h"
#include "protocol/platform/PlatformSocial.h"
#include "protocol/runtime/AnyMessage.h"
#include "protocol/social/Gift.h"
#include "social/api/gifting/GiftBox.h"

namespace Tavro {

std::optional<PlayerPublicData> Friend::PublicDataOf(const Veltrix::Platform::Protos::PlayerSummaryProto& summary)
{
    // A decode error ends here as a warning, so one unreadable profile does not interrupt the
    // caller's work on other friends.
    try {
        return PlayerPublicData::FromBytes(summary.PublicData);
    } catch (const Protocol::DecodeError& error) {
        LogWarning("The public data of {} could not be read: {}", summary.Codename, error.what());
        return std::nullopt;
    }
}

Friend::Friend(std::string codename, std::string playerId, std::optional<PlayerPublicData> publicData)
    : m_codename(std::move(codename))
    , m_playerId(std::move(playerId))
    , m_publicData(std::move(publicData))
{
}

Friend::Friend(const Veltrix::Platform::Protos::GetFriendsListOutProto_FriendProto& proto)
    : Friend(proto.Codename, proto.PlayerId)
{
}

Friend::Friend(const Veltrix::Platform::Protos::PlayerSummaryProto& proto)
    : Friend(proto.Codename, proto.PlayerId, PublicDataOf(proto))
{
}

const std::optional<Tavro::BuddyCharacter>& Friend::BuddyCharacter() const
{
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::optional<Tavro::BuddyCharacter> NONE;
    return m_publicData ? m_publicData->BuddyCharacter : NONE;
}

void Friend::UpdateGiftData(const Corvane::SharedProtos::Social::FriendGiftDataProto& data)
{
    // Data about another player is ignored and changes nothing.
    if (data.FriendId != m_playerId)
        return;
    m_friendHasUnopenedGift = data.FriendHasUnopenedGift;
    m_canSendGift = data.CanSendGift;
    // Emptied first, so the list holds the latest box or nothing, and repeated updates do not pile
    // up.
    m_giftBoxes.clear();
    if (data.GiftBoxFromFriend)
        m_giftBoxes.push_back(std::make_shared<GiftBox>(*data.GiftBoxFromFriend));
}

void Friend::UpdateFriendDetails(const Veltrix::Platform::Protos::FriendDetailsProto& details)
{
    m_isOnline =
        details.OnlineStatus == Veltrix::Platform::Protos::FriendDetailsProto::Types::OnlineStatus::STATUS_ONLINE;
    // Replaces the old data even when the new bytes are unreadable. Unlike UpdateGiftData, this
    // method compares no id, so the caller must match the details to the friend.
    m_publicData = PublicDataOf(details.Player.OrDefault());
}

} // namespace Tavro
