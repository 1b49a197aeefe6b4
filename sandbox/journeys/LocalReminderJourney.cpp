/*
 * Leaves the game with a beacon's notice scheduled, then returns through that notice and checks
 * what the phone still holds and what was reported to it. Play asks the game's own managers for
 * the reminders and the notice, and reads the outcome from the device's notifications, while the
 * runtime's focus stands for leaving and coming back. The steps build on each other: the
 * preference is saved before the notice is asked for, and the pending entries are counted after
 * focus is lost.
 */
#include "account/api/notifications/ILocalPushNotificationManager.h"
#include "account/api/player/IPlayerManager.h"
#include "di/Context.h"
#include "engine/base/Files.h"
#include "engine/ports/Folders.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "map/regions/beacons/screens/ActiveBeaconScreens.h"
#include "sandbox/device/notifications/DeviceNotifications.h"
#include "sandbox/journeys/FirstLaunch.h"

namespace Sandbox {

namespace {

using Tavro::NotificationType;

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    const auto player = Contexts::Root()->Resolve<Tavro::IPlayerManager>();
    bool isSaved = false;
    // The flag takes the callback's answer, not the mere fact that it came, so a save reported as
    // false leaves the wait below unfulfilled.
    player->UpdatePushNotificationPreferences(true, Unowned([&](bool saved) { isSaved = saved; }));
    journey.WaitFor("reminders switched on", [&] { return isSaved; });
    // A beacon's notice, as the beacons ask for one.
    const auto notices = Contexts::Root()->Resolve<Tavro::ILocalPushNotificationManager>();
    notices->ScheduleNotification(NotificationType::BeaconFoundRewards);

    DeviceNotifications& phone = journey.GetDevice().Get<DeviceNotifications>();
    journey.GetDevice().GetRuntime().SetFocus(false);
    journey.RunFrames(2);
    journey.Expect(phone.Pending().size() == 3, "the two reminders and the beacon's notice on the phone");
    journey.Expect(Files::Exists(Folders::Persistent() / "LocalPushNotificationCache.json"), "the notices' file");
    journey.Expect(Files::Exists(Folders::Persistent() / "LocalPushNotificationTracking.json"), "the reminders' file");
    // Zero means "not found" here. The entry is told by its exact intent text, and a later match
    // would replace an earlier one.
    int32_t beaconNotice = 0;
    for (const DeviceNotifications::Entry& entry : phone.Pending()) {
        if (entry.notification.IntentData == R"({"Intent":1})")
            beaconNotice = entry.id;
    }
    journey.Expect(beaconNotice != 0, "the beacon's notice with its intent");

    // An hour and a half later the player opens the game from the beacon's notice.
    Time::SetUtcNow(Time::UtcNow() + Duration::FromMinutes(90));
    // The notice is opened while the game is still out of focus, so the tap is already there when
    // focus returns.
    journey.Expect(phone.Open(beaconNotice), "the beacon's notice delivered");
    journey.GetDevice().GetRuntime().SetFocus(true);
    journey.WaitFor("the notice reported", [&] { return phone.DisplayCancels().size() == 1; });
    journey.Expect(phone.DisplayCancels().front() == beaconNotice, "the beacon's notice taken off the shade");
    // The notice opens the beacons' list on the map.
    journey.WaitFor("the beacons' list",
                    [] { return bool(Scenes::FindComponent<Tavro::ActiveBeaconsViewController>()); });
    journey.RunSeconds(1);
    journey.Screenshot("beacons-from-the-notice");
    journey.Back();
    journey.WaitFor("the list to close", [] { return !Scenes::FindComponent<Tavro::ActiveBeaconsViewController>(); });

    // Leaving and coming back again does not report the same notice twice.
    journey.GetDevice().GetRuntime().SetFocus(false);
    journey.RunFrames(2);
    journey.GetDevice().GetRuntime().SetFocus(true);
    // A second report would need time to show; counting at once could pass too early.
    journey.RunSeconds(3);
    journey.Expect(phone.DisplayCancels().size() == 1, "the notice reported once");
    // Three entries were pending at the first leave; two now means that the notice was not added
    // again.
    journey.Expect(phone.Pending().size() == 2, "the reminders scheduled again, the expired notice not");
    journey.Screenshot("back-on-the-map");
}

const Script SCRIPT("Leaves the game with reminders switched on, so that the phone holds the reminders and a beacon's "
                    "notice, and comes back from the notice, which is reported once",
                    &Play);

} // namespace

} // namespace Sandbox
