#pragma once

#include "account/api/progression/PlayerPublicData.h"
#include "social/api/friends/IFriend.h"

#include <string>

namespace Tavro {

/// A friend of the player's friends list. Two friends are the same only when they are the same object.
class Friend final : public IFriend {
public:
    Friend(std::string codename, std::string playerId, std::optional<PlayerPublicData> publicData = std::nullopt);
    /// The list's entry knows only the codename and the player id.
    explicit Friend(const Veltrix::Platform::Protos::GetFriendsListOutProto_FriendProto& proto);
    /// The public data comes from the summary's bytes; bytes that are none leave it unknown.
    explicit Friend(const Veltrix::Platform::Protos::PlayerSummaryProto& proto);

    /// The summary's public data; unreadable bytes leave it unknown.
    static std::optional<PlayerPublicData> PublicDataOf(const Veltrix::Platform::Protos::PlayerSummaryProto& summary);

    const std::string& Codename() const override { return m_codename; }
    const std::string& PlayerId() const override { return m_playerId; }
    bool CanSendGift() const override { return m_canSendGift; }
    bool FriendHasUnopenedGift() const override { return m_friendHasUnopenedGift; }
    const std::vector<std::shared_ptr<IGiftBox>>& GiftBoxes() const override { return m_giftBoxes; }
    bool IsOnline() const override { return m_isOnline; }
    const std::optional<PlayerPublicData>& PublicData() const override { return m_publicData; }
    const std::optional<Tavro::BuddyCharacter>& BuddyCharacter() const override;
    void UpdateGiftData(const Corvane::SharedProtos::Social::FriendGiftDataProto& data) override;
    void UpdateFriendDetails(const Veltrix::Platform::Protos::FriendDetailsProto& details) override;

private:
    std::string m_codename;
    std::string m_playerId;
    std::optional<PlayerPublicData> m_publicData;
    std::vector<std::shared_ptr<IGiftBox>> m_giftBoxes;
    bool m_isOnline = false;
    bool m_canSendGift = false;
    bool m_friendHasUnopenedGift = false;
};

} // namespace Tavro
