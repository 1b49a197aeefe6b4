/*
 * Drives the plugin against a scripted native side that fills the function table and raises
 * events, and reads the results from listeners and the native log. Listener calls wait in the
 * main-thread queue until Drain or plugin.Update() runs them, so expectations come after that
 * step. Tests that provoke errors take them with Errors(), since the fixture fails on any left
 * over. The last two tests build their own queue and stream.
 */
#include "tests/platform/plugin/BridgeTest.h"

#include "platform/plugin/native/UnmanagedStream.h"
#include "protocol/platform/DebugInfo.h"

namespace Veltrix::Quarnix {
namespace {

// Slots count from 0 to 37. Clearing the last one names slot 37, and a non-null value right behind
// the table gives the other message. Writing at api + 1 needs the loader to provide room past the
// table.
TEST_F(BridgeTest, RefusesATableOfAnotherShape)
{
    const GetQxApiFunction shorter = [](QxApi* api) {
        ScriptedPlugin::Fill(api);
        api->QxGameFindEntitiesInView = nullptr;
    };
    const GetQxApiFunction longer = [](QxApi* api) {
        ScriptedPlugin::Fill(api);
        std::memset(static_cast<void*>(api + 1), 1, sizeof(void*));
    };
    EXPECT_THAT([&] { QxEntryPoints::LoadApiBindings(shorter); },
                testing::ThrowsMessage<ArgumentError>(HasSubstr("Slot 37")));
    EXPECT_THAT([&] { QxEntryPoints::LoadApiBindings(longer); },
                testing::ThrowsMessage<ArgumentError>(HasSubstr("more than 38")));
}

TEST_F(BridgeTest, SurvivesANativeSideThatMisbehaves)
{
    const Handle handle = PluginUtils::CreateHandle([](const void*) { FAIL(); });
    // The first delete releases the handle; the second delete and the call each log an error, and
    // the callback's FAIL() stays unreached.
    QxEntryPoints::DeleteCallbackImpl(handle);
    QxEntryPoints::DeleteCallbackImpl(handle);
    QxEntryPoints::CallCallbackImpl(handle, nullptr);
    native.Raise(ScriptedPlugin::SETTINGS, MarshallableClientSettingsUpdatedEventParams{nullptr, 5});
    EXPECT_THAT(Errors(),
                ElementsAre(HasSubstr("already released"), HasSubstr("already released"), HasSubstr("invalid array")));
    EXPECT_EQ(plugin.DeviceManager()->Timezone(), "");
}

TEST_F(BridgeTest, AThrowingTaskEndsOnlyItsFrameStep)
{
    native.Raise(ScriptedPlugin::SYNC, 0);
    AsyncTaskQueue::RunOnMain([] { throw IoError("task"); });
    native.Raise(ScriptedPlugin::SYNC, 0);
    // Update() runs the queue before the native OnUpdate. The first call records Sync and stops at
    // the throwing task; the second records the next Sync and reaches OnUpdate. The Sync raised
    // before Destroy() is dropped.
    EXPECT_THROW(plugin.Update(), IoError);
    plugin.Update();
    native.Raise(ScriptedPlugin::SYNC, 0);
    plugin.Destroy();
    Drain();
    EXPECT_THAT(native.calls, ElementsAre("Sync", "Sync", "OnUpdate"));
}

TEST_F(BridgeTest, TheLogHandlerAndTheNativeLogFilterApart)
{
    std::vector<std::string> handled;
    LogApi::SetLogHandler(Unowned([&](LogLevel, const std::string& text) { handled.push_back(text); }));
    // Braces inside an argument are not expanded again. This error reaches the native log alone,
    // and the verbose line below the handler alone.
    LogApi::LogError(LogGroup{"Group"}, "native {0}", "{only}");
    plugin.SetLogLevel(LogLevel::Verbose);
    LogApi::Log({}, LogLevel::Verbose, "handler only");
    EXPECT_THAT(handled, IsEmpty());
    Drain();
    EXPECT_THAT(handled, ElementsAre("handler only"));
    EXPECT_THAT(Errors(), ElementsAre("Group: native {only}"));
    EXPECT_THAT(native.TakeLog(LogLevel::Verbose), IsEmpty());
}

TEST_F(BridgeTest, LogsEachLocationFixAsTheCompositeFormatWritesIt)
{
    int heard = 0;
    plugin.DeviceManager()->LocationUpdate() += Unowned([&](const Location&) { ++heard; });
    // 0.1 + 0.2 is 0.30000000000000004 as a double, so a formatter that rounds to fewer digits
    // shows here.
    const Location CASES[] = {
        {37.774929, -122.419416, 16.25, 5, 1767139200.5, ProviderStatus::Running, LocationType::Measured},
        {-0.0, 1e-5, 1.5e20, 0.1 + 0.2, 123456789012345678.0, ProviderStatus::PermissionDenied, LocationType(9)},
        {std::nan(""), INFINITY, -INFINITY, -2.5e-300, 0, ProviderStatus{}, LocationType{}},
    };
    native.TakeLog(LogLevel::Info);
    for (const Location& at : CASES) {
        native.Raise(ScriptedPlugin::LOCATION, at);
        Drain();
        const std::string expected = Text::Format(
            ": Location update: lat {0}, lng {1}, altitude {2}, accuracy {3}, time {4}, type {5}, status {6}",
            at.LatitudeDeg, at.LongitudeDeg, at.AltitudeM, at.AccuracyM, at.TimestampS, at.LocationType,
            at.ProviderStatus);
        EXPECT_THAT(native.TakeLog(LogLevel::Info), ElementsAre(expected));
    }
    EXPECT_EQ(heard, 3);
}

TEST_F(BridgeTest, GroupsPushedActionsByMethod)
{
    std::vector<std::string> heard;
    const auto listener = Unowned([&](const std::vector<DownstreamAction<Note>>& actions) {
        std::string& line = heard.emplace_back();
        for (const auto& [action, id] : actions)
            line += fmt::format("{}{} ", id, action.ReturnValue);
    });
    IActionManager& actions = *plugin.ActionManager();
    actions.ListenTo<Note>(1, listener);
    // Stands ahead of the good listener, which must still get its actions after this one throws.
    actions.ListenTo<Note>(2, [](const auto&) { throw IoError("listener"); });
    actions.ListenTo<Note>(2, listener);
    EXPECT_FALSE(actions.ListenTo<Platform::Protos::DebugInfoProto>(2, [](const auto&) { FAIL(); }));

    const Bytes a = NoteOf("a").ToBytes();
    // An encoded "a" is three bytes: tag, length, letter. Action 13 passes two and cannot be
    // parsed, yet 10 and 14 arrive in one call. Action 11 has no payload and parses as an empty
    // note.
    const MarshallableDownstreamAction batch[] = {
        {2, 10, a.data(), 3}, {1, 11, nullptr, 0}, {3, 12, a.data(), 3}, {2, 13, a.data(), 2}, {2, 14, a.data(), 3}};
    native.Raise(ScriptedPlugin::DOWNSTREAM, MarshallableDownstreamActionEventParams{batch, 5});
    Drain();
    EXPECT_THAT(heard, ElementsAre("10a 14a ", "11 "));
    EXPECT_THAT(Warnings(), ElementsAre(": No listeners for method 3", ": Unable to parse action for method 2"));
    EXPECT_THAT(Errors(), ElementsAre(": Differing types for method 2", HasSubstr("IoError - listener")));
}

TEST_F(BridgeTest, ReplaysSettingsToEveryListener)
{
    std::string heard;
    const auto listen = [&](SettingsType type, char name) {
        plugin.SettingsManager()->ListenTo<Note>(
            type, Unowned([&heard, name](const Note& note) { heard += name + note.ReturnValue; }));
        Drain();
    };
    listen(SettingsType::Map, 'A');
    const Bytes settings = NoteOf("1").ToBytes();
    native.Raise(ScriptedPlugin::SETTINGS, MarshallableClientSettingsUpdatedEventParams{settings.data(), 3});
    listen(SettingsType::LastValue, 'X');
    // Adding B sends the stored map settings to A again as well as to B, while X listens to a type
    // that has received none.
    listen(SettingsType::Map, 'B');
    EXPECT_EQ(heard, "A1A1B1");
}

TEST_F(BridgeTest, KeepsTheNewestVersionOfAnEntity)
{
    using enum GameEvent;
    struct Step {
        GameEvent event;
        uint64_t timestamp = 0; ///< Also the entity's text; 0 stands for no payload.
    };
    std::string heard;
    plugin.GameEntityManager()->ListenTo<Note>(Unowned([&](const auto& updates) {
        for (const auto& update : updates)
            heard += fmt::format("{} {};", update.UpdateType, update.Entity->ReturnValue);
    }));
    const auto scene = [&](std::vector<Step> steps) {
        native.nextPump = [&](GameEventDelegate onEvent, ByteAllocatorDelegate allocate, FreeHandleDelegate) {
            onEvent(SCENE_BEGIN, nullptr);
            for (const auto& [event, timestamp] : steps) {
                GameEntityTranslateParams params{"id", timestamp, 0};
                if (const Bytes payload = NoteOf(std::to_string(timestamp)).ToBytes(); timestamp != 0) {
                    void* target = nullptr;
                    // The plugin's own allocator provides the memory and puts its handle in
                    // entityData; the handle count at the end shows that it was released.
                    allocate(int32_t(payload.size()), &target, &params.entityData);
                    std::memcpy(target, payload.data(), payload.size());
                }
                onEvent(event, &params);
            }
            onEvent(SCENE_END, nullptr);
        };
        plugin.Update();
        Drain();
        return std::exchange(heard, {});
    };
    const size_t handles = PluginUtils::LiveHandleCount();

    // The parser's payload.value() throws on the missing payload, which gives the second error.
    EXPECT_EQ(scene({{GAME_ENTITY_VISIBLE}, {GAME_ENTITY_TRANSLATE, 0}, {GAME_ENTITY_DELETE}}), "");
    EXPECT_THAT(Errors(), ElementsAre(": Game entity doesn't exist", HasSubstr("bad_optional_access")));
    // Timestamp 3 is older than 5 and is ignored.
    EXPECT_EQ(
        scene({{GAME_ENTITY_TRANSLATE, 5}, {GAME_ENTITY_TRANSLATE, 3}, {GAME_ENTITY_HIDDEN}, {GAME_ENTITY_VISIBLE}}),
        "Visible 5;Hidden 5;");
    EXPECT_EQ(scene({{GAME_ENTITY_TRANSLATE, 7}, {GAME_ENTITY_UPDATE}, {GAME_ENTITY_UPDATE}}), "Updated 7;");
    EXPECT_EQ(scene({{GAME_ENTITY_VISIBLE}, {GAME_ENTITY_DELETE}, {GAME_ENTITY_TRANSLATE, 9}}), "Deleted 7;");
    // DISPOSE forgets the entity, so timestamp 1 is accepted although 7 came earlier.
    EXPECT_EQ(scene({{GAME_ENTITY_DISPOSE}, {GAME_ENTITY_TRANSLATE, 1}, {GAME_ENTITY_VISIBLE}}), "Visible 1;");
    EXPECT_EQ(PluginUtils::LiveHandleCount(), handles);
}

using BridgeThreads = BridgeTest;

TEST_F(BridgeThreads, ListenersMayBeAddedWhilePushesArrive)
{
    constexpr int METHODS = 300;
    const auto pushAll = [&] {
        for (int32_t method = 0; method < METHODS; ++method) {
            const MarshallableDownstreamAction action{method};
            native.Raise(ScriptedPlugin::DOWNSTREAM, MarshallableDownstreamActionEventParams{&action, 1});
        }
    };
    // A push that comes before its listener leaves a warning and a later one is heard, so the
    // counts add up to METHODS in any interleaving. The listeners run in Drain on this thread, so
    // the counter needs no lock.
    int heard = 0;
    {
        const std::jthread pusher(pushAll);
        for (int32_t method = 0; method < METHODS; ++method)
            plugin.ActionManager()->ListenTo<Note>(method, Unowned([&](const auto&) { ++heard; }));
    }
    Drain();
    EXPECT_EQ(heard + std::ssize(Warnings()), METHODS);
}

TEST(AsyncTaskQueueTest, StopsWhenItsBudgetIsSpentAndDropsCancelledTasks)
{
    // Static, since a local class cannot use automatic variables of the enclosing function.
    static double now;
    struct Clock final : IElapsedTime {
        double Milliseconds() const override { return now; }
    };
    AsyncTaskQueueImpl queue(std::make_unique<Clock>());
    const auto token = std::make_shared<CancellationToken>();
    queue.DispatchOnMain([] { FAIL(); }, token);
    token->Cancel();
    for (int i = 0; i < 3; ++i)
        queue.DispatchOnMain([] { now += 6; });
    // Returns the tasks left. The clock reads 6 and then 12, which spends the budget of 10 with
    // one task to go.
    EXPECT_EQ(queue.ProcessOnMain(10), 1);
    EXPECT_EQ(queue.ProcessOnMain(10), 0);
}

TEST(UnmanagedStreamTest, StaysWithinItsBlock)
{
    UnmanagedStream stream(8);
    stream.Write(AsBytes("12345678"));
    EXPECT_THROW(stream.Write(AsBytes("9")), OutOfRangeError);
    EXPECT_THROW(stream.Seek(INT64_MAX, UnmanagedStream::Origin::End), OutOfRangeError);
    // The refused calls left the position at 8, so this lands on 4 and the read gives the last
    // four bytes.
    stream.Seek(-4, UnmanagedStream::Origin::Current);
    Bytes buffer(16);
    EXPECT_EQ(AsText({buffer.data(), size_t(stream.Read(buffer))}), "5678");
    // The position is now past the end, where a read gives 0.
    stream.SetLength(2);
    EXPECT_EQ(stream.Read(buffer), 0);
}

} // namespace
} // namespace Veltrix::Quarnix
