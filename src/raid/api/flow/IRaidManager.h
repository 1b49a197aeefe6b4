#pragma once

#include "engine/object/Object.h"

#include <cstdint>
#include <optional>

namespace Tavro {

class RaidMetadata;

/// The raid that the player runs, floor by floor, as the fight's screens and actions read it.
class IRaidManager : public virtual Object {
public:
    /// The floor being fought, from 0.
    virtual int32_t CurrentEnemyIndex() const = 0;
    virtual const std::optional<Tavro::RaidMetadata>& RaidMetadata() const = 0;
    /// The floors after the current one; 0 on the last.
    virtual int32_t RemainingFloorCount() const = 0;
};

} // namespace Tavro
