#pragma once

#include "engine/object/Callback.h"
#include "engine/object/Ref.h"

namespace Tavro {

class IMapRegionGeode;
struct ClientRelicSpawnData;
struct MapGeodeData;

/// A priced geode with a companion inside, which the map opens as the player taps it.
class ITinkrelCollectionScreen : public virtual Object {
public:
    virtual void Prepare(const MapGeodeData& geodeData, const ClientRelicSpawnData& relicSpawnData,
                         Ref<IMapRegionGeode> spawnedGeode, Callback<> onCollect = {}) = 0;
};

} // namespace Tavro
