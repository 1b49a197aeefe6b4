/*
 * Checks services that stand between the game and the device: the location source, the compass,
 * haptics and the support SDK. The sandbox plays the device, so a test sets its position or
 * heading, or reads back the calls it received. Signals must be declared and bindings installed
 * before the container starts or a signal is fired.
 */
#include "core/device/HapticManager.h"
#include "core/location/CompassHandler.h"
#include "core/location/DevLocationProvider.h"
#include "core/options/GameOptions.h"
#include "debug/location/DebugLocationProvider.h"
#include "debug/location/DebugTeleportManager.h"
#include "engine/base/Text.h"
#include "engine/content/Content.h"
#include "sandbox/device/feedback/DeviceHaptics.h"
#include "sandbox/device/support/DeviceSupportSdk.h"
#include "signals/DeviceSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SceneSignals.h"
#include "signals/UISignals.h"
#include "startup/GeolocationInstaller.h"
#include "tests/account/player/PlayerTest.h"
#include "tests/support/SandboxTest.h"
#include "tests/support/SignalTest.h"

namespace Tavro {

namespace {

using namespace testing;

class DeviceServicesTest : public Sandbox::WithSandbox<SignalTest> {
protected:
    DeviceServicesTest() { GetContainer().BindInstance(Instantiate(Content::Load<GameOptions>("core/Options"))); }
};

TEST_F(DeviceServicesTest, TheJoystickSwitchesFromTheDevicesPositionToTheSimulatedOne)
{
    DeclareSignal<DebugLocationProviderMethodDidChangeSignal>(GetContainer());
    Instantiate(Content::Load<GeolocationInstaller>("core/Geolocation"))->InstallBindings(GetContainer());
    StartContainer();
    const auto location = Resolve<ILocationProvider>();
    GetDevice().Location().MoveTo(10, 20);
    // The device's position takes a while to reach the provider, and the switch below relies on
    // it.
    ASSERT_TRUE(RunUntil([&] { return location->Location() == LatLng{10, 20}; }));
    // A position unlike the device's, so the next check can tell the two apart: the joystick must
    // start from 10, 20 and not from here.
    Resolve<DevLocationProvider>()->SetGeoLocation(1, 2);

    Bus().Fire(DebugLocationProviderMethodDidChangeSignal{DebugMovementType::VirtualJoystick});
    EXPECT_EQ(location->Location(), (LatLng{10, 20}));
    Resolve<IDebugTeleportManager>()->ChangeLocation("Alamo Square");
    RunFrames();
    EXPECT_EQ(location->Location(), (LatLng{37.7764, -122.4346}));
    Bus().Fire(DebugLocationProviderMethodDidChangeSignal{DebugMovementType::Randomized});
    // Any teleport is left behind: this movement type goes back to the device's own position.
    EXPECT_EQ(location->Location(), (LatLng{10, 20}));
}

TEST_F(DeviceServicesTest, TheCompassSettlesOnItsTwoLengths)
{
    GetContainer().Bind<CompassHandler>().WithInterfaces();
    StartContainer();
    GetDevice().Location().SetHeading(90);
    RunFrames(100);
    // The limits are 60/59, about 1.017, and 3600/59, about 61.02, the second 60 times the first.
    // Neither is a unit vector, so code that uses them must not count on a length of 1.
    EXPECT_NEAR(Resolve<CompassHandler>()->AverageHeading().x, 60 / 59.0, 1e-4);
    EXPECT_NEAR(Resolve<CompassHandler>()->PreviousAverageHeading().x, 3600 / 59.0, 1e-2);
}

TEST_F(DeviceServicesTest, HapticsObeyTheSwitch)
{
    Declare<DebugHapticStateDidChangeSignal>();
    const auto haptics = CreateComponent<HapticManager>();
    // Lets the component start and subscribe before the switch is fired.
    RunFrames();
    // No defined strength has this value, and it is played as Default. The exact list below also
    // shows that the Heavy tap after the switch is dropped.
    haptics->Tap(HapticStrength(99));
    Bus().Fire(DebugHapticStateDidChangeSignal{false});
    haptics->Tap(HapticStrength::Heavy);
    EXPECT_THAT(GetDevice().Get<Sandbox::DeviceHaptics>().Played(), ElementsAre(HapticStrength::Default));
}

/// The player's record, and its ids, from the sandbox's server.
class SupportTest : public PlayerTest {};

TEST_F(SupportTest, SupportStartsOnceWithTokenAndLoginAndLogsNeither)
{
    Declare<ShowHelpshiftSignal, SceneDidFinishLoadingSignal>(); // the player's fixture declares the push token's
    Instantiate(Content::Load<SceneObject>("core/Support"));

    // Token and first request both come before the login. The token must still reach the SDK,
    // while the two requests together lead to one ShowFaqs, after Login.
    Bus().Fire(PushTokenReceivedSignal{"token"});
    Bus().Fire<ShowHelpshiftSignal>();
    SignInToTheGame();
    const ClientPlayerProto player = Player();
    // An empty ID would be found in any text, and the log check at the end would then mean
    // nothing.
    ASSERT_FALSE(player.HelpshiftUserId.empty());
    Bus().Fire<LoginDidSucceedSignal>();
    Bus().Fire<ShowHelpshiftSignal>();
    // ElementsAre compares the whole list in order, so a second install or login would fail here
    // too.
    EXPECT_THAT(GetDevice().Get<Sandbox::DeviceSupportSdk>().Calls(),
                ElementsAre(AllOf(StartsWith("Install sandbox"), HasSubstr(R"("enableLogging":"no")")),
                            "RegisterDelegates", "SetTheme (none)", "RegisterDeviceToken token",
                            "Login " + player.HelpshiftUserId + " " + player.UserEmail,
                            R"(ShowFaqs {"enableContactUs":"always"})"));
    EXPECT_THAT(LogText(), AllOf(Not(HasSubstr(player.UserEmail)), Not(HasSubstr(player.HelpshiftUserId))));
}

} // namespace

} // namespace Tavro
