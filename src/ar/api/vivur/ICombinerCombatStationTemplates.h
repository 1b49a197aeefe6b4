#pragma once

#include "engine/base/DateTime.h"
#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/vivur/VivurFwd.h"

namespace Tavro {

/// What using a station of a vivur fight does.
struct CombinerCombatStationData {
    std::string TemplateID;
    Protos::Vivur::VivurCombatStation Station{};
    Duration ActionDuration;
    Duration ActionCooldown;
    std::optional<int32_t> DamageAmount; ///< Only for an attack.
};

/// The stations of vivur fights. It is not bound: ask the template service.
class ICombinerCombatStationTemplates : public virtual Object {
public:
    virtual const CombinerCombatStationData* TryGetTemplate(Protos::Vivur::VivurCombatStation kind) const = 0;
};

} // namespace Tavro
