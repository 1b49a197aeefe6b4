#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// Describes the fight that is about to start or is running. There is one, which each new fight overwrites.
class CombatContext final : public virtual Object {
public:
    bool IsRaidInTheSameRegion() const { return m_isRaidInTheSameRegion; }
    void SetIsRaidInTheSameRegion(bool isInSameRegion) { m_isRaidInTheSameRegion = isInSameRegion; }

private:
    bool m_isRaidInTheSameRegion = false;
};

} // namespace Tavro
