#pragma once

#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/player/AvatarFwd.h"

namespace Tavro {

/// A picture that a player can choose for the profile.
struct AvatarPortraitTemplate {
    Protos::Player::AvatarPortrait Portrait{};
    std::string Icon; ///< A sprite's name, perhaps with an extension.
    std::string Name;
    std::string Description;
};

/// The profile pictures.
class IAvatarPortraitTemplates : public virtual Object {
public:
    virtual const AvatarPortraitTemplate* TryGetTemplate(Protos::Player::AvatarPortrait portrait) const = 0;
};

} // namespace Tavro
