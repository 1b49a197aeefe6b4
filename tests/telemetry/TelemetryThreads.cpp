/*
 * Runs the game's telemetry with its real content bindings against the sandbox server, and follows
 * events from signals and manager calls through login to uploaded batches, stored files and the
 * sandbox's marketing SDKs. Start wires a run, and Restart wires another on a fresh engine, which
 * shows what one run leaves to the next. The server keeps batches by account, and a test learns
 * the account from the first upload. Uploads take time, so a test waits for the server's state
 * before it reads it, and then runs a little longer to catch duplicates.
 */
#include "core/api/plugin/AuthSingleton.h"
#include "core/options/BuildNumber.h"
#include "core/options/GameOptions.h"
#include "engine/base/Files.h"
#include "engine/content/Content.h"
#include "engine/ports/Folders.h"
#include "engine/ports/HostSettings.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "flows/ftue/GlobalClientFtueVersionsSettings.h"
#include "platform/accounts/auth/AuthService.h"
#include "platform/accounts/auth/AuthSettings.h"
#include "platform/accounts/kids/SuperAwesomeAuthProvider.h"
#include "platform/accounts/signin/GoogleAuthProvider.h"
#include "platform/plugin/IDeviceManager.h"
#include "platform/plugin/IQuarnixPlugin.h"
#include "platform/telemetry/ClientTelemetrySettingsDownloader.h"
#include "protocol/platform/CommonTelemetry.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"
#include "sandbox/device/marketing/MarketingSdks.h"
#include "sandbox/server/features/platform/KidsAccount.h"
#include "sandbox/server/features/telemetry/Telemetry.h"
#include "signals/AssetSignals.h"
#include "signals/SceneSignals.h"
#include "startup/TelemetrySystemInstaller.h"
#include "telemetry/TelemetryTemplate.h"
#include "telemetry/VXTelemetryService.h"
#include "telemetry/api/ITelemetryManager.h"
#include "tests/support/FixedFTUEState.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/RPCTest.h"

namespace Tavro {
namespace {

using namespace Veltrix::Platform::Analytics::Telemetry;
using Scope = ClientTelemetryBatchProto::Types::TelemetryScopeId;
using Sandbox::TelemetryState;

/// The game's whole telemetry, as content binds it, against the sandbox's server.
class TelemetryThreads : public RPCTest {
protected:
    TelemetryThreads() { Start(); }
    // The downloader is reached through static calls and does not belong to the fixture, so it has
    // to be shut down here before another test starts it again.
    ~TelemetryThreads() override { ClientTelemetrySettingsDownloader::Shutdown(); }

    // Serves the constructor and Restart alike, so it must set up whatever a new run needs.
    // Signals and authentication come first, then the bindings, then the installer that adds the
    // telemetry, and only then does the container start. m_options and m_service are replaced on
    // each call, so references taken from them before a restart are out of date.
    void Start()
    {
        InstallRPC();
        Declare<LoginDidSucceedSignal, PushTokenReceivedSignal, AuthDidSucceedSignal, LogoutSignal,
                FTUEAssetBundlesWillDownloadSignal, FTUEAssetBundlesDidLoadSignal, SceneStateDidChangeSignal,
                BaseAssetBundlesWillDownloadSignal, BaseAssetBundlesDidLoadSignal>();
        AuthSingleton::Initialize(GetServer().Url(), GetPlugin()->AuthManager());
        using namespace Veltrix::Platform::Auth;
        // LogIn chooses between these providers by name: "google" for an adult and "super_awesome"
        // for a minor.
        Auth().RegisterAuthProviders({
            std::make_shared<GoogleAuthProvider>(HostSettings::Get(PluginSingleton::GOOGLE_CLIENT_ID_SETTING)),
            std::make_shared<SuperAwesomeAuthProvider>(
                HostSettings::Get(PluginSingleton::SUPER_AWESOME_CLIENT_ID_SETTING),
                HostSettings::Get(PluginSingleton::SUPER_AWESOME_CLIENT_SECRET_SETTING)),
        });
        Container& container = GetContainer();
        m_options = Instantiate(Content::Load<GameOptions>("core/Options"));
        container.BindInstance(m_options);
        container.Bind<TelemetryTemplate>().WithInterfaces();
        container.Bind<BuildNumber>();
        container.Bind<GlobalClientFtueVersionsSettings>().WithInterfaces();
        container.Bind<FixedFTUEState>().WithInterfaces();
        container.BindInstance<IPlayerManager>(m_player);
        container.BindInstance(GetPlugin()->DeviceManager());
        // The flag is read at each call, so LogIn only has to set it. Restart does not clear it.
        ON_CALL(m_player, IsLoggedIn).WillByDefault(testing::ReturnPointee(&m_isLoggedIn));
        const auto installer = Instantiate(Content::Load<TelemetrySystemInstaller>("core/Telemetry"));
        installer->InstallBindings(container);
        StartContainer();
        RunFrames();
        // The argument true includes inactive objects. With telemetry switched off the service's
        // object is inactive, and the search would otherwise find nothing.
        m_service = installer->GetComponentInChildren<VXTelemetryService>(true);
    }

    // Ends the run and begins another. The new engine needs its signal bus before Start declares
    // signals on it. The sandbox server keeps its state, so uploads from both runs can be
    // compared.
    void Restart()
    {
        ClientTelemetrySettingsDownloader::Shutdown();
        RestartEngine();
        GetContainer().Install<SignalBusInstaller>();
        Start();
    }

    static Veltrix::Platform::Auth::AuthService& Auth()
    {
        return *AuthSingleton::Get().As<Veltrix::Platform::Auth::AuthService>();
    }

    /// Signs in and logs the game in, as the player manager would.
    void LogIn(const std::string& provider = "google")
    {
        using namespace Veltrix::Platform::Auth;
        // The username, password and permission are passed for either provider, so callers need to
        // give only the provider's name.
        const Task<AuthResult> login =
            Auth()
                .Login(provider,
                       SuperAwesomeAuthProviderOptions(Sandbox::KidsAccount::USERNAME, Sandbox::KidsAccount::PASSWORD,
                                                       {"Location"}),
                       {})
                .ToTask();
        // The login runs as a task across frames, so the engine has to keep running until it ends.
        // The log is printed if that does not happen within 90 seconds.
        EXPECT_TRUE(RunUntil([&] { return !login.IsRunning(); }, 90)) << LogText();
        EXPECT_EQ(login.Result().AuthStatus, AuthEvent::Authorized);
        // Set before the signal is fired, so that a listener asking the player manager already
        // gets the new answer.
        m_isLoggedIn = true;
        Bus().Fire(LoginDidSucceedSignal{});
        RunFrames();
    }

    /// The account whose batches arrived first, once some have.
    std::string UploadingAccount()
    {
        const auto hasUploads = [&] { return !GetServer().State<TelemetryState>()->batches.empty(); };
        EXPECT_TRUE(RunUntil(hasUploads));
        const auto state = GetServer().State<TelemetryState>();
        // The expectation above does not stop the test, so an empty map must be handled here
        // before its first entry is read.
        return state->batches.empty() ? std::string() : state->batches.begin()->first;
    }

    static Ref<ITelemetryManager> Manager() { return Resolve<ITelemetryManager>(); }

    /// The events of the account's uploaded batches of one scope, decoded as that scope's union.
    template <class Union>
    std::vector<Union> Uploaded(const std::string& account, Scope scope)
    {
        return GetServer().State<TelemetryState>()->Uploaded<Union>(account, scope);
    }
    std::vector<Protos::Telemetry::CorvaneClientTelemetryPandexProto> GameEvents(const std::string& account)
    {
        return Uploaded<Protos::Telemetry::CorvaneClientTelemetryPandexProto>(account, Scope::GAME);
    }

    Ref<GameOptions> m_options;
    Ref<VXTelemetryService> m_service;
    testing::NiceMock<MockPlayerManager> m_player;
    bool m_isLoggedIn = false;
};

using Event = Protos::Telemetry::CorvaneClientTelemetryPandexProto;

TEST_F(TelemetryThreads, AfterLoginComeTheLoginEventTheStartUpMeasurementsAndHeartbeats)
{
    Manager()->SetGameStartTime(Time::UtcNow().Ticks());
    Bus().Fire(BaseAssetBundlesWillDownloadSignal{}); // Before login: it waits.
    // The bundle milestone has to outlast these seconds, as it is still expected among the uploads
    // after the login.
    RunSeconds(16);
    LogIn();
    ASSERT_TRUE(AuthSingleton::Get()->IsConnected());
    const std::string account = UploadingAccount();
    // A heartbeat depends on its interval and then on a flush, hence the wait of up to 60 seconds.
    ASSERT_TRUE(RunUntil(
        [&] {
            const auto events = GameEvents(account);
            return std::ranges::count(events, Event::TelemetryDataOneofCase::StatusHeartbeat, &Event::TelemetryDataCase)
                   > 0;
        },
        60));
    // Gives a wrongly repeated milestone or login event time to arrive before the counts are
    // taken.
    RunSeconds(2);

    const auto events = GameEvents(account);
    std::vector<std::string> milestones;
    for (const Event& event : events) {
        // The event is a union, and this accessor gives null when it holds something else, such as
        // a heartbeat.
        if (event.StartupTelemetry())
            milestones.push_back(event.StartupTelemetry()->Type);
    }
    // Each milestone goes out with a flush of its own, and the uploads may reach the server in either order.
    EXPECT_THAT(milestones, testing::UnorderedElementsAre("STARTUP_COMPONENT_TYPE_BASE_BUNDLES_DID_START",
                                                          "STARTUP_COMPONENT_TYPE_LOGIN"));
    const auto common = Uploaded<ApprovedCommonTelemetryProto>(account, Scope::COMMON);
    // The login event travels in the common scope, not among the game's own events, and exactly
    // once.
    EXPECT_EQ(std::ranges::count(common, ApprovedCommonTelemetryProto::TelemetryDataOneofCase::LogIn,
                                 &ApprovedCommonTelemetryProto::TelemetryDataCase),
              1);
    const auto& ids = GetServer().State<TelemetryState>()->RecordIds(account);
    // RecordIds pairs each record id with the number of times it arrived, so a batch that was
    // uploaded twice would show a 2 here.
    EXPECT_THAT(ids, testing::Each(testing::Pair(testing::_, 1)));
}

TEST_F(TelemetryThreads, APauseKeepsTheEventsInAFileThatTheNextRunUploadsOnce)
{
    Manager()->SetGameStartTime(Time::UtcNow().Ticks());
    LogIn();
    const std::string account = UploadingAccount();
    // Lets the uploads that follow the login arrive, so that the count taken next is a steady base
    // for the comparison after the pause.
    RunSeconds(3);
    const size_t uploaded = GameEvents(account).size();

    // A heartbeat waits for the next flush, and the pause comes first.
    Manager()->OnStatusHeartbeatTriggered({.BatteryStatus = 0.25f, .MemoryUsage = 1234});
    GetRuntime().SetPaused(true);
    RunFrames(3);
    // The pause writes the waiting events to disk and does not upload them.
    EXPECT_EQ(GameEvents(account).size(), uploaded);
    const auto stored = [] {
        return std::ranges::count_if(Files::List(Folders::Persistent()),
                                     [](const auto& file) { return file.extension() == ".dat"; });
    };
    EXPECT_GE(stored(), 1);

    Restart();
    // The same provider leads to the same account, so the stored events can be looked for under
    // the name found in the first run.
    LogIn();
    const auto hasArrived = [&] {
        for (const Event& event : GameEvents(account)) {
            // 1234 is the mark that tells the heartbeat raised before the pause from those raised
            // by the running game.
            if (event.StatusHeartbeat() && event.StatusHeartbeat()->MemoryUsage == 1234)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(RunUntil(hasArrived, 120));
    // Time for a second copy to arrive and for the file to be removed after its upload.
    RunSeconds(5);
    EXPECT_EQ(stored(), 0);
    EXPECT_THAT(GetServer().State<TelemetryState>()->RecordIds(account), testing::Each(testing::Pair(testing::_, 1)));
}

TEST_F(TelemetryThreads, AMinorUploadsNothing)
{
    Manager()->SetGameStartTime(Time::UtcNow().Ticks());
    LogIn("super_awesome");
    ASSERT_TRUE(AuthSingleton::Get()->IsMinor());
    // Long enough for heartbeats to fall due, so the empty server below is not just a matter of
    // too short a wait.
    RunSeconds(40);
    Resolve<ITelemetryManager>()->TrySendStartupMeasurementEvent(
        StartupComponentType::STARTUP_COMPONENT_TYPE_TOS_ACCEPTED, false);
    RunSeconds(5);
    // Checks the batches of the whole server, so nothing has arrived under another account either.
    EXPECT_TRUE(GetServer().State<TelemetryState>()->batches.empty());
    // For an adult this signal brings up both marketing services. Here neither may start.
    Bus().Fire(PushTokenReceivedSignal{"sandbox-push-token-1"});
    RunFrames();
    EXPECT_FALSE(GetDevice().Get<Sandbox::AttributionSdk>().IsRunning());
    EXPECT_FALSE(GetDevice().Get<Sandbox::MessagingSdk>().IsEnabled());
}

TEST_F(TelemetryThreads, EventsBeforeLoginAreDroppedAndApprovedOnesReachTheMessagingService)
{
    Manager()->SetGameStartTime(Time::UtcNow().Ticks());
    Manager()->OnStatusHeartbeatTriggered({.BatteryStatus = 0.5f, .MemoryUsage = 99});
    // The heartbeat is refused with one warning and is not kept for later, unlike the startup
    // milestones, which wait for the login.
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Cannot record telemetry event before authentication succeeds."), 1);
    // The copy of the approved list is in place before login, since it is written while the run
    // starts.
    EXPECT_TRUE(Files::Exists(Folders::Persistent() / "PandexValidation.xml"));

    LogIn();
    RunSeconds(2);
    // The messaging service becomes enabled only with a token after the login, and the approved
    // event has to follow that.
    Bus().Fire(PushTokenReceivedSignal{"sandbox-push-token-1"});
    RunFrames(2);
    auto& messaging = GetDevice().Get<Sandbox::MessagingSdk>();
    ASSERT_TRUE(messaging.IsEnabled());
    Manager()->TrySendStartupMeasurementEvent(StartupComponentType::STARTUP_COMPONENT_TYPE_TOS_ACCEPTED, false);
    RunFrames(2);
    // Matches only the beginning of the call, up to the type, so the measured values that follow
    // are free to vary.
    EXPECT_THAT(messaging.Calls(),
                testing::Contains(testing::HasSubstr(
                    "LogCustomEvent StartupMeasurementTelemetry {Type: STARTUP_COMPONENT_TYPE_TOS_ACCEPTED")));
    EXPECT_THAT(messaging.Calls(), testing::Contains("RegisterPushToken sandbox-push-token-1"));
}

TEST_F(TelemetryThreads, WithTheSwitchOffTheServiceSleepsAndTheSettingsWakeIt)
{
    m_options->CurrentOptions().ClientTelemetryEnabled = false;
    Restart(); // The switch is stored as off.
    // Start loads the options afresh, so this shows that the switch was really stored. If it came
    // back on, the checks below would say nothing about a launch with telemetry off.
    ASSERT_FALSE(m_options->CurrentOptions().ClientTelemetryEnabled);
    EXPECT_FALSE(m_service->GetSceneObject().IsActiveSelf());

    m_options->CurrentOptions().ClientTelemetryEnabled = true; // As the settings screen does.
    // Changing the option alone does not activate the object: the service has to be told as well.
    m_service->SetTelemetryEnabled(true);
    EXPECT_TRUE(m_service->GetSceneObject().IsActiveSelf());
    LogIn();
    EXPECT_TRUE(m_service->IsRecording());
    ASSERT_TRUE(RunUntil([&] { return !GetServer().State<TelemetryState>()->batches.empty(); }));
}

TEST_F(TelemetryThreads, WithTheSwitchOffAtLaunchThePlatformServiceStillServesTheAttribution)
{
    m_options->CurrentOptions().ClientTelemetryEnabled = false;
    Restart();
    LogIn();
    // The platform service exists although the game's telemetry is off, because the attribution
    // depends on it.
    EXPECT_NE(m_service->PlatformService(), nullptr);
    Bus().Fire(PushTokenReceivedSignal{"sandbox-push-token-1"});
    RunFrames(2);
    auto& attribution = GetDevice().Get<Sandbox::AttributionSdk>();
    EXPECT_TRUE(attribution.IsRunning());
    // Counts the starts, as IsRunning would also hold after a second one.
    EXPECT_EQ(std::ranges::count(attribution.Calls(), std::string("startSDK")), 1);
}

TEST_F(TelemetryThreads, AFailedReadOfTheShippedListKeepsTheLastCopy)
{
    const Files::Path copy = Folders::Persistent() / "PandexValidation.xml";
    // The fixture's first run has already made this copy, which is the one that must survive.
    const std::string shipped = Files::ReadText(copy);
    EXPECT_THAT(shipped, testing::HasSubstr("<ApprovedList>"));
    // A folder in its place cannot be read.
    const Files::Path original = Folders::StreamingAssets() / VXTelemetryService::PANDEX_VALIDATION_FILE;
    // The file has to go before a folder of the same name can take its place.
    Files::Remove(original);
    Files::CreateFolder(original);
    Restart();
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Could not read the approved telemetry events"), 1);
    // The failed read must neither empty nor replace the copy.
    EXPECT_EQ(Files::ReadText(copy), shipped);
}

class OptOutThreads : public TelemetryThreads, public testing::WithParamInterface<bool> {
protected:
    // Changes only the settings on the server. The client learns of it when it next downloads
    // them, so the moment of the call decides which order is tested.
    void OptOut()
    {
        const auto state = GetServer().State<TelemetryState>();
        state->settings.PlayerExternalUaId = "OPT_OUT";
        state->settings.PlayerExternalPandexId = "OPT_OUT";
    }
};

// The parameter false becomes the test named OptOutFirst, and true becomes TokenFirst.
INSTANTIATE_TEST_SUITE_P(Order, OptOutThreads, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "TokenFirst" : "OptOutFirst"; });

TEST_P(OptOutThreads, StopsBothMarketingServices)
{
    const bool isTokenFirst = GetParam();
    auto& attribution = GetDevice().Get<Sandbox::AttributionSdk>();
    auto& messaging = GetDevice().Get<Sandbox::MessagingSdk>();
    // Set before the login, the opt-out already holds when the tokens arrive, so the services
    // never start.
    if (!isTokenFirst)
        OptOut();
    LogIn();
    RunSeconds(2);
    for (int token = 1; token <= 2; ++token) {
        Bus().Fire(PushTokenReceivedSignal{fmt::format("sandbox-push-token-{}", token)});
        RunFrames(2);
    }
    if (isTokenFirst) {
        // Both services must be running here, or their being stopped at the end would prove
        // nothing about the opt-out.
        EXPECT_TRUE(attribution.IsRunning());
        EXPECT_TRUE(messaging.IsEnabled());
        OptOut();
        RunSeconds(301); // The next download of the settings.
    }
    EXPECT_FALSE(attribution.IsRunning());
    EXPECT_FALSE(messaging.IsEnabled());
    // Two push tokens start the service once, and only before the opt-out.
    EXPECT_EQ(std::ranges::count(attribution.Calls(), std::string("startSDK")), isTokenFirst ? 1 : 0);
}

} // namespace
} // namespace Tavro
