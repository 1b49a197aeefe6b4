#pragma once

#include "engine/scene/Component.h"

namespace Veltrix::Platform::Marketing::Notifications {

/// Receives the messaging SDK's news feed and logs its cards; shows nothing.
class PandexChannelNewsfeedSource final : public Component {
public:
    static void Describe(TypeBuilder<PandexChannelNewsfeedSource>& type);
    /// The feed as the SDK sends it: a JSON object whose "cards" lists the cards.
    void NewsFeedReceivedCallback(const std::string& message);
};

/// Receives the messaging SDK's in-app messages and logs them; shows nothing.
class PandexChannelNotificationSource final : public Component {
public:
    static void Describe(TypeBuilder<PandexChannelNotificationSource>& type);
    void InAppMessageReceivedCallback(const std::string& message);
};

} // namespace Veltrix::Platform::Marketing::Notifications
