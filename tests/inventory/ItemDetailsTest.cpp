#include "core/localization/LocalizationManager.h"
#include "core/rpc/IRPCManager.h"
#include "engine/scene/Scene.h"
#include "inventory/Inventory.h"
#include "inventory/items/ItemGameMasterTemplates.h"
#include "inventory/records/ItemInventoryRecord.h"
#include "inventory/screens/ItemDetailsViewController.h"
#include "inventory/service/VXInventoryService.h"
#include "protocol/stringtemplate/StringTemplate.h"
#include "sandbox/server/features/Inventory.h"
#include "signals/UISignals.h"
#include "tests/characters/LoadoutScreenFixture.h"

namespace Tavro {

namespace {

using Protos::Item::ItemType;

constexpr auto ACCELERATOR = ItemType::ITEM_ACCELERATOR_XP_1;

class ItemDetailsTest : public LoadoutScreenFixture {
protected:
    ItemDetailsTest()
    {
        Declare<ShowUIToastSignal, ItemRecordDidUpdateSignal, GameMasterTemplateDidUpdateSignal<IBeaconTemplates>>();
        m_recorder = GetContainer().Create<SignalRecorder<ShowUIToastSignal>>();
    }

    static void AddWords(std::initializer_list<std::pair<std::string, std::string>> words)
    {
        Protos::StringTemplate::StringTemplateBundleProto bundle;
        for (const auto& [id, text] : words)
            bundle.StringsTemplates[id].Values[1] = text;
        Scenes::FindComponent<LocalizationManager>()->AddBundle({}, bundle.ToBytes());
    }

    void SetServerItems(int32_t count)
    {
        auto account = GetServer().GetAccount(m_account);
        Sandbox::PlayerInventory(GetServer(), *account).SetItems(ACCELERATOR, count);
    }

    void Refresh()
    {
        bool isApplied = false;
        Resolve<IRPCManager>()->Send(
            Resolve<VXInventoryService>()->MakeGetInventoryRequest(Unowned([&] { isApplied = true; })));
        ASSERT_TRUE(RunUntil([&] { return isApplied; }));
    }

    static std::shared_ptr<IItemInventoryRecord> RecordOf(ItemType type)
    {
        for (const auto& record : Resolve<IInventory>()->ItemRecords()) {
            if (record->ItemType() == type)
                return record;
        }
        return nullptr;
    }

    Ref<SignalRecorder<ShowUIToastSignal>> m_recorder;
    ItemGameMasterTemplates m_templates;
};

TEST_F(ItemDetailsTest, AnAcceleratorsToastIsItsTextFilledInNotItsKey)
{
    AddWords({{"ID_ACCELERATOR", "Booster"},
              {ItemDetailsViewController::SUCCESS_TOAST, "{0} is working."},
              {ItemDetailsViewController::ERROR_TOAST, "{0} could not be used: {1}"}});
    ItemData accelerator;
    accelerator.Name = "ID_ACCELERATOR";
    accelerator.Category = ItemCategory::XPAccelerator;
    m_templates.SetItem(ACCELERATOR, accelerator);
    Resolve<Inventory>()->OnSignalFired(GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>{Ref(&m_templates)});
    SetServerItems(2);
    Refresh();
    const auto record = RecordOf(ACCELERATOR);
    ASSERT_TRUE(record);
    const auto screen = Window().Present<ItemDetailsViewController>(
        true, Unowned([&](ItemDetailsViewController& details) { details.Prepare(record); }));
    RunSeconds(FADE_SECONDS);

    // Behind the client's back the server has lost them, and refuses.
    SetServerItems(0);
    Tap(*screen, "Use");
    ASSERT_TRUE(RunUntil([&] { return !m_recorder->signals.empty(); }));
    EXPECT_EQ(m_recorder->signals.back().Message, "Booster could not be used: ERROR_INSUFFICIENT_ITEMS");
    EXPECT_EQ(m_recorder->signals.back().Type, UIToastType::Error);

    SetServerItems(2);
    Tap(*screen, "Use");
    ASSERT_TRUE(RunUntil([&] { return m_recorder->signals.size() == 2; }));
    EXPECT_EQ(m_recorder->signals.back().Message, "Booster is working.");
    EXPECT_EQ(m_recorder->signals.back().Type, UIToastType::Success);
}

} // namespace

} // namespace Tavro
