#include "account/notifications/LocalPushNotificationDataStore.h"
#include "account/notifications/LocalPushNotifications.h"
#include "engine/base/Files.h"
#include "engine/scene/SceneObject.h"
#include "fuzz/support/StoredFileRun.h"

#include <cstdlib>

using namespace Tavro;

namespace {

using Tracking = LocalPushNotifications<AndroidLocalPushNotificationData>;

Ref<LocalPushNotificationDataStore> LoadedStore()
{
    // Inactive, so that the store loads when told to and not on waking.
    const Ref<SceneObject> object = SceneObject::Create("Store");
    object->SetActive(false);
    const auto store = object->AddComponent<LocalPushNotificationDataStore>();
    store->Load();
    return store;
}

/// The scheduled notifications: whatever the file holds, there is a list, and what is saved reads back the same.
void CheckScheduled()
{
    const auto store = LoadedStore();
    if (!store->Data())
        std::abort();
    for (const LocalNotification& notification : store->Data()->ScheduledNotifications) {
        notification.IsExpired();
        notification.SerializedIntent();
    }
    const std::string loaded = ToJson(*store->Data());
    if (!store->Save())
        std::abort();
    const auto again = LoadedStore();
    if (!again->Data() || ToJson(*again->Data()) != loaded)
        std::abort();
}

/// Loads the tracking file; gives whether it was read, with the records it holds.
bool LoadTracking(Tracking& tracking)
{
    bool isLoaded = false;
    Tracking::Load(&tracking, Unowned([&] { isLoaded = true; }));
    return isLoaded;
}

/// The reminders' tracking: a file that is read saves and reads back the same records; one that is not is set aside,
/// and the next load starts with none.
void CheckTracking()
{
    Tracking tracking;
    const bool isRead = LoadTracking(tracking);
    for (const AndroidLocalPushNotificationData& record : tracking.TrackedLocalPushNotifications()) {
        if (tracking.HasReceivedNotification(record.TemplateID) != record.Received)
            std::abort();
    }
    if (!isRead) {
        Tracking fresh;
        if (!LoadTracking(fresh) || !fresh.TrackedLocalPushNotifications().empty())
            std::abort();
        return;
    }
    const std::string loaded = ToJson(tracking.TrackedLocalPushNotifications());
    bool isSaved = false;
    Tracking::Save(&tracking, Unowned([&] { isSaved = true; }));
    Tracking again;
    if (!isSaved || !LoadTracking(again) || ToJson(again.TrackedLocalPushNotifications()) != loaded)
        std::abort();
}

} // namespace

// The input is either of the local-notification files as a crash or another version left it: the scheduled list and
// the reminders' tracking. The client starts with whatever they hold.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = AsText({data, size});
    const Fuzz::StoredFileRun run("LocalPushNotificationCache.json", text);
    Files::WriteText(Fuzz::StoredFileRun::Folder() / Tracking::FILE_NAME, text);
    CheckScheduled();
    CheckTracking();
    return 0;
}
