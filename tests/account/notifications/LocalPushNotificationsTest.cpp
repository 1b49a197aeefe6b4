/*
 * Drives the local notification manager and its Android handler against a simulated phone, with
 * the clock, the time zone and the application's focus set by the tests. Notices are single
 * messages handed to the manager; reminders come from templates and are posted by the handler when
 * the game loses focus. Regaining focus reports the notice that opened the game and marks
 * delivered reminders. The cache file and the tracking file carry this state between runs, so
 * several tests read them directly. Tests prepare templates, preferences and the phone first, then
 * call Start, then move focus and time.
 */
#include "account/AccountInstaller.h"
#include "account/notifications/AndroidLocalPushNotificationHandler.h"
#include "account/notifications/EditorLocalPushNotificationHandler.h"
#include "account/notifications/LocalPushNotificationArchive.h"
#include "account/notifications/LocalPushNotificationDataStore.h"
#include "account/notifications/LocalPushNotificationTemplates.h"
#include "core/api/rpc/ServerTime.h"
#include "engine/base/Files.h"
#include "engine/content/Content.h"
#include "engine/runtime/Time.h"
#include "sandbox/content/Authored.h"
#include "sandbox/device/notifications/DeviceNotifications.h"
#include "signals/DeviceSignals.h"
#include "tests/inventory/LocalizedTest.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/ui/StageTest.h"

namespace Tavro {

namespace {

using Sandbox::DeviceNotifications;
using testing::Return;
using testing::ReturnRef;
using ReminderProto = Protos::Settings::LocalPushNotificationTemplateProto;

// A UTC moment. The fixture sets the offset to zero, so it is also the phone's wall-clock noon
// until a test changes the offset.
const DateTime NOON = *DateTime::Parse("2026-03-14T12:00:00Z");

/// The manager and the Android handler over the sandbox's phone, with a player who may or may not want reminders.
class LocalPushNotificationsTest : public LocalizedTest {
protected:
    // Everything the manager and the handler depend on is provided or bound here, before Start
    // resolves them. Time is fixed first, so nothing built later sees the real clock.
    LocalPushNotificationsTest()
    {
        Time::SetUtcOffset(Duration::Zero());
        SetNow(NOON);
        m_storage.emplace(Folder() / "phone.json");
        m_phone = std::make_shared<DeviceNotifications>(*m_storage);
        Ports::Provide<INotificationCenter>(m_phone);
        // Set as a default action, which a later ON_CALL in a test overrides; that is how a test
        // logs the player out halfway.
        ON_CALL(m_player, IsLoggedIn()).WillByDefault(Return(true));
        // The mock returns a reference to the fixture's field, so a test that changes the field
        // changes what the next reader sees.
        ON_CALL(m_player, PlayerPreferences()).WillByDefault(ReturnRef(m_preferences));
        m_preferences.PushNotificationsIsEnabled = true;

        Container& container = GetContainer();
        container.BindInstance<IPlayerManager>(m_player);
        container.BindInstance<ILocalPushNotificationTemplates>(m_templates);
        container.BindInstance(CreateComponent<LocalPushNotificationDataStore>());
        Sandbox::Authored::Mount();
        m_archive = Content::Load<LocalPushNotificationArchive>("account/messages/LocalPushNotifications");
        container.BindInstance(m_archive);
        container.Bind<AndroidLocalPushNotificationHandler>().WithInterfaces();
        container.Bind<LocalPushNotificationManager>().WithInterfaces();
        Declare<ApplicationFocusDidChangeSignal>();
        // Both recordings begin before the container starts, so signals fired during the start are
        // caught too.
        m_expired = &Record<LocalPushNotificationDidExpireSignal>();
        m_opened = &Record<LocalPushNotificationDidOpenWithIntentSignal>();
    }

    // Kept apart from the constructor so that a test can first add templates, schedule a notice,
    // shift the time zone or take the notification service away.
    void Start()
    {
        StartContainer();
        m_manager = Resolve<LocalPushNotificationManager>();
        m_handler = Resolve<AndroidLocalPushNotificationHandler>();
        RunFrames();
    }

    // Moves the device's clock and the server's clock together; moving one alone would leave code
    // that reads the other in the old time.
    static void SetNow(DateTime now)
    {
        Time::SetUtcNow(now);
        ServerTime::SetUTCNow(now);
    }

    // Losing focus stands for leaving the game and regaining it for coming back. The frames
    // afterwards let the work that the signal starts finish before a test looks at the result.
    void SetFocus(bool isFocused)
    {
        Bus().Fire(ApplicationFocusDidChangeSignal{.IsFocused = isFocused});
        RunFrames(2);
    }

    // The delivery time counts from the phone's local time at the call, so a notice made after
    // SetNow or an offset change is relative to the new clock. An id of 0 asks the manager to
    // assign one.
    static LocalNotification Notice(NotificationType type, Duration fromNow, int32_t id = 0)
    {
        return {.ID = id,
                .Type = type,
                .Title = "ID_TITLE",
                .DeliveryTime = Time::LocalNow() + fromNow,
                .ScheduleType = NotificationScheduleType::Immediately,
                .Intent = NotificationIntent::ActiveBeacons};
    }

    void AddReminder(const std::string& id, ReminderProto proto) { m_templates.AddOrUpdateTemplate(id, proto); }

    std::optional<Sandbox::DeviceNotifications::Entry> Pending(int32_t id) const
    {
        for (const auto& entry : m_phone->Pending()) {
            if (entry.id == id)
                return entry;
        }
        return std::nullopt;
    }

    testing::NiceMock<MockPlayerManager> m_player;
    PlayerPreferences m_preferences;
    LocalPushNotificationTemplates m_templates;
    // Declared before m_phone, which is built on it: members are destroyed in reverse order, so
    // the fixture gives up its phone first.
    std::optional<Sandbox::DeviceStorage> m_storage;
    std::shared_ptr<DeviceNotifications> m_phone;
    Ref<LocalPushNotificationArchive> m_archive;
    // Empty until Start, as is m_handler. A test that needs the manager earlier resolves it from
    // the container itself.
    Ref<LocalPushNotificationManager> m_manager;
    Ref<AndroidLocalPushNotificationHandler> m_handler;
    std::vector<LocalPushNotificationDidExpireSignal>* m_expired = nullptr;
    std::vector<LocalPushNotificationDidOpenWithIntentSignal>* m_opened = nullptr;
};

// Covers the two ways to the phone: an immediate notice goes there at once when the manager is
// running, and one scheduled before the start goes there when focus is lost.
TEST_F(LocalPushNotificationsTest, KeepsNoticesBeforeStartingAndHandsThemToThePhoneWhenTheGameLeaves)
{
    Resolve<LocalPushNotificationManager>()->ScheduleNotification(
        Notice(NotificationType::BeaconFoundEnemy, Duration::FromHours(1)));
    Start();
    EXPECT_TRUE(m_phone->Pending().empty()) << "scheduled before the start, so only kept";
    m_manager->ScheduleNotification(Notice(NotificationType::BeaconFoundRewards, Duration::FromHours(2), 77));
    ASSERT_EQ(m_phone->Pending().size(), 1u) << "an immediate one after the start reaches the phone at once";
    EXPECT_EQ(m_phone->Pending()[0].id, 77) << "a given id is kept";

    SetFocus(false);
    const auto pending = m_phone->Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_NE(pending[0].id, 0) << "an id is assigned";
    // The phone stores the intent as text. The number is the value of ActiveBeacons, which Notice
    // puts into every notice.
    EXPECT_EQ(pending[0].notification.IntentData, R"({"Intent":1})");
    EXPECT_EQ(pending[0].channel, AndroidLocalPushNotificationHandler::DefaultChannelID);
    EXPECT_TRUE(pending[0].notification.ShouldAutoCancel);

    const Json saved = Json::Parse(Files::ReadText(Folders::Persistent() / "LocalPushNotificationCache.json"));
    ASSERT_EQ(saved["ScheduledNotifications"].AsArray().size(), 2u);
    // The assigned id has to reach the saved notice as well, so that the file and the phone speak
    // of the same entry.
    EXPECT_EQ(saved["ScheduledNotifications"].AsArray()[0]["ID"].AsInteger(), pending[0].id);
    EXPECT_EQ(saved["ScheduledNotifications"].AsArray()[1]["Type"].AsInteger(), 1);
}

// Delivery times are held as the phone's wall-clock time but saved with its offset. Loading them
// in another zone must shift the clock time and leave the moment as it was.
TEST_F(LocalPushNotificationsTest, SavedDeliveryTimesNameTheirOffsetAndKeepTheirMomentInAnotherZone)
{
    Time::SetUtcOffset(Duration::FromHours(2));
    Start();
    LocalNotification notice = Notice(NotificationType::BeaconFoundEnemy, Duration::Zero(), 5);
    notice.DeliveryTime = NOON + Duration::FromHours(3); // 15:00 on the phone, 13:00 UTC
    m_manager->ScheduleNotification(notice);
    SetFocus(false);
    const std::filesystem::path path = Folders::Persistent() / "LocalPushNotificationCache.json";
    // Reads the file anew at each call, so it shows what the latest save wrote.
    const auto savedTime = [&] {
        return Json::Parse(Files::ReadText(path))["ScheduledNotifications"].AsArray()[0]["DeliveryTime"].AsString();
    };
    EXPECT_EQ(savedTime(), "2026-03-14T15:00:00.0000000+02:00");

    const Ref<LocalPushNotificationDataStore> store = Resolve<LocalPushNotificationDataStore>();
    // Loads from disk first, so the time is converted with the offset set just before the call and
    // not taken from earlier data.
    const auto loadedTime = [&] {
        store->Load();
        return store->Data()->ScheduledNotifications.at(0).DeliveryTime;
    };
    Time::SetUtcOffset(Duration::FromHours(3));
    EXPECT_EQ(loadedTime(), NOON + Duration::FromHours(4)) << "13:00 UTC is 16:00 three hours east";
    // A negative offset that is no whole number of hours: 210 minutes west turns 13:00 UTC into
    // 09:30. It tests the sign and the minutes both when loading and when writing "-03:30".
    Time::SetUtcOffset(-Duration::FromMinutes(210));
    EXPECT_EQ(loadedTime(), NOON + Duration::FromHours(1) - Duration::FromMinutes(210));
    store->Save();
    EXPECT_EQ(savedTime(), "2026-03-14T09:30:00.0000000-03:30");

    // The trailing Z is not taken as UTC here. With the offset still at -03:30 a conversion would
    // give 11:30, but the expected time stays 15:00.
    Files::WriteText(path,
                     R"({"ScheduledNotifications": [{"ID": 5, "DeliveryTime": "2026-03-14T15:00:00.0000000Z"}]})");
    EXPECT_EQ(loadedTime(), NOON + Duration::FromHours(3)) << "an older file's times are the phone's wall-clock times";
}

// Ids 1 to 3 fall due at the same minute and id 4 an hour after noon, so at two minutes past only
// the first three may be reported.
TEST_F(LocalPushNotificationsTest, ReportsExpiredNoticesLastScheduledFirstAndForgetsThem)
{
    Start();
    m_manager->ScheduleNotification(Notice(NotificationType::BeaconFoundRewards, Duration::FromMinutes(1), 1));
    m_manager->ScheduleNotification(Notice(NotificationType::BeaconFoundEnemy, Duration::FromMinutes(1), 2));
    m_manager->ScheduleNotification(Notice(NotificationType::BeaconFoundRewards, Duration::FromMinutes(1), 3));
    m_manager->ScheduleNotification(Notice(NotificationType::BeaconFoundEnemy, Duration::FromHours(1), 4));
    EXPECT_TRUE(m_manager->IsNotificationScheduled(NotificationType::BeaconFoundRewards));
    EXPECT_FALSE(m_manager->IsNotificationScheduled(NotificationType::None));

    // No frame runs between the clock change and the query, so the answer has to come from the
    // delivery times and not from a cleanup done in a frame.
    SetNow(NOON + Duration::FromMinutes(2));
    EXPECT_FALSE(m_manager->IsNotificationScheduled(NotificationType::BeaconFoundRewards)) << "expired ones count not";
    RunFrames();
    std::vector<int32_t> reported;
    for (const auto& signal : *m_expired)
        reported.push_back(signal.Notification.ID);
    // Equal delivery times leave the order to the schedule: the notice added last is reported
    // first.
    EXPECT_EQ(reported, (std::vector<int32_t>{3, 2, 1}));
    RunFrames();
    EXPECT_EQ(m_expired->size(), 3u) << "each once";
    EXPECT_TRUE(m_manager->IsNotificationScheduled(NotificationType::BeaconFoundEnemy));
}

// The notice is due after one minute and opened after five. The second round of losing and
// regaining focus must not report the same opening again.
TEST_F(LocalPushNotificationsTest, ReportsTheNoticeThatOpenedTheGameOnce)
{
    Start();
    m_manager->ScheduleNotification(Notice(NotificationType::BeaconFoundRewards, Duration::FromMinutes(1), 9));
    SetFocus(false);
    SetNow(NOON + Duration::FromMinutes(5));
    ASSERT_TRUE(m_phone->Open(9));
    SetFocus(true);
    SetFocus(false);
    SetFocus(true);
    ASSERT_EQ(m_opened->size(), 1u);
    EXPECT_EQ((*m_opened)[0].Intent(), NotificationIntent::ActiveBeacons);
    EXPECT_EQ((*m_opened)[0].Notification.ID, 9);
}

// A reminder is made from a template and has no intent the manager could read, so opening the game
// through it ends in one logged error and no signal.
TEST_F(LocalPushNotificationsTest, AReminderThatOpenedTheGameIsNoIntent)
{
    ReminderProto reminder{
        .Channel = "Reminders",
        .IdTitle = "ID_T",
        .DelayHours = 1,
        .Repeatable = true,
        .ResponseType =
            Protos::Social::LocalPushNotificationResponseType::LOCAL_PUSH_NOTIFICATION_RESPONSE_TYPE_DEFAULT};
    reminder.SetUseDelayOnly(true);
    AddReminder("COME_BACK", reminder);
    Start();
    SetFocus(false);
    ASSERT_EQ(m_phone->Pending().size(), 1u);
    const int32_t id = m_phone->Pending()[0].id;
    // One hour past the reminder's delay, so the phone has delivered it by the time it is opened.
    SetNow(NOON + Duration::FromHours(2));
    ASSERT_TRUE(m_phone->Open(id));
    SetFocus(true);
    EXPECT_TRUE(m_opened->empty());
    EXPECT_EQ(TakeErrors("Failed reading the intent"), 1);
}

TEST_F(LocalPushNotificationsTest, SchedulesRemindersAtTheirTimeOfDayOrAfterTheirDelay)
{
    const auto at = [](int hour, int minute = 0) {
        return NOON.Date() + Duration::FromHours(hour) + Duration::FromMinutes(minute);
    };
    ReminderProto evening{.DelayHours = 0};
    evening.SetTime({.Hour = 20});
    ReminderProto delayed{.DelayHours = 48};
    delayed.SetUseDelayOnly(true);
    ReminderProto nextDay{.DelayHours = 24};
    nextDay.SetTime({.Hour = 8, .Minute = 30});
    // With a time of day, the result is the first such time at or after now plus the delay. For
    // 08:30 and 24 hours, 07:00 leads to tomorrow 07:00 and so to tomorrow 08:30, while 09:00
    // leads to tomorrow 09:00, past that time, and so to the day after. A time that is exactly now
    // still counts for today. With the delay alone, 21:00 and 48 hours give 21:00 two days later.
    const struct {
        ReminderProto proto;
        DateTime now;
        DateTime fires;
    } cases[] = {
        {evening, at(19), at(20)},
        {evening, at(21), at(20) + Duration::FromDays(1)},
        {evening, at(20), at(20)},
        {delayed, at(21), at(21) + Duration::FromDays(2)},
        {nextDay, at(7), at(8, 30) + Duration::FromDays(1)},
        {nextDay, at(9), at(8, 30) + Duration::FromDays(2)},
    };
    for (const auto& row : cases) {
        const LocalPushNotificationTemplate reminder{"R", row.proto};
        EXPECT_EQ(AndroidLocalPushNotificationHandler::GetScheduledTime(&reminder, row.now), row.fires)
            << row.now.ToString();
    }
    // Without a template there is nothing to add, and the given time comes back unchanged.
    EXPECT_EQ(AndroidLocalPushNotificationHandler::GetScheduledTime(nullptr, at(3)), at(3));
}

TEST_F(LocalPushNotificationsTest, SkipsAOneShotReminderOnceThePhoneHasDeliveredIt)
{
    ReminderProto once{.Channel = "Reminders", .IdTitle = "ID_NOTIFICATION_REMINDER_TITLE", .DelayHours = 1};
    once.SetUseDelayOnly(true);
    // Copied after the delay is set, so the two reminders differ in Repeatable alone, and that
    // flag must explain any difference in what follows.
    ReminderProto again = once;
    again.Repeatable = true;
    AddReminder("ONCE", once);
    AddReminder("AGAIN", again);
    Start();
    SetFocus(false);
    EXPECT_EQ(m_phone->Pending().size(), 2u);
    EXPECT_EQ(m_phone->Channels(), (std::vector<std::string>{"Reminders"})) << "one channel for both";

    // Both delays of one hour have passed, so the phone has delivered both reminders. Coming back
    // is what makes the handler mark them as received.
    SetNow(NOON + Duration::FromHours(2));
    SetFocus(true);
    const auto tracked = m_handler->Tracking().TrackedLocalPushNotifications();
    ASSERT_EQ(tracked.size(), 2u);
    EXPECT_TRUE(tracked[0].Received && tracked[1].Received);

    SetFocus(false);
    ASSERT_EQ(m_phone->Pending().size(), 1u) << "only the repeatable one again";
    // Both templates stay in the tracking file. Scheduling the repeatable one again clears its
    // Received flag and stores the id of the entry now pending, so its next delivery can be
    // noticed.
    const Json file = Json::Parse(Files::ReadText(Folders::Persistent() / "LocalPushNotificationTracking.json"));
    ASSERT_EQ(file.AsArray().size(), 2u);
    EXPECT_EQ(file.AsArray()[1]["TemplateID"].AsString(), "AGAIN");
    EXPECT_FALSE(file.AsArray()[1]["Received"].AsBool());
    EXPECT_EQ(file.AsArray()[1]["NotificationID"].AsInteger(), m_phone->Pending()[0].id);
}

TEST_F(LocalPushNotificationsTest, TurningRemindersOffTakesThoseScheduledOffThePhone)
{
    ReminderProto reminder{.Channel = "Reminders", .DelayHours = 3, .Repeatable = true};
    reminder.SetUseDelayOnly(true);
    AddReminder("R", reminder);
    Start();
    SetFocus(false);
    ASSERT_EQ(m_phone->Pending().size(), 1u);
    SetFocus(true);
    // No signal announces the change, so losing focus the next time has to read the preference
    // afresh and withdraw what was posted before.
    m_preferences.PushNotificationsIsEnabled = false;
    SetFocus(false);
    EXPECT_TRUE(m_phone->Pending().empty());
}

TEST_F(LocalPushNotificationsTest, LeavingBeforeTheLoginEndsKeepsTheRemindersOfTheLastRun)
{
    ReminderProto reminder{.Channel = "Reminders", .DelayHours = 3, .Repeatable = true};
    reminder.SetUseDelayOnly(true);
    AddReminder("R", reminder);
    Start();
    SetFocus(false);
    ASSERT_EQ(m_phone->Pending().size(), 1u);
    SetFocus(true);
    // Not being logged in must not be treated like having reminders turned off: the handler leaves
    // the phone's entries alone instead of clearing them.
    ON_CALL(m_player, IsLoggedIn()).WillByDefault(Return(false));
    SetFocus(false);
    EXPECT_EQ(m_phone->Pending().size(), 1u);
}

// After a failed read the handler holds no records from the file, and a save at that point would
// replace the file's content. Each row makes the read fail in a different way and expects one
// error and no save.
TEST_F(LocalPushNotificationsTest, ATrackingFileThatCannotBeReadIsNotSavedOver)
{
    Start();
    // Takes the message of the start out of the log, so that the zero counts in the loop concern
    // only the updates made there.
    ASSERT_EQ(TakeLog(LogLevel::Info, "Saving local Push Notification Statuses"), 1) << "the start's own load";
    const std::filesystem::path file = m_handler->Tracking().PersistentDataPath();
    const struct {
        const char* what;
        void (*spoil)(const std::filesystem::path&);
        const char* error;
    } cases[] = {
        {"a folder in its place", [](const auto& path) { std::filesystem::create_directory(path); },
         "Exception 'IoError' while reading file"},
        {"damaged text", [](const auto& path) { Files::WriteText(path, R"([{"TemplateID": "ONCE", "Rec)"); },
         "is damaged and will be set aside"},
    };
    for (const auto& row : cases) {
        // The first row leaves a folder at this path, which remove_all can delete as well as a
        // file. The set-aside copy goes too, so each row begins with neither.
        std::filesystem::remove_all(file);
        std::filesystem::remove_all(file.string() + ".damaged");
        row.spoil(file);
        m_handler->UpdateNotificationsStatus();
        RunFrames(2);
        EXPECT_EQ(TakeErrors(row.error), 1) << row.what;
        EXPECT_EQ(TakeLog(LogLevel::Info, "Saving local Push Notification Statuses"), 0) << row.what;
    }
    // Runs after the loop and so concerns the last row, the damaged text; its content must survive
    // unchanged under the new name.
    EXPECT_EQ(Files::ReadText(file.string() + ".damaged"), R"([{"TemplateID": "ONCE", "Rec)") << "kept aside";
}

TEST_F(LocalPushNotificationsTest, APhoneWithoutTheServiceKeepsNoticesAndExpiresThem)
{
    // Comes before Start because the warning expected next is logged while starting.
    m_phone->SetAvailable(false);
    Start();
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Notification center unavailable"), 1);
    // This overload takes only a type and fills in the rest from the info registered for it. None
    // has no such info, so the later call logs a warning and schedules nothing.
    m_manager->ScheduleNotification(NotificationType::BeaconFoundEnemy);
    EXPECT_TRUE(m_manager->IsNotificationScheduled(NotificationType::BeaconFoundEnemy));
    m_manager->ScheduleNotification(NotificationType::None);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "No notification info registered with id `None`"), 1);
    SetNow(NOON + Duration::FromHours(2));
    RunFrames();
    // The notice expires by the clock alone, although no phone could deliver it. Its title shows
    // that the registered info was used.
    ASSERT_EQ(m_expired->size(), 1u);
    EXPECT_EQ((*m_expired)[0].Notification.Title, "ID_NOTIFICATION_BEACON_ENEMY_TITLE");
}

/// The handler that the account's installer gives the notices' manager.
class LocalPushNotificationHandlerBindingTest : public PhoneTest {};

TEST_F(LocalPushNotificationHandlerBindingTest, TheAuthoringToolPostsNothingAndAPhonePostsOnItsNotificationCenter)
{
    for (const bool isEditor : {true, false}) {
        GetDevice().System().isEditor = isEditor;
        // A child of the fixture's container, made anew in each pass so that the bindings of the
        // first do not reach the second.
        Container container{Ref<Container>(&GetContainer())};
        testing::NiceMock<MockPlayerManager> player;
        LocalPushNotificationTemplates reminders;
        container.BindInstance<IPlayerManager>(player);
        container.BindInstance<ILocalPushNotificationTemplates>(reminders);
        AccountInstaller({}).InstallBindings(container);
        // Names the manager as the consumer, as when the container builds it, so that a binding
        // limited to that consumer applies here too.
        const Ref<ILocalPushNotificationHandler> handler =
            container.TryResolve<ILocalPushNotificationHandler>({.consumer = &TypeOf<LocalPushNotificationManager>()});
        ASSERT_TRUE(handler);
        EXPECT_EQ(static_cast<bool>(handler.As<EditorLocalPushNotificationHandler>()), isEditor);
        EXPECT_EQ(static_cast<bool>(handler.As<AndroidLocalPushNotificationHandler>()), !isEditor);
    }
}

} // namespace

} // namespace Tavro
