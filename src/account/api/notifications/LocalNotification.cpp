/*
 * Describes the fields of local notifications to the reflection system and carries the intent
 * through the phone as JSON text: SerializedIntent writes it, and IntentData::TryParse reads it
 * back.
 */
#include "account/api/notifications/LocalNotification.h"

#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/reflect/Fields.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"

#include <fmt/format.h>

namespace Tavro {

void LocalNotification::Describe(TypeBuilder<LocalNotification>& type)
{
    type.Field<&LocalNotification::ID>()
        .Field<&LocalNotification::Type>()
        .Field<&LocalNotification::Title>()
        .Field<&LocalNotification::Description>()
        .Field<&LocalNotification::DeliveryTime>()
        .Field<&LocalNotification::ChannelID>()
        .Field<&LocalNotification::ScheduleType>()
        .Field<&LocalNotification::Intent>();
}

bool LocalNotification::IsExpired() const
{
    return Time::LocalNow() > DeliveryTime;
}

std::string LocalNotification::SerializedIntent() const
{
    // The doubled braces are fmt's escape for single ones. The key must stay the one that TryParse
    // looks up.
    return fmt::format(R"({{"Intent":{}}})", static_cast<int32_t>(Intent));
}

void IntentData::Describe(TypeBuilder<IntentData>& type)
{
    type.Field<&IntentData::Intent>();
}

std::optional<IntentData> IntentData::TryParse(std::string_view text)
{
    try {
        const Json json = Json::Parse(text);
        // The order matters: the key is read only once the text is known to be an object that has
        // it. The number itself is not checked against the members of NotificationIntent.
        if (!json.IsObject() || !json.Find("Intent") || !json["Intent"].IsNumber())
            return std::nullopt;
        return FromJson<IntentData>(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace Tavro
