/*
 * Checks a notification's delivery time against the device's local clock and writes its intent as
 * JSON, so value 3 gives {"Intent":3}.
 */
#include "account/notifications/LocalNotification.h"

#include "engine/runtime/Time.h"

#include <fmt/format.h>

namespace Tavro {

bool LocalNotification::IsExpired() const
{
    return Time::LocalNow() > DeliveryTime;
}

std::string LocalNotification::SerializedIntent() const
{
    return fmt::format(R"({{"Intent":{}}})", static_cast<int32_t>(Intent));
}

} // namespace Tavro
