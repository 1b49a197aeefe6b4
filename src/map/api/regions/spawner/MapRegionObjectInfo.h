#pragma once

#include "engine/object/Object.h"
#include "map/tiles/kit/LatLng.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Tavro {

/// Which regions a spawner refreshes on each of its ticks.
enum class RegionTarget : int32_t { None = 0, PlayerOccupiedRegion = 1, AllRegions = 2, AllRegionsByRange = 3 };

/// Names one object within its region. Objects that the server numbers by spawn point and cycle keep both
/// numbers, so that two objects never share a key.
struct MapRegionObjectKey {
    bool operator==(const MapRegionObjectKey&) const = default;

    int64_t First = 0;
    int64_t Second = 0;
};

/// Hears the life of the spawned object that it sits on: spawned, then despawned.
class IMapRegionObjectListener : public virtual Object {
public:
    virtual void OnSpawned(const std::string& regionID) = 0;
    virtual void OnDespawned() = 0;
};

/// What a spawner reads of the description of one object in a region: whether it may exist now, where it
/// stands, its region and its key. By default the info's own members of those names; a record of plain fields
/// specialises this.
template <class T>
struct MapRegionObjectInfoTraits {
    static bool IsSpawnValid(const T& info) { return info.IsSpawnValid(); }
    static VeltrixLabs::Client::LatLng SpawnLocation(const T& info) { return info.SpawnLocation(); }
    static const std::string& RegionID(const T& info) { return info.RegionID(); }
    static MapRegionObjectKey ObjectKey(const T& info) { return info.ObjectKey(); }
};

namespace MapRegionObjectInfos {

template <class T>
const T& Of(const T& info)
{
    return info;
}

template <class T>
const T& Of(const std::shared_ptr<T>& info)
{
    return *info;
}

template <class T>
bool IsNull(const T&)
{
    return false;
}

template <class T>
bool IsNull(const std::shared_ptr<T>& info)
{
    return !info;
}

} // namespace MapRegionObjectInfos

} // namespace Tavro

template <>
struct std::hash<Tavro::MapRegionObjectKey> {
    size_t operator()(const Tavro::MapRegionObjectKey& key) const
    {
        return std::hash<int64_t>()(key.First) * 1000003u ^ std::hash<int64_t>()(key.Second);
    }
};
