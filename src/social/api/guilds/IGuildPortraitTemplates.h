#pragma once

#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/guild/GuildAvatarFwd.h"

namespace Tavro {

/// A picture that a guild can choose.
struct GuildPortraitTemplate {
    Protos::Guild::GuildPortrait Portrait{};
    std::string Icon;
    std::string Name;
    std::string Description;
};

/// The guild pictures.
class IGuildPortraitTemplates : public virtual Object {
public:
    virtual const GuildPortraitTemplate* TryGetTemplate(Protos::Guild::GuildPortrait portrait) const = 0;
};

} // namespace Tavro
