/*
 * Plays the shop's screen as a player would, tapping through a purchase while the server's reply
 * is held back, then leaving with the back key. The screen, the shop manager and the sandbox's
 * server are all real parts working together, so the test can show that the purchase belongs to
 * the manager and outlives the screen. The fixture binds the services, declares their signals,
 * starts the container and signs in before it creates the shop.
 */
#include "assets/archives/IconArchives.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "inventory/items/ItemGameMasterTemplates.h"
#include "inventory/service/VXInventoryService.h"
#include "protocol/iap/IapRpc.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "signals/PlayerSignals.h"
#include "signals/TemplateSignals.h"
#include "signals/UISignals.h"
#include "store/ShopManager.h"
#include "store/api/ShopSignals.h"
#include "store/screens/ShopItemCell.h"
#include "store/screens/ShopPurchaseConfirmationModal.h"
#include "store/screens/ShopViewController.h"
#include "tests/support/RPCTest.h"
#include "tests/support/SignalTest.h"
#include "tests/ui/StageTest.h"

namespace Tavro {
namespace {

using Veltrix::Platform::Iap::Protos::IapAction;
using Currency = IShopManager::Currency;

constexpr const char* PASS = "shop.raidpass.1";

/// The shop's screen over the game's window, its shop manager buying from the sandbox's server.
class ShopScreenTest : public WithStage<Sandbox::SandboxTest> {
protected:
    ShopScreenTest()
    {
        Container& container = GetContainer();
        InstallRPCManager(container);
        container.Bind<VXInventoryService>().WithInterfaces();
        container.Bind<ItemGameMasterTemplates>().WithInterfaces();
        container.BindInstance(Content::Load<InventoryItemIconAssetArchive>("inventory/InventoryItemIcons"))
            .AsOwnClass();
        // The stage's bus was made before these services were bound, so it hears of their signals here.
        for (const SignalType& signal : {SignalType::Of<ShopBalancesDidUpdateSignal>(),
                                         SignalType::Of<ShopDidUpdateSignal>(), SignalType::Of<LoginDidSucceedSignal>(),
                                         SignalType::Of<GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>>()})
            Bus().AddSignalDeclaration(signal);
        StartContainer();
        RunFrames();
        m_account = SignIn();
        m_shop = CreateComponent<ShopManager>();
        // Bound before a test presents the screen, so that whatever takes the manager from the
        // container gets the one the test inspects.
        container.BindInstance(m_shop);
        m_toasts = &container.Create<SignalRecorder<ShowUIToastSignal>>()->signals;
        RunFrames();
    }

    // Changes the server alone; the shop learns of it with its next refresh.
    void SetRereviv(int32_t amount)
    {
        const auto account = GetServer().GetAccount(m_account);
        Sandbox::PlayerInventory(GetServer(), *account).SetBalance(Currency::REREVIV, amount);
    }

    // Waits for the cells, which appear only once there is a catalogue, and then for the fade to
    // end before anything is tapped. The Ref is tested first because it turns false when its
    // object is destroyed.
    Ref<ShopViewController> OpenTheShop()
    {
        const Ref<ShopViewController> shop = Window().Present<ShopViewController>();
        EXPECT_TRUE(RunUntil([&] { return shop && !shop->Cells().empty(); }));
        RunSeconds(FADE_SECONDS);
        return shop;
    }

    std::string m_account;
    Ref<ShopManager> m_shop;
    std::vector<ShowUIToastSignal>* m_toasts = nullptr;
};

TEST_F(ShopScreenTest, TheBackKeyClosesTheShopWhileItsPurchaseIsUnderWay)
{
    // Enough for the pass at 50, so the purchase can succeed and move the balance off 80.
    SetRereviv(80);
    const Ref<ShopViewController> shop = OpenTheShop();
    ASSERT_TRUE(shop);
    // Set before the tap, so that the reply to the first purchase is the one held, until
    // ReleaseHeldReplies lets it go.
    GetServer().Inject(IapAction::PURCHASE_SKU, Sandbox::Fault::Hold(), {.times = 1});

    // The cell's button only opens the confirmation; the request goes out with the button in the
    // modal.
    Tap(Find(*shop, PASS)->GetTransform(), "Buy");
    RunSeconds(FADE_SECONDS);
    const Ref<ShopPurchaseConfirmationModal> modal = Scenes::FindComponent<ShopPurchaseConfirmationModal>();
    ASSERT_TRUE(modal);
    Tap(*modal, "Buy");
    RunSeconds(FADE_SECONDS);
    ASSERT_EQ(GetServer().Count(IapAction::PURCHASE_SKU), 1);
    // The modal must be gone although the reply is still held, so that the back key reaches the
    // shop.
    EXPECT_FALSE(Scenes::FindComponent<ShopPurchaseConfirmationModal>());

    PressBack();
    EXPECT_FALSE(shop) << "the purchase goes on without the shop";
    GetWorld().ReleaseHeldReplies();
    ASSERT_TRUE(RunUntil([&] { return m_shop->TryGetCurrencyBalance(Currency::REREVIV) != 80; }));
    // Checked only after the new balance has come in, when the purchase is known to be finished.
    EXPECT_TRUE(m_toasts->empty()) << "the shop that would have told of it is gone";
}

} // namespace
} // namespace Tavro
