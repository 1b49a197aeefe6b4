#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/routine/Task.h"
#include "protocol/Protos.h"
#include "protocol/guild/GuildAvatarFwd.h"

namespace Tavro {

/// The pictures that a guild can wear.
class IGuildProfilePictureAssetArchive : public virtual Object {
public:
    /// None, with an error line, without a template.
    virtual Task<Ref<Sprite>> GetAsync(Protos::Guild::GuildPortrait portrait) = 0;
};

} // namespace Tavro
