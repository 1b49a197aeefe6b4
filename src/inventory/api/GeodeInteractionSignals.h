#pragma once

#include "engine/object/Object.h"

#include <cstdint>

// The geode opening scene's own signals.

namespace Tavro {

enum class GeodeInteractionOpenResult : int32_t { BarelyOpen = 0, Normal = 1, Max = 2 };

/// How well a geode opens, from the number of taps that reach it while it flies.
struct GeodeInteractionOpenTier {
    static void Describe(TypeBuilder<GeodeInteractionOpenTier>& type);

    GeodeInteractionOpenResult Result = GeodeInteractionOpenResult::BarelyOpen;
    uint32_t MinNumberOfTaps = 0;
};

/// A swipe was too short or too slow to throw the geode.
struct GeodeDidResistSignal {};

/// The geode has landed and opened.
struct GeodeDidOpenSignal {
    GeodeInteractionOpenTier Tier;
    bool HasBonus = false;
};

} // namespace Tavro
