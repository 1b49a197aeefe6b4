#include "platform/accounts/pacewell/services/BreadcrumbDeviceService.h"

#include "engine/base/Log.h"

namespace Veltrix::Platform::Pacewell::DeviceServices::inline Breadcrumb {

namespace {

void Require(bool holds, std::string_view message, std::string_view parameter)
{
    if (!holds)
        throw ArgumentError("{} (Parameter '{}')", message, parameter);
}

} // namespace

BreadcrumbDeviceService::BreadcrumbDeviceService(Ref<IBackgroundApiService> api, BreadcrumbSessionInfo info)
    : DeviceServiceOf(std::move(api))
    , m_info(std::move(info))
{
    m_api->CreateBreadcrumbSession(m_info);
}

bool BreadcrumbDeviceService::Enabled() const
{
    const bool isActive = m_api->QueryBreadcrumbSession(Context()).sessionActive;
    LogInfo("Enabled called for {}: active {}", Context(), isActive ? "True" : "False");
    return isActive;
}

Future<bool> BreadcrumbDeviceService::Enable(bool enabled)
{
    const auto renewToken = [api = m_api](bool worked) {
        if (worked)
            api->GetAndUpdateBackgroundToken();
    };
    return m_api->EnableBreadcrumbSession(Context(), enabled).OnSucceeded({m_api, renewToken});
}

BreadcrumbDeviceServiceFactory::BreadcrumbDeviceServiceFactory(Ref<IBackgroundApiService> api)
    : m_api(std::move(api))
{
}

std::shared_ptr<IBreadcrumbDeviceService>
BreadcrumbDeviceServiceFactory::CreateSession(const std::optional<std::string>& context, int64_t durationS,
                                              int32_t minUpdateIntervalS,
                                              const std::optional<std::string>& notificationMessage)
{
    Require(context.has_value(), "Parameter must not be null", "context");
    Require(durationS >= 1, "Duration must be positive", "durationS");
    Require(minUpdateIntervalS >= 1, "Minimum update interval must be positive", "minUpdateIntervalS");
    Require(notificationMessage.has_value(), "Notification message must not be null", "notificationMesssage");

    if (const auto older = GetSession(*context); older && older->Enabled()) {
        LogError("Session {} is still running. Please disable it before recreating.", *context);
        return nullptr;
    }
    LogInfo("Creating new breadcrumb session with context: {}", *context);
    return m_sessions[*context] = std::make_shared<BreadcrumbDeviceService>(
               m_api, BreadcrumbSessionInfo{*context, durationS, minUpdateIntervalS, *notificationMessage});
}

std::shared_ptr<IBreadcrumbDeviceService> BreadcrumbDeviceServiceFactory::GetSession(const std::string& context) const
{
    const auto found = m_sessions.find(context);
    return found != m_sessions.end() ? found->second : nullptr;
}

std::vector<std::shared_ptr<IBreadcrumbDeviceService>> BreadcrumbDeviceServiceFactory::AllSessions() const
{
    std::vector<std::shared_ptr<IBreadcrumbDeviceService>> sessions;
    for (const auto& [context, session] : m_sessions)
        sessions.push_back(session);
    return sessions;
}

} // namespace Veltrix::Platform::Pacewell::DeviceServices::inline Breadcrumb
