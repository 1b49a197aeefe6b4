#pragma once

#include "engine/object/Object.h"

#include <cstdint>

namespace Tavro {

/// Whose picture the selection screen chooses.
enum class PictureSelectLocation : int32_t { PlayerProfile = 0, GuildProfile = 1 };

/// The chooser of a profile picture, the player's or their guild's, as other screens open it.
class IProfilePictureSelectScreen : public virtual Object {
public:
    virtual void Prepare(PictureSelectLocation location) = 0;
};

} // namespace Tavro
