#pragma once

#include "account/api/notifications/INotificationCenter.h"
#include "sandbox/device/DeviceStorage.h"

#include <vector>

namespace Sandbox {

/// The phone's notification service. What is scheduled and what opened the game are kept in the phone's storage, so
/// they outlast the game; a notification is delivered once the device's clock reaches its time.
class DeviceNotifications final : public virtual Object, public Tavro::INotificationCenter {
public:
    /// One notification as the phone keeps it.
    struct Entry {
        int32_t id = 0;
        std::string channel;
        Tavro::PlatformNotification notification;
        bool isDisplayed = false; ///< Delivered and still in the shade.
    };

    explicit DeviceNotifications(DeviceStorage& storage);

    bool Initialize() override { return m_isAvailable; }
    void RegisterChannel(const Tavro::PlatformNotificationChannel& channel) override;
    int32_t SendNotification(const Tavro::PlatformNotification& notification, const std::string& channel) override;
    void SendNotificationWithExplicitID(const Tavro::PlatformNotification& notification, const std::string& channel,
                                        int32_t id) override;
    void CancelAllScheduledNotifications() override;
    void CancelScheduledNotification(int32_t id) override;
    void CancelDisplayedNotification(int32_t id) override;
    void CancelNotification(int32_t id) override;
    Tavro::PlatformNotificationStatus CheckScheduledNotificationStatus(int32_t id) override;
    std::optional<Tavro::PlatformNotificationIntent> GetLastNotificationIntent() override;
    void SetNotificationReceivedCallback(Callback<void(const Tavro::PlatformNotificationIntent&)> callback) override;

    /// Steering. A phone without the service refuses to start it.
    void SetAvailable(bool isAvailable) { m_isAvailable = isAvailable; }
    /// Those not cancelled and not yet due, soonest first.
    std::vector<Entry> Pending() const;
    const std::vector<std::string>& Channels() const { return m_channels; }
    /// The player taps a delivered notification: the game opens with it. False if there is none by that id.
    bool Open(int32_t id);
    /// The ids that the game took off the shade, oldest first.
    const std::vector<int32_t>& DisplayCancels() const { return m_displayCancels; }

private:
    std::vector<Entry> Load() const;
    void Store(const std::vector<Entry>& entries);
    void Post(Entry entry);

    DeviceStorage& m_storage;
    bool m_isAvailable = true;
    std::vector<std::string> m_channels;
    std::vector<int32_t> m_displayCancels;
    Callback<void(const Tavro::PlatformNotificationIntent&)> m_receivedCallback;
};

} // namespace Sandbox
