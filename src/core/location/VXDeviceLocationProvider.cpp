/*
 * Subscribes to the plugin's location updates and seeds itself with the current location, so that
 * both arrive through the same handler.
 */
#include "core/location/VXDeviceLocationProvider.h"

#include "core/api/plugin/PluginSingleton.h"
#include "engine/runtime/Time.h"
#include "platform/plugin/IQuarnixPlugin.h"

namespace Tavro {

void VXDeviceLocationProvider::Initialize()
{
    m_deviceManager = PluginSingleton::Get()->DeviceManager();
    m_deviceManager->LocationUpdate() += {this, &VXDeviceLocationProvider::OnLocationUpdate};
    OnLocationUpdate(m_deviceManager->CurrentLocation());
}

void VXDeviceLocationProvider::Dispose()
{
    // The manager is still empty if Initialize never ran.
    if (m_deviceManager)
        m_deviceManager->LocationUpdate() -= {this, &VXDeviceLocationProvider::OnLocationUpdate};
}

void VXDeviceLocationProvider::OnLocationUpdate(const Quarnix::Location& location)
{
    m_location = LatLng{location.LatitudeDeg, location.LongitudeDeg};
    // The time of arrival here, not one taken from the report.
    m_locationTimestamp = Time::UtcNow();
}

} // namespace Tavro
