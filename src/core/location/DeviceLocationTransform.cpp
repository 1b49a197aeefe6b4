#include "core/location/DeviceLocationTransform.h"

#include "core/api/location/ILocationProvider.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/api/space/IMapManager.h"

namespace Tavro {

void DeviceLocationTransform::Describe(TypeBuilder<DeviceLocationTransform>& type)
{
    type.Inject(&DeviceLocationTransform::m_mapManager).Inject(&DeviceLocationTransform::m_locationProvider);
}

void DeviceLocationTransform::Follow()
{
    // A map without its view puts every place at its origin, which is not where the phone is.
    if (!m_mapManager->IsInitialized())
        return;
    if (const auto location = m_locationProvider->Location())
        m_worldPosition = m_mapManager->GeoToWorldPosition(*location);
}

} // namespace Tavro
