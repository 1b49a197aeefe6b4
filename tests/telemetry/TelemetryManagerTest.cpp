/*
 * Drives a telemetry manager in a small container with signals, direct calls and passing time, and
 * checks what it raises. Tests watch at one of two points: a listener on the manager's own events,
 * or recorders added with AddRecorder, which turn those events into messages for the recording
 * service held by the fixture. Recorders must be added before the events they are to catch. The
 * option switch and the login flag are read as the test runs, so a test flips them midway to see
 * what is held back, lost or sent later.
 */
#include "telemetry/TelemetryManager.h"
#include "core/options/BuildNumber.h"
#include "core/options/GameOptions.h"
#include "engine/ports/Folders.h"
#include "engine/ports/Preferences.h"
#include "engine/ports/SystemInfo.h"
#include "engine/runtime/Time.h"
#include "flows/ftue/GlobalClientFtueVersionsSettings.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"
#include "telemetry/TelemetrySentry.h"
#include "telemetry/TelemetryTemplate.h"
#include "telemetry/recorders/ChatChoiceTelemetryRecorders.h"
#include "telemetry/recorders/FTUETutorialTelemetryRecorders.h"
#include "telemetry/recorders/StartupMeasurementTelemetryRecorder.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

using namespace Protos::Telemetry;
using Milestone = StartupComponentType;
using testing::ElementsAre;
using testing::Return;

/// Keeps what the recorders send, and answers as the login state says. The real service uploads batches, so the server
/// sees neither the order of single events nor where the flushes fell.
class RecordingTelemetryService final : public ITelemetryService {
public:
    // Does nothing, because these tests switch telemetry through GameOptions and not through the
    // service.
    void SetTelemetryEnabled(bool) override {}
    bool IsRecording() const override { return isRecording; }
    void RecordEvent(Protocol::MessageView value) override { events.emplace_back(value); }
    // Appends a marker instead of uploading, so that a test can assert by index where a flush fell
    // between two events.
    void Flush() override { events.emplace_back(FLUSH); }

    /// Stands for a flush among the events.
    static inline const Protocol::AnyMessage FLUSH{SystemTelemetry{.BuildNumber = "flush"}};

    // False at first, so a test that expects messages has to set it, either at once or when its
    // login happens.
    bool isRecording = false;
    std::vector<Protocol::AnyMessage> events;
};

class TelemetryManagerTest : public SignalTest {
protected:
    // The order matters: folders and signals come first, then the bindings, then the start of the
    // container, and only then the manager that is built from them. The manager is bound last,
    // under its interface, so that recorders created later can resolve it.
    TelemetryManagerTest()
    {
        Ports::Provide<HostFolders>(
            std::make_shared<HostFolders>(HostFolders{Folder() / "data", Folder() / "cache", {}}));
        Declare<LoginDidSucceedSignal, FTUEAssetBundlesWillDownloadSignal, FTUEAssetBundlesDidLoadSignal,
                SceneStateDidChangeSignal, BaseAssetBundlesWillDownloadSignal, BaseAssetBundlesDidLoadSignal>();
        m_options = CreateComponent<GameOptions>();
        m_options->CurrentOptions().ClientTelemetryEnabled = true;
        GetContainer().BindInstance(m_options);
        GetContainer().Bind<TelemetryTemplate>().WithInterfaces();
        GetContainer().Bind<BuildNumber>();
        GetContainer().Bind<TelemetrySentry>().WithInterfaces();
        GetContainer().BindInstance<ITelemetryService>(m_service);
        GetContainer().BindInstance<IPlayerManager>(m_player);
        // ReturnPointee reads m_isLoggedIn at each call. A plain Return would fix the answer at
        // false, and a test could no longer log the player in midway.
        ON_CALL(m_player, IsLoggedIn).WillByDefault(testing::ReturnPointee(&m_isLoggedIn));
        StartContainer();
        m_manager = CreateComponent<TelemetryManager>();
        GetContainer().BindInstance(Ref<ITelemetryManager>(m_manager));
    }

    // Creates the recorder and lets it start before returning. An event triggered before those
    // frames have run would be missed.
    template <class Recorder>
    Ref<Recorder> AddRecorder()
    {
        const auto recorder = CreateComponent<Recorder>();
        RunFrames(); // Recorders listen from their start.
        return recorder;
    }

    /// The events of one class that the service was handed.
    template <class T>
    std::vector<T> Sent() const
    {
        std::vector<T> sent;
        for (const Protocol::AnyMessage& event : m_service.events) {
            // TryAs gives null for a message of another class, so flush markers and the messages
            // of other recorders drop out while the order of arrival is kept.
            if (const T* message = event.View().TryAs<T>())
                sent.push_back(*message);
        }
        return sent;
    }

    Ref<GameOptions> m_options;
    Ref<TelemetryManager> m_manager;
    RecordingTelemetryService m_service;
    testing::NiceMock<MockPlayerManager> m_player;
    bool m_isLoggedIn = false;
};

TEST_F(TelemetryManagerTest, HeartbeatsFollowTheTemplateOnUnscaledTime)
{
    struct Case {
        std::optional<int64_t> heartbeatMs;
        int expectedIn120Seconds;
    };
    // Eight beats in 120 seconds fit an interval of 15 seconds, and 60000 ms gives beats at 60 and
    // 120. Zero and negative intervals fall back to the same eight beats as no value at all.
    const Case cases[] = {{std::nullopt, 8}, {60000, 2}, {0, 8}, {-5, 8}};
    for (const Case& c : cases) {
        // The case without a value has to stay first: what Set stores remains in the template for
        // the cases after it.
        if (c.heartbeatMs)
            Resolve<TelemetryTemplate>()->Set({.HeartbeatMs = *c.heartbeatMs});
        int heartbeats = 0;
        // Declared after the counter, so it is destroyed before the counter that the handler
        // captures by reference.
        const Object listening;
        m_manager->OnStatusHeartbeatTriggered += {&listening, [&](const auto&) { ++heartbeats; }};
        Time::SetScale(0); // The game paused: the heartbeat goes on.
        // The extra hundredth of a second lets the beat that is due at 120 seconds fall inside the
        // run.
        RunSeconds(120.01);
        EXPECT_EQ(heartbeats, c.expectedIn120Seconds) << c.heartbeatMs.value_or(-1);
    }
}

TEST_F(TelemetryManagerTest, AHeartbeatCarriesBatteryAndInstalledMemoryAndNoneWhileSwitchedOff)
{
    std::vector<Signals::Telemetry::StatusHeartbeatTelemetryRecord> records;
    const Object listening;
    m_manager->OnStatusHeartbeatTriggered += {&listening, [&](const auto& record) { records.push_back(record); }};
    m_options->CurrentOptions().ClientTelemetryEnabled = false;
    // Forty seconds is longer than two default intervals, yet only one record follows the
    // switch-on below: missed beats are not made up for.
    RunSeconds(40);
    EXPECT_TRUE(records.empty());
    m_options->CurrentOptions().ClientTelemetryEnabled = true;
    RunFrames();
    ASSERT_EQ(records.size(), 1u); // Due long ago, so at once.
    // Both sides go through the same conversion to float, so exact equality holds even where the
    // number of megabytes would be rounded.
    EXPECT_EQ(records[0].MemoryUsage, static_cast<float>(SystemInfo::Current().memoryMegabytes));
    EXPECT_EQ(records[0].BatteryStatus, SystemInfo::Current().batteryLevel);
}

TEST_F(TelemetryManagerTest, EachStartIsCountedFromWhatThePreferenceHolds)
{
    // A stored "41" becomes 42, while "many" is no number and the count begins again at 1. The
    // last value is the largest int64_t, which cannot be raised by one without overflow, so it
    // also gives 1.
    const std::pair<const char*, int64_t> cases[] = {{"41", 42}, {"many", 1}, {"", 1}, {"9223372036854775807", 1}};
    for (const auto& [stored, expected] : cases) {
        Preferences::SetString("GameNumStarts", stored);
        // This call does the counting: it reads the preference, adds one and writes the result
        // back as text. Each further call in the same run counts once more.
        m_manager->SetGameStartTime(1234);
        EXPECT_EQ(m_manager->GameNumStarts(), expected) << stored;
        EXPECT_EQ(Preferences::GetString("GameNumStarts"), std::to_string(expected));
        EXPECT_EQ(m_manager->GameStartTime(), 1234);
    }
}

TEST_F(TelemetryManagerTest, MilestonesAreReportedOnceARunAndNotWhileSwitchedOff)
{
    std::vector<Milestone> milestones;
    const Object listening;
    m_manager->OnStartupMeasurementTriggered +=
        {&listening, [&](const auto& record) { milestones.push_back(record.StartupComponentType); }};
    m_options->CurrentOptions().ClientTelemetryEnabled = false;
    // A milestone that is suppressed by the switch is not used up: the login fired again after the
    // loop is still reported.
    Bus().Fire(LoginDidSucceedSignal{});
    m_options->CurrentOptions().ClientTelemetryEnabled = true;
    // The second pass fires the same signals again and must add nothing to the list.
    for (int load = 0; load < 2; ++load) {
        Bus().Fire(SceneStateDidChangeSignal{.SceneID = SceneID::Map, .CurrentSceneState = SceneState::Loading});
        Bus().Fire(SceneStateDidChangeSignal{.SceneID = SceneID::Map, .CurrentSceneState = SceneState::Intro});
        Bus().Fire(SceneStateDidChangeSignal{.SceneID = SceneID::Map, .CurrentSceneState = SceneState::Active});
        Bus().Fire(SceneStateDidChangeSignal{.SceneID = SceneID::FTUEMap, .CurrentSceneState = SceneState::Active});
        // The combat scene has no milestone, so this signal leaves no trace in the list.
        Bus().Fire(SceneStateDidChangeSignal{.SceneID = SceneID::Combat, .CurrentSceneState = SceneState::Active});
        Bus().Fire(BaseAssetBundlesDidLoadSignal{});
    }
    Bus().Fire(LoginDidSucceedSignal{});
    RunFrames();
    // The order is that of the signals. Loading gives the map's start, and Intro and Active
    // together give a single finish. Login stands last because its first signal came while the
    // switch was off.
    EXPECT_THAT(milestones, ElementsAre(Milestone::STARTUP_COMPONENT_TYPE_MAP_SCENE_LOAD_START,
                                        Milestone::STARTUP_COMPONENT_TYPE_MAP_SCENE_LOAD_FINISH,
                                        Milestone::STARTUP_COMPONENT_TYPE_FTUE_MAP_SCENE_LOAD_FINISH,
                                        Milestone::STARTUP_COMPONENT_TYPE_BASE_BUNDLES_DID_FINISH,
                                        Milestone::STARTUP_COMPONENT_TYPE_LOGIN));
}

TEST_F(TelemetryManagerTest, AChoiceAndItsAnswerShareOneCorrelationId)
{
    AddRecorder<ChatChoiceStartTelemetryRecorder>();
    AddRecorder<ChatChoiceEndTelemetryRecorder>();
    m_service.isRecording = true;
    // An answer without a choice before it is still recorded, with the correlation id 0.
    m_manager->ChatChoiceEndTriggered("ALDRIC", 7, 0, 1, false); // No start yet.
    m_manager->ChatChoiceStartTriggered("ALDRIC", 7, 2, true);
    m_manager->ChatChoiceEndTriggered("ALDRIC", 7, 2, 1, true);
    m_options->CurrentOptions().ClientTelemetryEnabled = false;
    // Must not reach the service, so the number of starts below stays at one.
    m_manager->ChatChoiceStartTriggered("ALDRIC", 7, 3, true);

    const auto starts = Sent<ChatChoiceStartTelemetry>();
    const auto ends = Sent<ChatChoiceEndTelemetry>();
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].TimerCorrelationId, 0);
    // The id has to differ from 0, since otherwise the match below would also hold if neither
    // event had received an id.
    EXPECT_NE(starts[0].TimerCorrelationId, 0);
    EXPECT_EQ(ends[1].TimerCorrelationId, starts[0].TimerCorrelationId);
    EXPECT_EQ(starts[0].ThreadTemplateId, "ALDRIC");
    EXPECT_EQ(ends[1].ChoiceSelectedIndex, 1);
    EXPECT_TRUE(ends[1].TimerInterrupted);
    EXPECT_TRUE(starts[0].System);
}

TEST_F(TelemetryManagerTest, MilestonesBeforeLoginGoOutAfterItEachWithItsFlushAndItsOwnDuration)
{
    AddRecorder<StartupMeasurementTelemetryRecorder>();
    // Durations are measured from this moment, given in ticks of the UTC clock.
    m_manager->SetGameStartTime(Time::UtcNow().Ticks());
    RunSeconds(2);
    Bus().Fire(FTUEAssetBundlesWillDownloadSignal{});
    RunSeconds(3);
    Bus().Fire(FTUEAssetBundlesDidLoadSignal{});
    RunSeconds(10);
    // Fifteen seconds have passed and two milestones are waiting, but nothing is handed over
    // before the login.
    EXPECT_TRUE(m_service.events.empty());

    m_service.isRecording = true;
    m_isLoggedIn = true;
    RunFrames(2);
    // The expected sequence is start, flush, finish, flush, which puts the flushes at indexes 1
    // and 3.
    ASSERT_EQ(m_service.events.size(), 4u);
    EXPECT_EQ(m_service.events[1], RecordingTelemetryService::FLUSH);
    EXPECT_EQ(m_service.events[3], RecordingTelemetryService::FLUSH);
    const auto sent = Sent<StartupMeasurementTelemetry>();
    EXPECT_EQ(sent[0].Type, "STARTUP_COMPONENT_TYPE_FTUE_BUNDLES_DID_START");
    // The first milestone came after 2 seconds and the second after 2 + 3 = 5. Had the duration
    // been taken when the event was sent, both would be near 15000. The 50 ms leave room for the
    // length of a frame.
    EXPECT_NEAR(static_cast<double>(sent[0].LoadToElapsedDurationMs), 2000, 50);
    EXPECT_NEAR(static_cast<double>(sent[1].LoadToElapsedDurationMs), 5000, 50);
    EXPECT_EQ(sent[0].NumStarts, m_manager->GameNumStarts());
    EXPECT_TRUE(sent[1].LoadDurations.empty());
}

TEST_F(TelemetryManagerTest, TheFirstTimeExperienceIsRecordedWithItsDurationsTiedAndTheTutorialsVersions)
{
    GlobalClientFtueVersionsSettings versions;
    // The two versions differ from each other and from 0, so the 9 expected below can only come
    // from the healing item's entry.
    versions.SetVersions({.Map = 4, .HealingItem = 9});
    GetContainer().BindInstance<IGlobalClientFtueVersionsSettings>(versions);
    AddRecorder<FTUETutorialsInitializeTelemetryRecorder>();
    AddRecorder<FTUETutorialStartTelemetryRecorder>();
    AddRecorder<FTUETutorialPlayerActionTelemetryRecorder>();
    AddRecorder<FTUETutorialEndTelemetryRecorder>();
    AddRecorder<FTUETutorialsCompleteTelemetryRecorder>();
    m_service.isRecording = true;
    m_manager->FTUETutorialEndTriggered(PlayerTutorialType::Intro, false); // No start yet.
    m_manager->FTUETutorialsInitializeTriggered();
    m_manager->FTUETutorialStartTriggered(PlayerTutorialType::Map);
    // Starts a second tutorial before the first has ended. The manager keeps one id for tutorials,
    // so the end that follows carries this start's id.
    m_manager->FTUETutorialStartTriggered(PlayerTutorialType::HealingItem);
    m_manager->FTUETutorialActionTaken(PlayerTutorialType::HealingItem,
                                       TutorialTelemetryStep::TUTORIAL_TELEMETRY_STEP_HEAL_KESTRIN, "kit");
    m_manager->FTUETutorialActionTaken(PlayerTutorialType(40), TutorialTelemetryStep::TUTORIAL_TELEMETRY_STEP_UNSET);
    m_manager->FTUETutorialEndTriggered(PlayerTutorialType::HealingItem, true);
    m_manager->FTUETutorialsCompleteTriggered(true);
    // Switched off, nothing goes out and the ids stay.
    m_options->CurrentOptions().ClientTelemetryEnabled = false;
    m_manager->FTUETutorialsInitializeTriggered();
    m_manager->FTUETutorialStartTriggered(PlayerTutorialType::Combat);
    m_manager->FTUETutorialActionTaken(PlayerTutorialType::Map, TutorialTelemetryStep::TUTORIAL_TELEMETRY_STEP_TAP_POI);
    m_manager->FTUETutorialEndTriggered(PlayerTutorialType::Combat, false);
    m_manager->FTUETutorialsCompleteTriggered(false);
    m_options->CurrentOptions().ClientTelemetryEnabled = true;
    m_manager->FTUETutorialEndTriggered(PlayerTutorialType::Combat, false);

    const auto initialises = Sent<FTUETutorialsInitializeTelemetry>();
    const auto starts = Sent<FTUETutorialStartTelemetry>();
    const auto actions = Sent<FTUETutorialPlayerActionTelemetry>();
    const auto ends = Sent<FTUETutorialEndTelemetry>();
    const auto completes = Sent<FTUETutorialsCompleteTelemetry>();
    ASSERT_EQ(initialises.size(), 1u);
    ASSERT_EQ(starts.size(), 2u);
    ASSERT_EQ(actions.size(), 2u);
    // The end without a start, the healing item's end, and the combat end after the switch came
    // back on. The combat end sent while switched off is missing.
    ASSERT_EQ(ends.size(), 3u);
    ASSERT_EQ(completes.size(), 1u);

    EXPECT_NE(initialises[0].TimerCorrelationId, 0);
    // The id of the whole sequence survives the two tutorial starts in between, so it is kept
    // apart from the id of the single tutorial.
    EXPECT_EQ(completes[0].TimerCorrelationId, initialises[0].TimerCorrelationId);
    EXPECT_TRUE(completes[0].FtueSkipped);
    EXPECT_NE(starts[0].TimerCorrelationId, starts[1].TimerCorrelationId);
    EXPECT_EQ(starts[1].PlayerTutorialTypeIndex, 5);
    EXPECT_EQ(starts[1].PlayerTutorialTypeName, "HealingItem");
    EXPECT_EQ(ends[0].TimerCorrelationId, 0);
    EXPECT_EQ(ends[1].TimerCorrelationId, starts[1].TimerCorrelationId);
    EXPECT_EQ(ends[1].PlayerTutorialTypeName, "HealingItem");
    EXPECT_TRUE(ends[1].FtueSkipped);
    // A start that was not recorded leaves the last recorded one's id in place.
    EXPECT_EQ(ends[2].TimerCorrelationId, starts[1].TimerCorrelationId);
    // The type comes from the call itself, so this end names combat although its id belongs to the
    // healing item's start.
    EXPECT_EQ(ends[2].PlayerTutorialTypeIndex, 3);

    // The action carries the type as an enum, with the same number that the start event gives as
    // its index.
    EXPECT_EQ(int32_t(actions[0].PlayerTutorialType), 5);
    EXPECT_EQ(actions[0].TutorialStep, TutorialTelemetryStep::TUTORIAL_TELEMETRY_STEP_HEAL_KESTRIN);
    EXPECT_EQ(actions[0].OptionalData, "kit");
    EXPECT_EQ(actions[0].TutorialVersion, 9);
    EXPECT_EQ(actions[1].TutorialVersion, 0); // Not a tutorial the versions know.
    for (const auto& action : actions)
        EXPECT_TRUE(action.System);
}

} // namespace
} // namespace Tavro
