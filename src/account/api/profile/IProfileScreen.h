#pragma once

#include "engine/object/Object.h"
#include "map/tiles/kit/LatLng.h"

#include <memory>
#include <string>

namespace Tavro {

class IFriend;
class IFriendInvite;

/// How the player stands to the other player that a profile shows.
enum class PlayerSocialFriendStatus : int32_t { None = 0, Friends = 1, IncomingInvite = 2, OutgoingInvite = 3 };

/// A player's profile, as the screens of other features open it; unprepared, it shows the player's own.
class IProfileScreen : public virtual Object {
public:
    /// Another player, with the public data the friend carries.
    virtual void Prepare(const std::shared_ptr<IFriend>& otherPlayer, PlayerSocialFriendStatus friendStatus,
                         bool showLumari) = 0;
    /// The other player of a pending invite, with the invite's public data; the robot panel shows.
    virtual void Prepare(const std::shared_ptr<IFriendInvite>& invite, PlayerSocialFriendStatus friendStatus) = 0;
    /// The owner of a map cartridge, known only by the codename.
    virtual void Prepare(const std::string& codename, VeltrixLabs::Client::LatLng latLng,
                         const std::string& regionID) = 0;
    /// The robot panel, filled for the player shown; a reset empties it instead, while the profile is out of sight,
    /// so that it is read afresh when it shows again.
    virtual void ConfigureHero(bool reset) = 0;
};

} // namespace Tavro
