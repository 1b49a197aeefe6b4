#pragma once

#include "di/Lifecycle.h"
#include "engine/object/Ref.h"
#include "map/api/space/IMapManager.h"

#include <cstdint>
#include <memory>

namespace Di {
class Container;
}

namespace Veltrix::Platform::Maps {
class IMapViewManager;
}

namespace Tavro {

class MapSettings;

/// A view of the platform's map of its own, around a far region, removed again when its region goes.
class RemoteMapView final : public IDisposable {
public:
    static void Describe(TypeBuilder<RemoteMapView>& type);

    class Factory;

    void Dispose() override;

    int32_t MapViewID = 0;

private:
    Ref<Veltrix::Platform::Maps::IMapViewManager> m_mapViewManager;
};

/// Adds the view around the region's centre, as wide as the player's own map.
class RemoteMapView::Factory final : public virtual Object {
public:
    static void Describe(TypeBuilder<Factory>& type);

    std::unique_ptr<RemoteMapView> Create();

private:
    Ref<Di::Container> m_container;
    Ref<Veltrix::Platform::Maps::IMapViewManager> m_mapViewManager;
    LatLng m_viewLocation;
    Ref<MapSettings> m_mapSettings;
};

} // namespace Tavro
