#include "account/reddots/ItemRedDotConditionProviders.h"
#include "core/api/rpc/IRPCManager.h"
#include "inventory/items/ItemGameMasterTemplates.h"
#include "inventory/service/VXInventoryService.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "sandbox/server/features/social/Gifting.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "tests/support/MockPlayerManager.h"

namespace Tavro {
namespace {

using Protos::Item::ItemType;

constexpr auto REPAIR_KIT = ItemType::ITEM_HEALTH_SMALL;
constexpr auto CLOAK = ItemType::ITEM_TYPE_CLOAK;
/// An item that is a healing item and a story at once.
constexpr auto STORY_POTION = ItemType::ITEM_GEODE_DETECTOR_1;

/// The two item dots against the real inventory, filled by the sandbox, and a player whose tips are set by hand.
class ItemRedDotsTest : public LoadoutScreenFixture {
protected:
    ItemRedDotsTest()
    {
        Declare<ItemRecordDidUpdateSignal>();
        AddTemplate(REPAIR_KIT, ItemCategory::Potion);
        AddTemplate(CLOAK, ItemCategory::Cartridge);
        AddTemplate(STORY_POTION, ItemCategory(int32_t(ItemCategory::Potion) | int32_t(ItemCategory::Story)));
        Resolve<Inventory>()->OnSignalFired(
            GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>{Ref(&m_templates)});
        GetContainer().BindInstance<IPlayerManager>(m_player);
        Refresh(); // The server stocks a new player's starting kit as the bag is first asked for.
    }

    void Refresh()
    {
        bool isApplied = false;
        Resolve<IRPCManager>()->Send(
            Resolve<VXInventoryService>()->MakeGetInventoryRequest(Unowned([&] { isApplied = true; })));
        ASSERT_TRUE(RunUntil([&] { return isApplied; }));
    }

    void AddTemplate(ItemType type, ItemCategory category)
    {
        ItemData data;
        data.Category = category;
        m_templates.SetItem(type, data);
    }

    /// The player holds one of each of these, and none of the others; the client learns it from the server.
    void Hold(std::initializer_list<ItemType> types)
    {
        {
            // The account stays locked while it is held, so it is let go before the server must answer.
            auto account = GetServer().GetAccount(m_account);
            Sandbox::PlayerInventory bag(GetServer(), *account);
            for (const ItemType type :
                 {REPAIR_KIT, CLOAK, STORY_POTION, ItemType::ITEM_HEALTH_MEDIUM, ItemType::ITEM_HEALTH_LARGE})
                bag.SetItems(type, 0);
            for (const ItemType type : types)
                bag.SetItems(type, 1);
        }
        Refresh();
    }

    void TipSeen(PlayerTutorialType seen)
    {
        ON_CALL(m_player, HasCompletedTutorial(testing::_)).WillByDefault([seen](PlayerTutorialType type) {
            return type == seen;
        });
    }

    ItemGameMasterTemplates m_templates;
    testing::NiceMock<MockPlayerManager> m_player;
};

TEST_F(ItemRedDotsTest, EachDotLightsForItsOwnCategoryUntilItsTipIsSeen)
{
    struct Case {
        const char* name;
        std::initializer_list<ItemType> held;
        PlayerTutorialType seen;
        bool healing;
        bool deployable;
    };
    const Case cases[] = {
        {"nothing held", {}, PlayerTutorialType::None, false, false},
        {"a repair kit", {REPAIR_KIT}, PlayerTutorialType::None, true, false},
        {"a cloak", {CLOAK}, PlayerTutorialType::None, false, true},
        {"both, the healing tip seen", {REPAIR_KIT, CLOAK}, PlayerTutorialType::HealingItem, false, true},
        {"both, the deployables' tip seen", {REPAIR_KIT, CLOAK}, PlayerTutorialType::DeployableItem, true, false},
        {"an item of two categories", {STORY_POTION}, PlayerTutorialType::None, false, false},
    };
    const auto healing = CreateComponent<HealingItemRedDotConditionProvider>();
    const auto deployable = CreateComponent<DeployableItemRedDotConditionProvider>();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Hold(test.held); // The new account's starting kit goes too.
        TipSeen(test.seen);
        EXPECT_EQ(healing->ShouldShow(), test.healing);
        EXPECT_EQ(deployable->ShouldShow(), test.deployable);
    }
}

TEST_F(ItemRedDotsTest, TheGiftDotLightsWhileASendOnlyGiftIsHeldUntilTheGiftsTipIsSeen)
{
    struct Case {
        const char* name;
        bool giftHeld;
        PlayerTutorialType seen;
        bool shown;
    };
    // Gifts only come, so the cases without one come first.
    const Case cases[] = {
        {"no gift", false, PlayerTutorialType::None, false},
        {"no gift, the tip seen", false, PlayerTutorialType::SendableGift, false},
        {"a gift", true, PlayerTutorialType::None, true},
        {"a gift, another tip seen", true, PlayerTutorialType::HealingItem, true},
        {"a gift, the tip seen", true, PlayerTutorialType::SendableGift, false},
    };
    const auto gifts = CreateComponent<SendableGiftRedDotConditionProvider>();
    bool isGiven = false;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.giftHeld && !isGiven) {
            Sandbox::Gifting::GiveGift(GetServer(), *GetServer().GetAccount(m_account), 51.5, -0.12);
            Refresh();
            isGiven = true;
        }
        TipSeen(test.seen);
        EXPECT_EQ(gifts->ShouldShow(), test.shown);
    }
}

} // namespace
} // namespace Tavro
