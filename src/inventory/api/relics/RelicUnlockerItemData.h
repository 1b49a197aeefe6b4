#pragma once

#include "protocol/Protos.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

/// The name and description of a kind of relic unlocker.
struct RelicUnlockerItemData {
    Protos::Settings::RelicUnlockerItemDisplayTemplateProto DisplayTemplateProto;
    Protos::Relic::RelicUnlockerType Type{};
};

} // namespace Tavro
