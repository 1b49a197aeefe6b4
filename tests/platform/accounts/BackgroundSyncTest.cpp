/*
 * Runs the Pacewell provider against the sandbox's device library, Android permissions and server,
 * from the consent dialogs to the services that end up configured. The fixture starts the
 * provider, signs in and sets the dialog texts, and its Await helpers run the engine until a flow
 * has ended. A flow that turns services on goes through dialogs and permissions, stores the set on
 * the server and then applies the stored set to the library. The tests therefore compare three
 * places: the dialogs shown, the server's settings and the library's configured set.
 */
#include "platform/accounts/pacewell/PacewellProvider.h"
#include "platform/accounts/pacewell/configuration/AutomaticConfigurationManager.h"
#include "platform/accounts/pacewell/permissions/BackgroundApiTypeExtensions.h"
#include "platform/accounts/pacewell/util/Futures.h"
#include "protocol/auth/BackgroundDevice.h"
#include "protocol/platform/FitnessActions.h"
#include "sandbox/device/accounts/BackgroundLibrary.h"
#include "tests/support/PlatformLog.h"
#include "tests/support/SandboxTest.h"

namespace Sandbox {
namespace {

namespace Pacewell = Veltrix::Platform::Pacewell;
namespace PluginSingleton = Tavro::PluginSingleton;
using namespace Com::Veltrixproject::Platform::Auth;
using namespace Pacewell::BackgroundApiService;
using namespace testing;
using Pacewell::Configuration::DialogResult;
using Veltrix::Platform::Internal::Protos::PacewellSettingsProto;

// The numbers by which the server counts requests and by which faults are aimed at them.
constexpr int GET_SETTINGS = 640002;
constexpr int UPDATE_SETTINGS = 640003;
constexpr const char* ACTIVITY = "android.permission.ACTIVITY_RECOGNITION";

/// The library calls back from other threads.
class BackgroundSyncThreads : public SandboxTest {
protected:
    BackgroundSyncThreads() { Start(); }

    // Runs again after RestartEngine, since the provider and the sign-in belong to one engine run.
    // The dialog texts come last but before any Enable, which fails without them.
    void Start()
    {
        CapturePlatformLog();
        GetPlugin();
        m_provider = PluginSingleton::InitializePacewell(GetServer().Url());
        m_account = SignIn();
        m_provider->AutomaticConfigurationManager()->Configure({false, false, false, "On?", "Text", "Off?", "Text"});
    }

    BackgroundLibrary& Library() { return GetDevice().Get<BackgroundLibrary>(); }
    // Empties the list as it reads it, so the next check sees just the dialogs shown since.
    std::vector<std::string> TakeShown() { return std::exchange(Library().shown, {}); }
    PacewellSettingsProto Stored() { return GetServer().GetAccount(m_account)->Get<PacewellSettingsProto>(); }
    Pacewell::Future<bool> Enable(BgService set) { return m_provider->AutomaticConfigurationManager()->Enable(set); }

    // The library answers from other threads while the engine runs, so this runs the engine
    // instead of blocking. Result throws the error of a failed task, and the EXPECT_THROW checks
    // rely on that.
    template <class T>
    T Await(const Task<T>& task)
    {
        EXPECT_TRUE(RunUntil([&] { return !task.IsRunning(); })) << LogText();
        return task.Result();
    }

    template <class T>
    T Await(const Pacewell::Future<T>& future)
    {
        return Await(Pacewell::Consume(future));
    }

    // The plugin reports through a callback, which the task source turns into something Await can
    // wait for.
    bool Configure(bool fitness, bool awareness)
    {
        const TaskSource<bool> result;
        PluginSingleton::ConfigurePacewell(fitness, false, awareness, result.Setter(), {});
        return Await(result.ToTask());
    }

    Engine::Ref<Pacewell::IPacewellProvider> m_provider;
    std::string m_account;
};

TEST_F(BackgroundSyncThreads, TurnsOnLastsTurnsOffAndEndsWithTheLogout)
{
    // The token arrives some time after the sign-in, so the test waits for it before taking it
    // apart.
    ASSERT_TRUE(RunUntil([&] { return !Library().token.empty(); }));
    EXPECT_EQ(AsText(BackgroundToken::Parse(Library().token).Token), m_account + "/corvane_background");
    EXPECT_EQ(Library().host, GetServer().Url());
    EXPECT_TRUE(PluginSingleton::FitnessIsAvailable());
    EXPECT_FALSE(PluginSingleton::FitnessIsEnabled());

    EXPECT_TRUE(Configure(true, true));
    // Background location has to be allowed by hand on the settings page, which puts two more
    // steps between the first and the last dialog. The other permissions come from the system's
    // own dialogs, checked next.
    EXPECT_THAT(TakeShown(), ElementsAre("initial", "manual BackgroundLocation", "settings", "final true"));
    EXPECT_THAT(GetDevice().Permissions().ShownDialogs(),
                ElementsAre(HasSubstr("FINE_LOCATION"), ACTIVITY, HasSubstr("READ_STEPS")));
    // The whole record is compared, so a service that was not asked for must have stayed off.
    EXPECT_EQ(Stored(), (PacewellSettingsProto{.FitnessServiceEnabled = true, .AwarenessServiceEnabled = true}));

    RestartEngine();
    Start();
    // The new provider has not been told to enable anything, so this state comes from what was
    // stored before the restart.
    EXPECT_TRUE(PluginSingleton::FitnessIsEnabled());
    // Neither asking for the same set again nor dropping awareness from it needs the player's
    // consent, so no dialog may appear over both calls.
    EXPECT_TRUE(Configure(true, true));
    EXPECT_TRUE(Configure(true, false));
    EXPECT_THAT(TakeShown(), IsEmpty());
    EXPECT_EQ(Library().Configured(), BgService::Fitness);

    // Logout clears the device, both the configured set and the token, but the player's choice
    // stays on the server for the next sign-in.
    m_provider->ApiService()->OnLogout();
    RunSeconds(1);
    EXPECT_EQ(Library().Configured(), BgService::Unset);
    EXPECT_THAT(Library().token, IsEmpty());
    EXPECT_EQ(Stored(), PacewellSettingsProto{.FitnessServiceEnabled = true});
}

TEST_F(BackgroundSyncThreads, TwoRefusalsLeadToTheSettingsPage)
{
    GetDevice().Permissions().SetAnswer(ACTIVITY, DevicePermissions::Answer::Deny);
    for (int refusal = 0; refusal < 2; ++refusal) {
        EXPECT_FALSE(Await(Enable(BgService::Fitness)));
        EXPECT_THAT(TakeShown(), ElementsAre("initial", "final false"));
    }
    // Three system dialogs for two rounds: the first asks for activity and steps, the second for
    // activity alone, because steps were granted the first time.
    EXPECT_THAT(GetDevice().Permissions().ShownDialogs(), ElementsAre(ACTIVITY, HasSubstr("READ_STEPS"), ACTIVITY));
    EXPECT_EQ(GetServer().Count(UPDATE_SETTINGS), 0);

    // After two refusals Android shows no dialog for this permission any more, so the third try
    // leads through the settings page, where it is granted although the dialog's answer is still
    // Deny.
    EXPECT_TRUE(Await(Enable(BgService::Fitness)));
    EXPECT_THAT(TakeShown(), ElementsAre("initial", "manual Activity", "settings", "final true"));

    // Enabling Unset opens the question about turning off. It returns true whichever button is
    // pressed, so the configured set has to be looked at: OK keeps the service, Canceled removes
    // it.
    EXPECT_TRUE(Await(Enable(BgService::Unset)));
    EXPECT_EQ(Library().Configured(), BgService::Fitness) << "OK keeps it on";
    Library().dialogAnswer = DialogResult::Canceled;
    EXPECT_TRUE(Await(Enable(BgService::Unset)));
    EXPECT_EQ(Library().Configured(), BgService::Unset);
}

TEST_F(BackgroundSyncThreads, NoFlowWaitsForEverOnADialog)
{
    // The first flow is left open on purpose. The second must fail at once instead of queueing
    // behind its dialog, and must not disturb the first.
    const auto first = Enable(BgService::Sensor);
    EXPECT_THROW(Await(Enable(BgService::Sensor)), PacewellException);
    EXPECT_EQ(TakeErrors("Dialog already being presented"), 1);
    EXPECT_TRUE(Await(first));

    Library().canShowDialogs = false;
    EXPECT_FALSE(Await(Enable(BgService::Fitness)));
    // One flow meets the failure twice and still ends with false.
    EXPECT_EQ(TakeErrors("Show Dialog function returned failure: 4"), 2);

    // A title alone is not a complete set of texts, so turning on and turning off are both
    // refused.
    m_provider->AutomaticConfigurationManager()->Configure({.InitialDialogTitle = "On?"});
    EXPECT_THROW(Await(Enable(BgService::Fitness)), PacewellException);
    EXPECT_THROW(Await(Enable(BgService::Unset)), PacewellException);
    EXPECT_EQ(TakeErrors("Must call Configure with valid parameters"), 2);
}

TEST_F(BackgroundSyncThreads, ASetIsAppliedOnlyAsTheServerHasIt)
{
    const auto api = m_provider->ApiService();
    for (const Fault fault : {Fault::Refuse(), Fault::Garble()}) {
        GetServer().Inject(UPDATE_SETTINGS, fault, {.times = 1});
        EXPECT_FALSE(Await(api->ConfigureServices(BgService::Fitness, true)));
        // The first letter is left out so that the text matches both "Failed" and "failed".
        EXPECT_EQ(TakeErrors("ailed RpcStatus"), 2);
        EXPECT_EQ(Library().Configured(), BgService::Unset);
    }
    // Breadcrumb is requested along with Fitness but is missing from the set that gets applied.
    EXPECT_TRUE(Await(api->ConfigureServices(BgService::Fitness | BgService::Breadcrumb, true)));
    EXPECT_EQ(Library().Configured(), BgService::Fitness);

    // The server's record is changed here without the provider knowing. Enabling fitness then
    // succeeds, yet Sensor is what gets configured, because the server's set wins over the
    // request.
    GetServer().GetAccount(m_account)->Get<PacewellSettingsProto>() = {.SensorServiceEnabled = true};
    EXPECT_TRUE(Await(m_provider->FitnessDeviceService()->Enable(true)));
    EXPECT_EQ(GetServer().Count(GET_SETTINGS), 1);
    EXPECT_EQ(Library().Configured(), BgService::Sensor);
}

TEST_F(BackgroundSyncThreads, PermissionsFollowTheAndroidVersionAndComeOneAtATime)
{
    // Android has no separate background location below level 29, so there it counts as granted.
    // From level 31 the player can allow approximate location alone, so precise location becomes a
    // question of its own.
    const auto background = BackgroundApiTypeExtensions::LookupInstance(BgPermission::BackgroundLocation);
    const auto precise = BackgroundApiTypeExtensions::LookupInstance(BgPermission::PreciseLocation);
    // Granted and asked for by hand, for each of the two. The first read of the latch is at level 29.
    const std::pair<int, std::array<bool, 4>> levels[] = {
        {28, {true, false, true, false}}, {29, {false, false, true, false}}, {29, {false, true, true, false}},
        {30, {false, true, true, false}}, {31, {false, true, false, true}},
    };
    // Level 29 appears twice with different answers: the first read sets the latch, and the second
    // then reports that background location must be asked for by hand. The order of the rows
    // therefore matters.
    for (const auto& [level, expected] : levels) {
        GetDevice().Java().Define("android.os.Build$VERSION").Field("SDK_INT", level);
        EXPECT_EQ((std::array{background->Granted(), background->ShouldRequestManually(), precise->Granted(),
                              precise->ShouldRequestManually()}),
                  expected)
            << level;
    }

    // The limit holds across permissions: while background location is being asked for, precise
    // location is refused, and it goes through once the first request has ended.
    const auto first = background->RequestFromOs();
    EXPECT_THROW(Await(precise->RequestFromOs()), PacewellException);
    EXPECT_EQ(TakeErrors("Permission request already in progress"), 1);
    EXPECT_TRUE(Await(first));
    EXPECT_EQ(Await(m_provider->ApiService()->RequestPermission(BgPermission::Unset)), BgPermissionStatus::Unknown);
    EXPECT_TRUE(Await(precise->RequestFromOs()));
}

TEST_F(BackgroundSyncThreads, ABreadcrumbSessionNeedsLocationAndIsNotReplacedWhileItRuns)
{
    // A duration of 0 is a wrong argument and throws, while a missing location permission merely
    // gives false.
    EXPECT_THROW(PluginSingleton::TryEnableBreadcrumbSession("patrol", 0, 5, "On patrol"), ArgumentError);
    EXPECT_FALSE(PluginSingleton::TryEnableBreadcrumbSession("patrol", 60, 5, "On patrol"));
    GetDevice().Permissions().SetGranted(DevicePermissions::FINE_LOCATION, true);
    EXPECT_TRUE(PluginSingleton::TryEnableBreadcrumbSession("patrol", 60, 5, "On patrol"));
    RunSeconds(1);
    EXPECT_EQ(TakeLog(LogLevel::Info, "Breadcrumb session patrol enabled."), 1);
    EXPECT_EQ(GetServer().Count(5028), 2);

    EXPECT_FALSE(PluginSingleton::TryEnableBreadcrumbSession("patrol", 5, 5, "Again"));
    EXPECT_EQ(TakeErrors("Session patrol is still running"), 1);
    // The refused call asked for 5 seconds. More than 50 remaining shows that the session of 60 is
    // still the one running.
    EXPECT_GT(m_provider->ApiService()->QueryBreadcrumbSession("patrol").remainingDurationS, 50);
    EXPECT_TRUE(PluginSingleton::TryDisableBreadcrumbSession("patrol"));
    EXPECT_FALSE(PluginSingleton::TryDisableBreadcrumbSession("patrol"));
}

TEST_F(BackgroundSyncThreads, AFailedStartLeavesTheGameAbleToSignOut)
{
    // The fixture has already started a provider, so the engine is restarted and Start is left out
    // to let this test initialise its own.
    RestartEngine();
    CapturePlatformLog();
    Pacewell::PacewellProvider provider;
    EXPECT_FALSE(provider.Initialize({"host", 0, "Game", "1.0"}));
    EXPECT_EQ(TakeErrors("IntVersion cannot be 0"), 1);

    // With loadLibrary throwing, Initialize must log the error and return false, and the library
    // is never given a host.
    GetDevice().Java().Define("java.lang.System").Method("loadLibrary", Unowned([](std::string) {
                                                             throw JavaError("No library");
                                                         }));
    EXPECT_FALSE(provider.Initialize({"host", 1, "Game", "1.0", "", GetPlugin()}));
    EXPECT_EQ(TakeErrors("Loading native library failed") + TakeErrors("No library"), 2);
    EXPECT_EQ(Library().host, "");
    // Logout has to work on a provider that did not start; the test passes if this call simply
    // returns.
    provider.ApiService()->OnLogout();
}

} // namespace
} // namespace Sandbox
