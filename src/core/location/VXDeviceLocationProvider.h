/*
 * Declares a provider that answers reads from the last report it kept, without a call to the
 * plugin.
 */
#pragma once

#include "core/api/location/ILocationProvider.h"
#include "di/Lifecycle.h"
#include "platform/plugin/IDeviceManager.h"

namespace Tavro {

/// The device's position, as the platform plugin reports it.
class VXDeviceLocationProvider final : public ILocationProvider, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

    std::optional<LatLng> Location() const override { return m_location; }
    DateTime LocationTimestamp() const override { return m_locationTimestamp; }

private:
    void OnLocationUpdate(const Quarnix::Location& location);

    // Empty until Initialize has taken the first report.
    std::optional<LatLng> m_location;
    DateTime m_locationTimestamp;
    // Kept so that Dispose can unsubscribe from the manager that Initialize subscribed to.
    Ref<Quarnix::IDeviceManager> m_deviceManager;
};

} // namespace Tavro
