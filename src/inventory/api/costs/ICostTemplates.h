#pragma once

#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/common/CostFwd.h"
#include "protocol/settings/ClientGameMasterTemplatesFwd.h"

namespace Tavro {

/// The prices that other templates name by their type.
class ICostTemplates : public virtual Object {
public:
    virtual const Protos::Settings::CostTemplateProto* TryGetTemplate(Protos::Common::CostType costType) const = 0;
};

} // namespace Tavro
