#pragma once

#include "platform/accounts/pacewell/services/BackgroundDeviceService.h"

#include <map>

namespace Veltrix::Platform::Pacewell::DeviceServices::inline Breadcrumb {

/// Making one creates its session in the library.
class BreadcrumbDeviceService final : public DeviceServiceOf<IBreadcrumbDeviceService, BgService::Breadcrumb> {
public:
    BreadcrumbDeviceService(Ref<IBackgroundApiService> api, BreadcrumbSessionInfo info);

    const std::string& Context() const override { return m_info.context; }
    bool Enabled() const override;
    Future<bool> Enable(bool enabled) override;

private:
    const BreadcrumbSessionInfo m_info;
};

/// Keeps the sessions by context.
class BreadcrumbDeviceServiceFactory final : public IBreadcrumbDeviceServiceFactory {
public:
    explicit BreadcrumbDeviceServiceFactory(Ref<IBackgroundApiService> api);

    std::shared_ptr<IBreadcrumbDeviceService>
    CreateSession(const std::optional<std::string>& context, int64_t durationS, int32_t minUpdateIntervalS,
                  const std::optional<std::string>& notificationMessage) override;
    std::shared_ptr<IBreadcrumbDeviceService> GetSession(const std::string& context) const override;
    std::vector<std::shared_ptr<IBreadcrumbDeviceService>> AllSessions() const;

private:
    const Ref<IBackgroundApiService> m_api;
    std::map<std::string, std::shared_ptr<IBreadcrumbDeviceService>> m_sessions;
};

} // namespace Veltrix::Platform::Pacewell::DeviceServices::inline Breadcrumb
