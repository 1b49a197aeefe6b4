#pragma once

#include "core/api/storage/StoredFile.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/object/Callback.h"
#include "engine/reflect/Fields.h"
#include "engine/routine/Task.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tavro {

/// Whether the phone has shown a reminder of one template.
struct LocalPushNotificationData {
    static void Describe(TypeBuilder<LocalPushNotificationData>& type);

    std::string TemplateID;
    bool Received = false;
};

/// The tracking of a reminder on Android, with the phone's id of it.
struct AndroidLocalPushNotificationData : LocalPushNotificationData {
    static void Describe(TypeBuilder<AndroidLocalPushNotificationData>& type);

    int32_t NotificationID = 0;
};

/// The tracking of a reminder on the other phone platform, whose ids are texts.
struct IOSLocalPushNotificationData : LocalPushNotificationData {
    static void Describe(TypeBuilder<IOSLocalPushNotificationData>& type);

    std::string NotificationID;
};

namespace Detail {
/// Waits, once a frame, until no one else holds the file, at most this long.
Task<> UntilFileIsFree(std::filesystem::path path, float maxSeconds);
} // namespace Detail

/// The reminders' tracking by template id, kept in "LocalPushNotificationTracking.json" as a JSON array.
template <class T>
class LocalPushNotifications : public virtual Object {
public:
    static constexpr const char* FILE_NAME = "LocalPushNotificationTracking.json";
    static constexpr float FILE_WAIT_SECONDS = 5;

    LocalPushNotifications()
        : m_file(FILE_NAME)
    {
    }

    std::vector<T> TrackedLocalPushNotifications() const
    {
        std::vector<T> records;
        for (const auto& [id, record] : m_data)
            records.push_back(record);
        return records;
    }

    bool HasReceivedNotification(const std::string& templateID) const
    {
        if (const T* record = m_data.TryGet(templateID))
            return record->Received;
        LogWarning("{} Not in tracked Local Push Notifications", templateID);
        return false;
    }

    void MarkReceived(const std::string& templateID)
    {
        if (T* record = m_data.TryGet(templateID))
            record->Received = true;
        else
            LogWarning("{} Not in tracked Local Push Notifications", templateID);
    }

    void SetNotificationData(T data) { m_data[data.TemplateID] = std::move(data); }
    const std::filesystem::path& PersistentDataPath() const { return m_file.Path(); }

    /// The file's records replace those of the same id in memory. An unreadable file is logged and set aside, and
    /// then onLoaded is not run.
    static Task<> Load(Ref<LocalPushNotifications> self, Callback<> onLoaded)
    {
        if (std::filesystem::exists(self->PersistentDataPath()))
            co_await Detail::UntilFileIsFree(self->PersistentDataPath(), FILE_WAIT_SECONDS);
        if (!self)
            co_return;
        // A file that can't be read is not saved over: the delivered reminders it tracks would be lost.
        const bool isRead = self->m_file.Read(Unowned([&](std::string_view text) {
            if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
                return;
            for (T& record : FromJson<std::vector<T>>(text))
                self->SetNotificationData(std::move(record));
        }));
        if (isRead)
            onLoaded();
    }

    static Task<> Save(Ref<LocalPushNotifications> self, Callback<> onSaved)
    {
        if (std::filesystem::exists(self->PersistentDataPath()))
            co_await Detail::UntilFileIsFree(self->PersistentDataPath(), FILE_WAIT_SECONDS);
        if (!self)
            co_return;
        for (const auto& [id, record] : self->m_data)
            LogInfo("Saving {} : {}", record.TemplateID, record.Received);
        self->m_file.Write(ToJson(self->TrackedLocalPushNotifications()));
        LogInfo("Saving local Push Notification Statuses");
        if (onSaved)
            onSaved();
    }

private:
    OrderedMap<std::string, T> m_data;
    StoredFile m_file;
};

} // namespace Tavro
