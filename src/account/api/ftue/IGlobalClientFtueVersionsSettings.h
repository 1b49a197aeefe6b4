#pragma once

#include "engine/object/Object.h"

#include <cstdint>

namespace Tavro {

enum class PlayerTutorialType : int32_t;

/// The version of each first-time tutorial, as telemetry reports it.
class IGlobalClientFtueVersionsSettings : public virtual Object {
public:
    /// 0 for any other tutorial, and until the settings arrive.
    virtual int32_t GetVersion(PlayerTutorialType type) const = 0;
};

} // namespace Tavro
