/*
 * Checks that the game's dependency container can build the cross-game social service and its
 * client settings, and that the two reach the server. The fixture binds what the installer relies
 * on, the test installs the installer from JSON and connects, and the settings are then fetched
 * through the resolved services. The server's record of requests shows what was really sent.
 */
#include "tests/support/RPCTest.h"

#include "engine/content/Content.h"
#include "inventory/Inventory.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/service/VXInventoryService.h"
#include "platform/social/core/ClientSettingsService.h"
#include "platform/social/core/CrossGameSocialService.h"
#include "protocol/platform/SocialAction.h"
#include "protocol/platform/SocialV2.h"
#include "signals/DeviceSignals.h"
#include "signals/GameStateSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SettingsSignals.h"
#include "social/SocialSystemInstaller.h"

namespace Tavro {
namespace {

using namespace Veltrix::Platform::CrossGameSocial;

/// The game's own cross-game social service and client settings, as its social installer binds them beside the
/// gifts, which need the game's requests and inventory.
class GameBindingsTest : public RPCTest {
protected:
    GameBindingsTest()
    {
        InstallRPC();
        Declare<LoginDidSucceedSignal, GameStateDidHardResetSignal, MapRegionStateDidChangeSignal,
                GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>>(); // as the inventory's tests do
        // WithInterfaces also binds these classes under the interfaces they implement, so they can
        // be resolved by interface.
        GetContainer().Bind<VXInventoryService>().WithInterfaces();
        GetContainer().Bind<Inventory>().WithInterfaces();
    }
};

TEST_F(GameBindingsTest, TheGameSharesOneServiceWithItsClientSettings)
{
    // The core and game-state installers' signals, which its settings and friends hear.
    Declare<GlobalSocialSettingsDidUpdateSignal, GlobalTollakSettingsDidUpdateSignal, GameStateDidChangeSignal,
            PushTokenReceivedSignal, LogoutSignal>();
    Install(Content::Parse<SocialSystemInstaller>(
        R"({"SocialSystemInstaller": {"m_socialSettings": {"$type": "SocialSettings", "m_codenameMaxLength": 12},
            "m_socialWebViewRunnerPrefab": "@builtin/social/SocialWebViewRunner"}})"));
    Connect();
    const Ref<ICrossGameSocialService> service = Resolve<ICrossGameSocialService>();
    // Resolving twice must give the same object; a binding that made a new one each time would
    // fail here.
    EXPECT_EQ(service, Resolve<ICrossGameSocialService>()) << "one for the container's life";
    const Ref<IClientSettingsService> settings = Resolve<IClientSettingsService>();
    const auto fetched = settings->GetClientSettings();
    ASSERT_TRUE(RunUntil([&] { return fetched.IsCompleted(); }));
    // The test sets no page size on the server, so the client is expected to end up with its
    // default.
    EXPECT_EQ(fetched.SucceededValue().ContactListSyncPageSize, ClientSettingsExt::DefaultPageSize);
    const auto requests = GetServer().Received<Veltrix::Social::Protos::SocialAction::GET_CLIENT_FEATURE_FLAGS_V2>();
    // Exactly one request is expected, so resolving the services and fetching the settings must
    // not ask the server twice.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].CountryCode, "") << "the game gives no country code";
}

} // namespace
} // namespace Tavro
