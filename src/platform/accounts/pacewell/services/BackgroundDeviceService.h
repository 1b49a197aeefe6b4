#pragma once

#include "platform/accounts/pacewell/api/IBackgroundApiService.h"
#include "platform/accounts/pacewell/services/IDeviceService.h"

namespace Veltrix::Platform::Pacewell::DeviceServices {

/// One kind of service: a bit of the library's configured set.
class BackgroundDeviceService : public virtual IDeviceService {
public:
    explicit BackgroundDeviceService(Ref<IBackgroundApiService> api)
        : m_api(std::move(api))
    {
    }

    std::string ToString() const override { return EnumName(Service()); }
    bool Available() const override { return HasAny(m_api->ServicesAvailable(), Service()); }
    bool Enabled() const override { return HasAny(m_api->ConfiguredServices(), Service()); }
    Future<bool> Enable(bool enabled) override;
    std::vector<Ref<IDevicePermission>> PermissionsRequired() const override;

protected:
    const Ref<IBackgroundApiService> m_api;
};

template <class Interface, BgService SERVICE>
class DeviceServiceOf : public BackgroundDeviceService, public Interface {
public:
    using BackgroundDeviceService::BackgroundDeviceService;
    BgService Service() const override { return SERVICE; }
};

using AwarenessDeviceService = DeviceServiceOf<IAwarenessDeviceService, BgService::Awareness>;
using FitnessDeviceService = DeviceServiceOf<IFitnessDeviceService, BgService::Fitness>;
using SensorDeviceService = DeviceServiceOf<ISensorDeviceService, BgService::Sensor>;

} // namespace Veltrix::Platform::Pacewell::DeviceServices
