#pragma once

#include "engine/base/DateTime.h"
#include "engine/object/Object.h"

namespace Tavro {

/// How a fortification gains and loses health.
struct FortificationHealthData {
    int32_t HealthPerLevel = 0;
    Duration HealthDecayTime;
    int64_t HealthDecayAmount = 0; ///< Lost with each full decay time.
};

/// All zero until the template arrives.
class IFortificationHealthGameMasterTemplates : public virtual Object {
public:
    virtual const FortificationHealthData& HealthData() const = 0;
};

} // namespace Tavro
