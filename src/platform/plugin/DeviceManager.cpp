#include "platform/plugin/DeviceManager.h"

#include "platform/plugin/AsyncTaskQueue.h"
#include "platform/plugin/LogApi.h"
#include "platform/plugin/native/Bindings.h"

#include <array>
#include <cmath>

namespace Veltrix::Quarnix {
namespace {

/// A number as the log's composite formats write it: 15 significant digits with no trailing zeros, and the exponent
/// form for the very large and the very small.
struct LoggedNumber {
    double value;
};

/// An enumeration's name, or its digits when it has none.
template <ScopedEnum E>
struct LoggedName {
    E value;
};

/// Room for the line with seven numbers of the longest form and two names.
constexpr size_t LOCATION_LINE_ROOM = 320;

} // namespace
} // namespace Veltrix::Quarnix

template <>
struct fmt::formatter<Veltrix::Quarnix::LoggedNumber> : fmt::formatter<std::string_view> {
    auto format(Veltrix::Quarnix::LoggedNumber number, fmt::format_context& context) const
    {
        const double value = number.value;
        if (std::isnan(value))
            return fmt::format_to(context.out(), "NaN");
        if (std::isinf(value))
            return fmt::format_to(context.out(), "{}", value > 0 ? "Infinity" : "-Infinity");
        // Zero has no sign in the composite form.
        return fmt::format_to(context.out(), "{:.15G}", value == 0 ? 0.0 : value);
    }
};

template <class E>
struct fmt::formatter<Veltrix::Quarnix::LoggedName<E>> : fmt::formatter<std::string_view> {
    auto format(Veltrix::Quarnix::LoggedName<E> name, fmt::format_context& context) const
    {
        for (const Engine::EnumEntry& entry : Engine::EnumEntries<E>()) {
            if (entry.value == static_cast<int64_t>(name.value))
                return fmt::format_to(context.out(), "{}", entry.name);
        }
        return fmt::format_to(context.out(), "{}", static_cast<int64_t>(name.value));
    }
};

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
        // A fix comes about once a second while the player walks: its line is written in a fixed buffer, so that the
        // frames between the server's polls allocate nothing.
        std::array<char, LOCATION_LINE_ROOM> line{};
        const auto written = fmt::format_to_n(
            line.data(), line.size() - 1,
            "Location update: lat {}, lng {}, altitude {}, accuracy {}, time {}, type {}, status {}",
            LoggedNumber{location.LatitudeDeg}, LoggedNumber{location.LongitudeDeg}, LoggedNumber{location.AltitudeM},
            LoggedNumber{location.AccuracyM}, LoggedNumber{location.TimestampS}, LoggedName{location.LocationType},
            LoggedName{location.ProviderStatus});
        *written.out = '\0';
        LogApi::WriteLine({}, LogLevel::Info, line.data());
        LogApi::Guarded([&] {
            for (const auto& handler : handlers)
                handler(location);
        });
    }));
}

} // namespace Veltrix::Quarnix
