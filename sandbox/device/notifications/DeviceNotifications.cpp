/*
 * Keeps scheduled notifications as a JSON array in the device's storage and works out their
 * delivery from the clock. No list is held in memory: a method that changes entries loads the
 * array, edits the copy and stores it whole, so an edit without the final Store is lost. No timer
 * runs either; an entry counts as delivered as soon as its fire time is reached. Opening a
 * delivered entry saves it under a second key, from which the last intent is later read.
 */
#include "sandbox/device/notifications/DeviceNotifications.h"

#include "engine/runtime/Time.h"
#include "sandbox/device/Device.h"

#include <algorithm>

namespace Sandbox {

namespace {

constexpr const char* STORAGE_KEY = "notifications";
constexpr const char* INTENT_KEY = "notifications.openedWith";
constexpr const char* NEXT_ID_KEY = "notifications.nextId";
// Writing and parsing share this format; its seven fractional digits keep fire times to 100
// nanoseconds.
constexpr const char* TIME_FORMAT = "yyyy-MM-dd'T'HH:mm:ss.fffffff";

const Device::Extension NOTIFICATIONS([](Device& device) {
    device.Add<DeviceNotifications, Tavro::INotificationCenter>(device.Storage());
});

// The keys and their types must match FromStored, which reads back both the list and the saved
// intent.
Json ToStored(const DeviceNotifications::Entry& entry)
{
    return Json::Members{{"id", int64_t(entry.id)},
                         {"channel", entry.channel},
                         {"title", entry.notification.Title},
                         {"text", entry.notification.Text},
                         {"fireTime", entry.notification.FireTime.ToString(TIME_FORMAT)},
                         {"autoCancel", entry.notification.ShouldAutoCancel},
                         {"intentData", entry.notification.IntentData},
                         {"displayed", entry.isDisplayed}};
}

DeviceNotifications::Entry FromStored(const Json& json)
{
    return {.id = int32_t(json["id"].AsInteger()),
            .channel = json["channel"].AsString(),
            .notification = {.Title = json["title"].AsString(),
                             .Text = json["text"].AsString(),
                             .FireTime = DateTime::ParseExact(json["fireTime"].AsString(), TIME_FORMAT).value(),
                             .ShouldAutoCancel = json["autoCancel"].AsBool(),
                             .IntentData = json["intentData"].AsString()},
            .isDisplayed = json["displayed"].AsBool()};
}

// Scheduled and delivered are told apart here alone, by the device's local time, so moving that
// clock changes the answer. An entry is due at exactly its fire time.
bool IsDue(const DeviceNotifications::Entry& entry)
{
    return Time::LocalNow() >= entry.notification.FireTime;
}

} // namespace

DeviceNotifications::DeviceNotifications(DeviceStorage& storage)
    : m_storage(storage)
{
}

std::vector<DeviceNotifications::Entry> DeviceNotifications::Load() const
{
    std::vector<Entry> entries;
    // Before the first Store there is no array under the key, and the result is an empty list.
    if (const Json stored = m_storage.Get(STORAGE_KEY); stored.IsArray()) {
        for (const Json& entry : stored.AsArray())
            entries.push_back(FromStored(entry));
    }
    return entries;
}

void DeviceNotifications::Store(const std::vector<Entry>& entries)
{
    Json::Array stored;
    for (const Entry& entry : entries)
        stored.push_back(ToStored(entry));
    m_storage.Set(STORAGE_KEY, std::move(stored));
}

void DeviceNotifications::RegisterChannel(const Tavro::PlatformNotificationChannel& channel)
{
    // Registering the same id again changes nothing; only ids are kept, in the order of first
    // registration.
    if (std::ranges::find(m_channels, channel.Id) == m_channels.end())
        m_channels.push_back(channel.Id);
}

void DeviceNotifications::Post(Entry entry)
{
    std::vector<Entry> entries = Load();
    // An id occurs once in the list: posting it again drops the old entry and puts the new one at
    // the end.
    std::erase_if(entries, [&](const Entry& old) { return old.id == entry.id; });
    entries.push_back(std::move(entry));
    Store(entries);
}

int32_t DeviceNotifications::SendNotification(const Tavro::PlatformNotification& notification,
                                              const std::string& channel)
{
    // The next id lives in storage, so numbering carries on after a restart. The first call finds
    // no number, returns 1 and stores 2. The sum is made in 64 bits, so adding one cannot overflow
    // the 32-bit id.
    const Json next = m_storage.Get(NEXT_ID_KEY);
    const int32_t id = next.IsNumber() ? int32_t(next.AsInteger()) : 1;
    m_storage.Set(NEXT_ID_KEY, int64_t(id) + 1);
    Post({.id = id, .channel = channel, .notification = notification});
    return id;
}

void DeviceNotifications::SendNotificationWithExplicitID(const Tavro::PlatformNotification& notification,
                                                         const std::string& channel, int32_t id)
{
    Post({.id = id, .channel = channel, .notification = notification});
}

void DeviceNotifications::CancelAllScheduledNotifications()
{
    std::vector<Entry> entries = Load();
    // Delivered entries stay, since only what is still waiting counts as scheduled.
    std::erase_if(entries, [](const Entry& entry) { return !IsDue(entry); });
    Store(entries);
}

void DeviceNotifications::CancelScheduledNotification(int32_t id)
{
    std::vector<Entry> entries = Load();
    std::erase_if(entries, [id](const Entry& entry) { return entry.id == id && !IsDue(entry); });
    Store(entries);
}

void DeviceNotifications::CancelDisplayedNotification(int32_t id)
{
    // The id is noted even when no entry matches it.
    m_displayCancels.push_back(id);
    std::vector<Entry> entries = Load();
    for (Entry& entry : entries) {
        if (entry.id == id && IsDue(entry))
            entry.isDisplayed = false;
    }
    Store(entries);
}

// Removes the entry whether it is due or not, after which its status is Unknown.
void DeviceNotifications::CancelNotification(int32_t id)
{
    std::vector<Entry> entries = Load();
    std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
    Store(entries);
}

Tavro::PlatformNotificationStatus DeviceNotifications::CheckScheduledNotificationStatus(int32_t id)
{
    using Status = Tavro::PlatformNotificationStatus;
    if (!m_isAvailable)
        return Status::Unavailable;
    const std::vector<Entry> entries = Load();
    const auto found = std::ranges::find(entries, id, &Entry::id);
    if (found == entries.end())
        return Status::Unknown;
    return IsDue(*found) ? Status::Delivered : Status::Scheduled;
}

std::optional<Tavro::PlatformNotificationIntent> DeviceNotifications::GetLastNotificationIntent()
{
    // Reading does not clear the intent, so it is returned again until another notification is
    // opened.
    const Json opened = m_storage.Get(INTENT_KEY);
    if (!opened.IsObject())
        return std::nullopt;
    const Entry entry = FromStored(opened);
    return Tavro::PlatformNotificationIntent{
        .Id = entry.id, .Channel = entry.channel, .Notification = entry.notification};
}

void DeviceNotifications::SetNotificationReceivedCallback(
    Callback<void(const Tavro::PlatformNotificationIntent&)> callback)
{
    m_receivedCallback = std::move(callback);
}

std::vector<DeviceNotifications::Entry> DeviceNotifications::Pending() const
{
    std::vector<Entry> entries = Load();
    std::erase_if(entries, [](const Entry& entry) { return IsDue(entry); });
    // The sort is stable, so entries with equal fire times keep their stored order.
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return entry.notification.FireTime; });
    return entries;
}

bool DeviceNotifications::Open(int32_t id)
{
    std::vector<Entry> entries = Load();
    const auto found = std::ranges::find(entries, id, &Entry::id);
    if (found == entries.end() || !IsDue(*found))
        return false;
    // The intent is saved first, because erasing the entry invalidates `found`. An auto-cancelled
    // entry is gone afterwards and a second Open of it returns false; others can be opened again.
    m_storage.Set(INTENT_KEY, ToStored(*found));
    if (found->notification.ShouldAutoCancel)
        entries.erase(found);
    else
        found->isDisplayed = false;
    Store(entries);
    return true;
}

} // namespace Sandbox
