/*
 * Adapts a lobby member to the friend interface, for the profile screen. The constructor copies
 * code name, public data and robot from the LobbyPlayer, and nothing changes them afterwards: the
 * update methods do nothing, so a later lobby reply needs a new object.
 */
#pragma once

#include "account/api/progression/PlayerPublicData.h"
#include "social/api/friends/IFriend.h"

namespace Tavro {

// Declared only, since the header takes it by reference.
struct LobbyPlayer;

/// A lobby member as a friend, to open the member's profile: online, with its robot, and no gifts either way.
class LobbyFriend final : public IFriend {
public:
    explicit LobbyFriend(const LobbyPlayer& player);

    const std::string& Codename() const override { return m_codename; }
    const std::string& PlayerId() const override { return m_playerId; }
    // Both gift answers are fixed, matching the gift boxes, which are never filled.
    bool CanSendGift() const override { return false; }
    bool FriendHasUnopenedGift() const override { return false; }
    const std::vector<std::shared_ptr<IGiftBox>>& GiftBoxes() const override { return m_giftBoxes; }
    bool IsOnline() const override { return true; }
    const std::optional<PlayerPublicData>& PublicData() const override { return m_publicData; }
    const std::optional<Tavro::BuddyCharacter>& BuddyCharacter() const override { return m_buddyCharacter; }
    void UpdateGiftData(const Corvane::SharedProtos::Social::FriendGiftDataProto&) override {}
    void UpdateFriendDetails(const Veltrix::Platform::Protos::FriendDetailsProto&) override {}

private:
    std::vector<std::shared_ptr<IGiftBox>> m_giftBoxes;
    std::optional<PlayerPublicData> m_publicData;
    std::optional<Tavro::BuddyCharacter> m_buddyCharacter;
    std::string m_codename;
    std::string m_playerId;
};

} // namespace Tavro
