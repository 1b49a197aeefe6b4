#include "platform/plugin/DeviceManager.h"

#include "platform/plugin/AsyncTaskQueue.h"
#include "platform/plugin/LogApi.h"
#include "platform/plugin/native/Bindings.h"

namespace Veltrix::Quarnix {

// clang-format off
Location DeviceManager::CurrentLocation() const { return LocationBindings::GetCurrentLocation(); }
std::string DeviceManager::CountryCode() const { return PluginBindings::GetDeviceCountryCode(); }
std::string DeviceManager::LanguageCode() const { return PluginBindings::GetDeviceLanguageCode(); }
std::string DeviceManager::Timezone() const { return PluginBindings::GetDeviceTimezone(); }
// clang-format on

void DeviceManager::OnNativeLocationUpdateEvent(const void* buffer)
{
    const auto location = PluginUtils::RecoverPluginEventParams<Location>(buffer);
    auto handlers = m_locationUpdate.Handlers();
    if (handlers.empty())
        return;
    AsyncTaskQueue::RunOnMain(Unowned([location, handlers = std::move(handlers)] {
        LogApi::LogInfo("Location update: lat {0}, lng {1}, altitude {2}, accuracy {3}, time {4}, type {5}, status {6}",
                        location.LatitudeDeg, location.LongitudeDeg, location.AltitudeM, location.AccuracyM,
                        location.TimestampS, location.LocationType, location.ProviderStatus);
        LogApi::Guarded([&] {
            for (const auto& handler : handlers)
                handler(location);
        });
    }));
}

} // namespace Veltrix::Quarnix
