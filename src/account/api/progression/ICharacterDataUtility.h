#pragma once

#include "engine/object/Object.h"

#include <cstdint>

namespace Tavro {

/// The level summary that an XP bar shows, as of the last UpdateData.
class ICharacterDataUtility : public virtual Object {
public:
    virtual void UpdateData() = 0;

    virtual int64_t CurrentXp() const = 0;
    virtual int64_t CurrentLevel() const = 0;
    virtual int64_t XpRequiredToLevelUp() const = 0;
    virtual int64_t XpRequiredToLevelUpSubsequentLevel() const = 0;
    /// From 0 to 1.
    virtual float ProgressPercent() const = 0;
    virtual bool IsMaxLevel() const = 0;
};

} // namespace Tavro
