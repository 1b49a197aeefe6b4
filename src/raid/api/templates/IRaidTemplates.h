#pragma once

#include "engine/object/Object.h"
#include "protocol/Protos.h"

namespace Corvane::SharedProtos::Raid {
enum class RaidTemplateId : int32_t;
}
namespace Corvane::SharedProtos::Settings {
struct ClientRaidTemplateProto;
}

namespace Tavro {

/// The titles, pictures and entry prices of the raids.
class IRaidTemplates : public virtual Object {
public:
    virtual const Protos::Settings::ClientRaidTemplateProto* TryGetTemplate(Protos::Raid::RaidTemplateId id) const = 0;
};

} // namespace Tavro
