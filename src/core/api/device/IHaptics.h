#pragma once

#include "engine/base/Enum.h"

namespace Tavro {

enum class HapticStrength : int32_t { Default, Warning, Failure, Success, Light, Medium, Heavy, Vibrate, Selection };

/// The port to the haptics plugin, which has one pattern for each strength and one switch.
class IHaptics {
public:
    virtual ~IHaptics() = default;

    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool isEnabled) = 0;
    virtual void Play(HapticStrength pattern) = 0;
};

} // namespace Tavro
