#pragma once

#include "characters/api/loadout/BuddyCharacter.h"
#include "protocol/platform/PlatformSocialFwd.h"
#include "protocol/social/GiftFwd.h"
#include "social/api/friends/ISocializablePlayer.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tavro {

class IGiftBox;
struct PlayerPublicData;

/// A friend, as the profile screens and the invite screen show one.
class IFriend : public ISocializablePlayer {
public:
    /// The server allows a gift to this friend now.
    virtual bool CanSendGift() const = 0;
    /// The friend still holds an unopened gift from the player.
    virtual bool FriendHasUnopenedGift() const = 0;
    /// Gift boxes from this friend.
    virtual const std::vector<std::shared_ptr<IGiftBox>>& GiftBoxes() const = 0;
    virtual bool IsOnline() const = 0;
    virtual const std::optional<PlayerPublicData>& PublicData() const = 0;
    virtual const std::optional<Tavro::BuddyCharacter>& BuddyCharacter() const = 0;
    virtual void UpdateGiftData(const Corvane::SharedProtos::Social::FriendGiftDataProto& data) = 0;
    virtual void UpdateFriendDetails(const Veltrix::Platform::Protos::FriendDetailsProto& details) = 0;
};

} // namespace Tavro
