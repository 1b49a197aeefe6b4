#include "account/settings/LicensesViewController.h"
#include "debug/location/VirtualJoystick.h"
#include "di/Binding.h"
#include "engine/ports/HostSettings.h"
#include "engine/reflect/Type.h"
#include "platform/plugin/native/QxEntryPoints.h"
#include "tests/ui/StageTest.h"
#include "ui/screens/UIManager.h"

#include <filesystem>

namespace Tavro {
namespace {

using testing::IsSupersetOf;

class EveryScreenTest : public StageTest {
protected:
    EveryScreenTest()
    {
        // Some screens ask the platform for the phone's country as they open.
        HostSettings::Set(Veltrix::Quarnix::QxEntryPoints::LIBRARY_SETTING,
                          std::filesystem::read_symlink("/proc/self/exe").replace_filename("libVeltrixLabsPlugin.so"));
    }

    /// The window's objects, active or not.
    static size_t CountObjects() { return Window().GetComponentsInChildren<Transform>(true).size(); }

    /// Opens a bare copy of the class, on the views that content would leave to the defaults; false if the
    /// class needs services or signals that only its feature binds.
    bool OpenAndClose(const Type& type)
    {
        const auto original = Content::Parse<UIViewController>(fmt::format(R"({{"{}": {{}}}})", type.FullName()));
        const Ref<UIViewController> top = Resolve<UIManager>()->CurrentViewController();
        Ref<UIViewController> screen;
        try {
            screen = Window().Present(original);
        } catch (const BindingError&) {
            RunFrames(2);
            return false;
        }
        // A screen that hears its feature's signals stands where that feature declares them.
        if (TakeErrors("The signal must first be declared") > 0) {
            if (screen)
                screen->Dismiss();
            RunSeconds(1);
            return false;
        }
        RunSeconds(1);
        EXPECT_TRUE(screen);
        EXPECT_TRUE(Resolve<UIManager>()->IsViewShowing(type));
        if (screen)
            screen->Dismiss();
        RunSeconds(1);
        EXPECT_FALSE(screen);
        // The UI's stack hears of the closing too, and no closed screen stays on its top.
        EXPECT_EQ(Resolve<UIManager>()->CurrentViewController(), top);
        return true;
    }
};

TEST_F(EveryScreenTest, EveryScreenThatNeedsNoDataOpensLivesAndClosesCleanly)
{
    RunFrames(2);
    const size_t objects = CountObjects();
    std::vector<std::string> opened;
    for (const Type* type : RegisteredTypes()) {
        if (!type->IsA(TypeOf<UIViewController>()) || !type->CanCreate())
            continue;
        // Without the simulated position the joystick removes itself as it loads, and its own test says so.
        if (type->IsA(TypeOf<DebugMapJoystickViewController>()))
            continue;
        SCOPED_TRACE(type->FullName());
        if (OpenAndClose(*type))
            opened.push_back(type->Name());
        // A bare licences screen has no notice to page through, and says so.
        TakeErrors(LicensesViewController::NO_PAGE_ERROR);
        EXPECT_EQ(LogText(), "");
        EXPECT_EQ(CountObjects(), objects);
        TakeErrors("");
    }
    EXPECT_THAT(opened,
                IsSupersetOf({"AlertModalViewController", "MultipageAlertModalViewController", "InputViewController",
                              "ModalIconViewController", "ToastNotificationsViewController",
                              "GenericNavigationViewController", "IconViewController"}));
}

} // namespace
} // namespace Tavro
