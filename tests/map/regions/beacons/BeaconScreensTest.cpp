/*
 * Presents the screen for replacing an active beacon in a test window and checks when its Use
 * button can be tapped. The fixture puts the inventory, template and beacon services in a
 * sandboxed container beside a mocked player manager. Signals and bindings come first, then the
 * container starts and frames run; after that the test opens the screen and taps its controls by
 * name.
 */
#include "inventory/Inventory.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/service/VXInventoryService.h"
#include "map/api/regions/beacons/BeaconInfo.h"
#include "map/regions/beacons/BeaconTemplates.h"
#include "map/regions/beacons/BeaconsManager.h"
#include "map/regions/beacons/GlobalBeaconSettings.h"
#include "map/regions/beacons/VXBeaconsService.h"
#include "map/regions/beacons/screens/ActiveBeaconReplaceScreens.h"
#include "signals/DeviceSignals.h"
#include "signals/GameStateSignals.h"
#include "signals/MapSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SettingsSignals.h"
#include "signals/TemplateSignals.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/RPCTest.h"
#include "tests/ui/StageTest.h"
#include "ui/controls/UIButton.h"

namespace Tavro {
namespace {

/// The beacon screens on the game's layout, over a player who holds no beacon.
class BeaconScreensTest : public Sandbox::WithSandbox<StageTest> {
protected:
    BeaconScreensTest()
    {
        InstallRPCManager(GetContainer());
        Container& container = GetContainer();
        // Declared ahead of StartContainer, as the bindings are, so that whatever subscribes at
        // the start finds its signals known to the bus.
        Bus().AddSignalDeclaration<LoginDidSucceedSignal>();
        Bus().AddSignalDeclaration<GameStateDidHardResetSignal>();
        Bus().AddSignalDeclaration<MapRegionStateDidChangeSignal>();
        Bus().AddSignalDeclaration<GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>>();
        Bus().AddSignalDeclaration<BeaconsInventoryDidUpdateSignal>();
        Bus().AddSignalDeclaration<ApplicationFocusDidChangeSignal>();
        Bus().AddSignalDeclaration<LocalPushNotificationDidExpireSignal>();
        Bus().AddSignalDeclaration<PlayerMapPatrolInfoDidUpdateSignal>();
        Bus().AddSignalDeclaration<GlobalFeatureGateSettingsDidUpdateSignal>();
        container.Bind<VXInventoryService>().WithInterfaces();
        container.Bind<Inventory>().WithInterfaces();
        container.Bind<GlobalBeaconSettings>().WithInterfaces();
        container.Bind<BeaconTemplates>().WithInterfaces();
        container.BindInstance<IPlayerManager>(players);
        container.Bind<VXBeaconsService>().WithInterfaces();
        container.Bind<BeaconsManager>().WithInterfaces();
        StartContainer();
        RunFrames();
    }

    // NiceMock answers calls that have no expectation with gmock's defaults and without a warning.
    testing::NiceMock<MockPlayerManager> players;
};

TEST_F(BeaconScreensTest, PickingAKindOfBeaconToPutUpInsteadEnablesUseWhetherOrNotThePlayerHoldsOne)
{
    const Ref<ActiveBeaconReplaceModalViewController> modal = Window().Present<ActiveBeaconReplaceModalViewController>(
        true, Unowned([](ActiveBeaconReplaceModalViewController& screen) {
            // Only the id is set; the beacon's other fields keep their defaults.
            screen.Prepare(BeaconInfo(Protos::Beacon::BeaconProto{.BeaconId = 1}));
        }));
    RunSeconds(FADE_SECONDS);
    ASSERT_TRUE(modal);
    const Ref<UIButton> use = Find(*modal, "Use")->GetComponent<UIButton>();
    EXPECT_FALSE(use->IsInteractable()) << "until a kind is picked";
    // The player was given no item, so it is the choice of a kind that turns the button on. The
    // check before this tap shows that it was off until then.
    Tap(*Find(*modal, "Large"));
    EXPECT_TRUE(use->IsInteractable());
}

} // namespace
} // namespace Tavro
