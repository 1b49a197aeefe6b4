#pragma once

#include <optional>

namespace Tavro {

class ISocializablePlayer;
struct PlayerPublicData;

/// A friend invite that the player received or sent.
class IFriendInvite {
public:
    virtual ~IFriendInvite() = default;

    virtual bool IsIncoming() const = 0;
    /// The inviting player of an incoming invite, the invited one of an outgoing.
    virtual const ISocializablePlayer& Player() const = 0;
    virtual const std::optional<PlayerPublicData>& PublicData() const = 0;
};

} // namespace Tavro
