#pragma once

#include "engine/object/Callback.h"

#include <string>

namespace Tavro {

class FortificationDetails;
struct FortifyMapRegionResult;

/// The fortification of the map's regions: their predicted health, upgrades and repairs.
class IMapRegionFortificationManager : public virtual Object {
public:
    /// Brought up to date; null for a region it does not know.
    virtual FortificationDetails* GetFortificationDetails(const std::string& regionId) = 0;
    virtual bool IsFortificationDamaged(const std::string& regionId) = 0;
    virtual void UpgradeFortification(const std::string& id,
                                      Callback<void(const FortifyMapRegionResult&)> callback) = 0;
    virtual void RepairFortification(const std::string& id, Callback<void(const FortifyMapRegionResult&)> callback) = 0;
};

} // namespace Tavro
