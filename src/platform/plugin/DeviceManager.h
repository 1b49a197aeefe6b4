#pragma once

#include "platform/plugin/IDeviceManager.h"

namespace Veltrix::Quarnix {

/// Asks the native plugin about the device, and brings its location updates to the main thread.
class DeviceManager final : public IDeviceManager {
public:
    SharedEvent<const Location&>& LocationUpdate() override { return m_locationUpdate; }
    Location CurrentLocation() const override;
    std::string CountryCode() const override;
    std::string LanguageCode() const override;
    std::string Timezone() const override;

    /// Called on a native thread.
    void OnNativeLocationUpdateEvent(const void* buffer);

private:
    SharedEvent<const Location&> m_locationUpdate;
};

} // namespace Veltrix::Quarnix
