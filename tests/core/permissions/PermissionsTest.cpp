/*
 * Plays permission requests through from the explaining alert, over the phone's own dialog, to the
 * result handed to the caller and the signal on the bus. Request starts one, Confirm taps the
 * alert on top, and the simulated device answers its dialog as the test has set beforehand. The
 * second fixture makes the same request without a window, where no alert can be shown. Time has to
 * be run by hand after a step, since alerts and dialogs take a while.
 */
#include "core/device/ApplicationFocusManager.h"
#include "core/scheduling/CoroutineRunner.h"
#include "engine/ports/Preferences.h"
#include "signals/DeviceSignals.h"
#include "tests/support/SignalTest.h"
#include "tests/ui/StageTest.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/permissions/PermissionsInstaller.h"
#include "ui/permissions/PermissionsManager.h"

namespace Tavro {

namespace {

using testing::ElementsAre;
using Answer = Sandbox::DevicePermissions::Answer;
using Sandbox::DevicePermissions;

class PermissionsTest : public StageTest {
protected:
    // The signals are declared and the components created before the container starts; the
    // recorder comes last, ahead of the first request.
    PermissionsTest()
    {
        Bus().AddSignalDeclaration<ApplicationFocusDidChangeSignal>();
        Bus().AddSignalDeclaration<PermissionsDidChangeSignal>();
        Container& container = GetContainer();
        Content::Load<PermissionsInstaller>("core/Permissions")->InstallBindings(container);
        container.BindInstance(CreateComponent<CoroutineRunner>());
        CreateComponent<ApplicationFocusManager>();
        StartContainer();
        m_signals = &GetContainer().Create<SignalRecorder<PermissionsDidChangeSignal>>()->signals;
    }

    // Returns once the alert has had time to fade in, which is before the request is finished.
    // Results gather in m_results in the order in which they arrive.
    void Request(Permission permission)
    {
        Resolve<PermissionsManager>()->RequestPermission(
            permission, Unowned([this](PermissionStatus status) { m_results.push_back(status); }));
        RunSeconds(FADE_SECONDS);
    }

    /// Confirms the alert on top, which offers no way back, and waits until the phone's dialog behind it has been
    /// answered.
    void Confirm()
    {
        // The last alert found is the one on top, since a closing one may still be there beneath
        // it.
        const auto alerts = Window().GetComponentsInChildren<AlertModalViewController>();
        ASSERT_FALSE(alerts.empty());
        Tap(*alerts.back(), "DangerousConfirm"); // Its only button.
        // Long enough for the dialog to be answered and for a following alert to appear, so that
        // Confirm can be called again straight away.
        RunSeconds(1);
    }

    size_t Alerts() const { return Window().GetComponentsInChildren<AlertModalViewController>().size(); }

    std::vector<PermissionStatus> m_results;
    std::vector<PermissionsDidChangeSignal>* m_signals = nullptr;
};

// The path is alert, dialog, alert, dialog, alert. The second refusal is final, and a third
// confirmation ends the request with a single result and a single signal, although two dialogs
// were answered.
TEST_F(PermissionsTest, ARequiredPermissionIsAskedForAgainUntilItIsRefusedForGood)
{
    GetDevice().Permissions().SetAnswer(DevicePermissions::FINE_LOCATION, Answer::Deny);
    Request(Permission::FineLocation);
    // The explanation comes first; the phone's dialog must wait until it is confirmed.
    EXPECT_TRUE(GetDevice().Permissions().ShownDialogs().empty());

    Confirm();
    EXPECT_EQ(GetDevice().Permissions().ShownDialogs().size(), 1u);
    Confirm();
    EXPECT_EQ(GetDevice().Permissions().ShownDialogs().size(), 2u);
    // A refusal of a required permission is not passed on while it can still be asked for again.
    EXPECT_TRUE(m_results.empty());
    // The required alert ends it.
    Confirm();
    EXPECT_THAT(m_results, ElementsAre(PermissionStatus::UnauthorizedForever));
    ASSERT_EQ(m_signals->size(), 1u);
    EXPECT_FALSE(m_signals->at(0).IsAuthorized);
    EXPECT_EQ(Alerts(), 0u);
}

// The camera is not required, so one refusal ends the request as Unauthorized, which leaves room
// to ask later. The refusal is counted in the preferences and the grant removes that key.
TEST_F(PermissionsTest, AGrantForgetsTheRefusalsAndIsNotAskedForAgain)
{
    GetDevice().Permissions().SetAnswer(DevicePermissions::CAMERA, Answer::Deny);
    Request(Permission::Camera);
    Confirm();
    EXPECT_THAT(m_results, ElementsAre(PermissionStatus::Unauthorized));
    EXPECT_EQ(Preferences::GetInt("Android.Camera.RequestCount"), 1);

    GetDevice().Permissions().SetAnswer(DevicePermissions::CAMERA, Answer::Grant);
    Request(Permission::Camera);
    Confirm();
    EXPECT_FALSE(Preferences::HasKey("Android.Camera.RequestCount"));

    // Already granted, so neither alert nor dialog appears and the dialogs stay at 2. The caller
    // still gets a result and the bus a signal, which makes three of both.
    Request(Permission::Camera);
    EXPECT_EQ(Alerts(), 0u);
    EXPECT_EQ(GetDevice().Permissions().ShownDialogs().size(), 2u);
    EXPECT_THAT(m_results, ElementsAre(PermissionStatus::Unauthorized, PermissionStatus::Authorized,
                                       PermissionStatus::Authorized));
    ASSERT_EQ(m_signals->size(), 3u);
    EXPECT_TRUE(m_signals->back().IsAuthorized);
}

// Going back must not leave the request hanging: the alert closes, the dialog is shown, and its
// refusal reaches the caller.
TEST_F(PermissionsTest, TheBackKeyLeadsOnAsTheAlertsOnlyButtonDoes)
{
    GetDevice().Permissions().SetAnswer(DevicePermissions::CAMERA, Answer::Deny);
    Request(Permission::Camera);
    PressBack();
    RunSeconds(1);

    EXPECT_EQ(Alerts(), 0u);
    EXPECT_EQ(GetDevice().Permissions().ShownDialogs().size(), 1u);
    EXPECT_THAT(m_results, ElementsAre(PermissionStatus::Unauthorized));
}

/// The same requests where no window has been bound.
class WindowlessPermissionsTest : public SignalTest {
protected:
    // Binds no window, but otherwise builds the same parts in the same order as the fixture above.
    WindowlessPermissionsTest()
    {
        Sandbox::Authored::Mount();
        Declare<ApplicationFocusDidChangeSignal>();
        Container& container = GetContainer();
        Content::Load<PermissionsInstaller>("core/Permissions")->InstallBindings(container);
        container.BindInstance(CreateComponent<CoroutineRunner>());
        CreateComponent<ApplicationFocusManager>();
        StartContainer();
    }

    // As a member it is made before the constructor body runs, so the device is there when the
    // permission bindings are set up.
    Sandbox::Device m_device{GetRuntime(), Folder()};
};

TEST_F(WindowlessPermissionsTest, ARequiredPermissionIsAskedForWithoutExplanations)
{
    m_device.Permissions().SetAnswer(DevicePermissions::FINE_LOCATION, Answer::Deny);
    std::vector<PermissionStatus> results;
    Resolve<PermissionsManager>()->RequestPermission(
        Permission::FineLocation, Unowned([&](PermissionStatus status) { results.push_back(status); }));
    // Nothing is tapped here, so the request has to reach its end by itself.
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    EXPECT_THAT(results, ElementsAre(PermissionStatus::UnauthorizedForever));
    // The required permission is asked for a second time here too, and the second refusal is
    // final.
    EXPECT_EQ(m_device.Permissions().ShownDialogs().size(), 2u);
}

} // namespace
} // namespace Tavro
