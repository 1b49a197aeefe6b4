#pragma once

#include "platform/accounts/pacewell/services/IDeviceService.h"

namespace Veltrix::Platform::Pacewell::DeviceServices {

/// Awareness, fitness and sensor as one service, limited to the kinds that are set as supported.
class PacewellDeviceService final : public IPacewellDeviceService {
public:
    explicit PacewellDeviceService(Ref<IPacewellProvider> provider);

    std::string ToString() const override;
    void SetSupportedServices(BgService services) override { m_supportedServices = services; }
    BgService Service() const override { return m_supportedServices; }
    bool Available() const override { return !OfferedKinds().empty(); }
    bool Enabled() const override;
    Future<bool> Enable(bool enabled) override;
    std::vector<Ref<IDevicePermission>> PermissionsRequired() const override;

    /// Runs exactly the supported kinds whose permissions are granted.
    Future<bool> EnableAllPermitted();

private:
    IPacewellProvider& Provider() const;
    std::vector<Ref<IDeviceService>> AllKinds() const;
    /// Those that are supported and available.
    std::vector<Ref<IDeviceService>> OfferedKinds() const;

    const Ref<IPacewellProvider> m_provider;
    BgService m_supportedServices = BgService::Unset;
};

} // namespace Veltrix::Platform::Pacewell::DeviceServices
