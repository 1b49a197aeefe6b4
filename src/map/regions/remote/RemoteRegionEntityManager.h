#pragma once

#include "di/Lifecycle.h"
#include "engine/object/Ref.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/api/regions/details/RegionDetails.h"
#include "protocol/map/MapObjectFwd.h"

#include <memory>

namespace Tavro {

class SignalBus;

/// Hands a far region's view the one region it shows, once, as if the map had just found it.
class RemoteRegionEntityManager final : public IInitializable, public IDisposable {
public:
    static void Describe(TypeBuilder<RemoteRegionEntityManager>& type);

    void Initialize() override;
    void Dispose() override {}

    void DispatchUpdate(MapRegionUpdateType type,
                        const std::shared_ptr<const Corvane::SharedProtos::Map::ClientMapObjectProto>& proto);

private:
    Ref<SignalBus> m_signalBus;
    RegionDetails m_remoteRegionDetails;
};

} // namespace Tavro
