#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/armoment/ArMomentFwd.h"

namespace Tavro {

/// Where the content of an AR moment is.
struct ClientArMomentTemplate {
    Protos::ArMoment::ArMoment TemplateId{};
    bool Enabled = false;
    std::string SceneName;
    std::string AssetBundleName;
    std::string CameraPrefab;
    std::string CameraPrefabFallback;
    std::string SetupPrefab;
    std::string SetupPrefabFallback;
    std::string ArExperiencePrefab;
};

/// The AR moments, by template id.
class IClientArMomentTemplates : public virtual Object {
public:
    virtual const OrderedMap<std::string, ClientArMomentTemplate>& Templates() const = 0;
};

} // namespace Tavro
