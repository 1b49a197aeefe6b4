/*
 * Logs what the messaging SDK delivers to two components, whose callbacks are registered with the
 * engine's reflection in Describe.
 */
#include "platform/telemetry/marketing/PandexChannelSources.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

#include <nlohmann/json.hpp>

namespace Veltrix::Platform::Marketing::Notifications {

void PandexChannelNewsfeedSource::Describe(TypeBuilder<PandexChannelNewsfeedSource>& type)
{
    type.Method<&PandexChannelNewsfeedSource::NewsFeedReceivedCallback>();
}

void PandexChannelNewsfeedSource::NewsFeedReceivedCallback(const std::string& message)
{
    LogInfo("PandexChannelNewsfeedSource Received Message: {}", message);
    // With exceptions turned off, malformed text parses to a discarded value, which fails the
    // is_object test below.
    const nlohmann::json feed = nlohmann::json::parse(message, nullptr, false);
    // The contains test must come before the indexing, since a const JSON object cannot be indexed
    // by a key it lacks.
    if (!feed.is_object() || !feed.contains("cards") || !feed["cards"].is_array())
        return;
    for (const nlohmann::json& card : feed["cards"])
        LogInfo("PandexChannelNewsfeedSource Card: {}", card.dump());
}

void PandexChannelNotificationSource::Describe(TypeBuilder<PandexChannelNotificationSource>& type)
{
    type.Method<&PandexChannelNotificationSource::InAppMessageReceivedCallback>();
}

void PandexChannelNotificationSource::InAppMessageReceivedCallback(const std::string& message)
{
    LogInfo("InAppMessageReceivedCallback message: {}", message);
}

} // namespace Veltrix::Platform::Marketing::Notifications
