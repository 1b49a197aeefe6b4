#pragma once

#include "engine/object/Object.h"

#include <cstdint>

namespace Tavro {

enum class ARHitTestType : int32_t {
    OnInput = 0,    ///< On a new touch.
    Continuous = 1, ///< Every frame, at the middle of the screen.
};

/// Finds where the player points at a detected surface, and says so with ARDidDetectHitTestSignal.
class IARHitTestController : public virtual Object {
public:
    virtual ARHitTestType HitTestType() const = 0;
    virtual void SetHitTestType(ARHitTestType type) = 0;
    virtual bool IsEnabled() const = 0;
    /// Says so with ARHitTestDidToggleSignal when the value changes.
    virtual void Toggle(bool isEnabled) = 0;
};

} // namespace Tavro
