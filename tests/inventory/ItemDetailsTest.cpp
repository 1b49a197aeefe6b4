/*
 * Drives the item details screen against a sandbox server and checks three things: the dice roll
 * added to a description, when an accelerator may be used, and the toast that follows its use. The
 * mocked player answers from m_boost, and a recorder keeps the toasts. Show publishes a template
 * to the client's inventory, grants two items on its first call and opens the screen on the record
 * it finds. Server counts and client records are separate: SetServerItems changes the former, and
 * Refresh brings them to the client.
 */
#include "account/api/progression/XpAcceleratorBoost.h"
#include "core/api/rpc/IRPCManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/scene/Scene.h"
#include "inventory/Inventory.h"
#include "inventory/api/records/ItemInventoryRecord.h"
#include "inventory/items/ItemGameMasterTemplates.h"
#include "inventory/screens/ItemDetailsViewController.h"
#include "inventory/service/VXInventoryService.h"
#include "protocol/stringtemplate/StringTemplate.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "signals/UISignals.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "tests/support/MockPlayerManager.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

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
        // ReturnRef hands out m_boost itself, so a test that assigns m_boost later changes what
        // the screen reads without a new ON_CALL.
        ON_CALL(m_player, AppliedXpBoost()).WillByDefault(testing::ReturnRef(m_boost));
        // As the player's model answers: a boost counts as applied while it has XP left to give.
        ON_CALL(m_player, HasAppliedXpAcceleratorBoost()).WillByDefault(testing::Invoke([this] {
            // Both parts count: a set type with 500 XP left is applied, while a set type with 0
            // left is not, although AppliedXpBoost still returns it.
            return m_boost.XpBoostType != Protos::Player::XpBoostType{} && m_boost.RemainingXp > 0;
        }));
        GetContainer().BindInstance<IPlayerManager>(m_player);
        StartContainer();
    }

    /// The details of the player's accelerator slot, described as given; the player holds two of it.
    Ref<ItemDetailsViewController> Show(const ItemData& data)
    {
        m_templates.SetItem(ACCELERATOR, data);
        // The inventory's handler is called directly, so the template is published at once, ahead
        // of the record lookup below.
        Resolve<Inventory>()->OnSignalFired(
            GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>{Ref(&m_templates)});
        // std::exchange returns the old value, so the first Show of a test grants the items and
        // later ones skip it. The dice test calls Show eight times on one grant.
        if (!std::exchange(m_isGranted, true)) {
            SetServerItems(2);
            Refresh();
        }
        const auto record = RecordOf(ACCELERATOR);
        // A fatal ASSERT needs a function that returns void, so a missing record is noted as a
        // non-fatal failure here.
        EXPECT_TRUE(record);
        const auto screen = Window().Present<ItemDetailsViewController>(
            true, Unowned([&](ItemDetailsViewController& details) { details.Prepare(record); }));
        RunSeconds(FADE_SECONDS);
        return screen;
    }

    static std::string DescriptionOf(const ItemDetailsViewController& screen)
    {
        return Find(screen, "Description")->GetComponent<Nerin::UITextView>()->GetText();
    }

    static void AddWords(std::initializer_list<std::pair<std::string, std::string>> words)
    {
        Protos::StringTemplate::StringTemplateBundleProto bundle;
        for (const auto& [id, text] : words)
            bundle.StringsTemplates[id].Values[1] = text;
        Scenes::FindComponent<LocalizationManager>()->AddBundle({}, bundle.ToBytes());
    }

    // Changes the sandbox account alone. The client keeps its old records until Refresh, which
    // lets a test make the two disagree.
    void SetServerItems(int32_t count)
    {
        auto account = GetServer().GetAccount(m_account);
        Sandbox::PlayerInventory(GetServer(), *account).SetItems(ACCELERATOR, count);
    }

    // Sends the inventory request and keeps the client running until the reply's callback sets the
    // flag.
    void Refresh()
    {
        bool isApplied = false;
        Resolve<IRPCManager>()->Send(
            Resolve<VXInventoryService>()->MakeGetInventoryRequest(Unowned([&] { isApplied = true; })));
        ASSERT_TRUE(RunUntil([&] { return isApplied; }));
    }

    // Returns the first client record of that type, or null when there is none.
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
    testing::NiceMock<MockPlayerManager> m_player;
    XpAcceleratorBoost m_boost;
    bool m_isGranted = false;
};

TEST_F(ItemDetailsTest, ADieRollsWithinItsSidesAndAnyNameThatIsNoNumberRollsNothing)
{
    // The lead searched for below repeats this wording, so the two must change together.
    AddWords({{ItemDetailsViewController::DICE_FORMAT, "You rolled {0}."}});
    const std::string prefix = ItemDetailsViewController::DICE_NAME_PREFIX;
    struct Case {
        std::string sides;
        int64_t highest; ///< 0: no roll.
    };
    // The largest die that the name can carry rolled past the top of the numbers once.
    for (const auto& [sides, highest] :
         {Case{"1", 1}, Case{"20", 20}, Case{"2147483647", 2147483647}, Case{"2147483648", 0}, Case{"0", 0},
          Case{"-6", 0}, Case{"twenty", 0}, Case{"", 0}}) {
        SCOPED_TRACE(sides);
        ItemData die;
        die.Name = prefix + sides;
        die.Category = ItemCategory::Story;
        const auto screen = Show(die);
        const std::string description = DescriptionOf(*screen);
        const std::string lead = "\r\n\r\nYou rolled ";
        const size_t at = description.find(lead);
        if (highest == 0) {
            EXPECT_EQ(at, std::string::npos) << description;
        } else {
            ASSERT_NE(at, std::string::npos) << description;
            // Cuts out the number between the lead and the closing full stop. For a roll of 20,
            // the text from the lead on is 15 + 2 + 1 = 18 characters long, and 18 - 15 - 1 leaves
            // the two digits.
            const auto roll = Text::Parse<int64_t>(
                std::string_view(description).substr(at + lead.size(), description.size() - at - lead.size() - 1));
            ASSERT_TRUE(roll) << description;
            // For the one-sided die the two bounds meet, so 1 is the sole roll that passes.
            EXPECT_GE(*roll, 1);
            EXPECT_LE(*roll, highest);
        }
        screen->Dismiss();
        RunSeconds(FADE_SECONDS);
    }
}

TEST_F(ItemDetailsTest, AnAcceleratorCanBeUsedOnlyWhileNoBoostIsApplied)
{
    using Boost = Protos::Player::XpBoostType;
    ItemData accelerator;
    accelerator.Name = "ID_ACCELERATOR";
    accelerator.Category = ItemCategory::XPAccelerator;
    struct Case {
        Boost type;
        int32_t remainingXp;
        bool isUsable;
    };
    // A boost whose XP has run out is still applied until the server takes it off.
    for (const auto& [type, remainingXp, isUsable] :
         {Case{Boost::XP_BOOST_TYPE_UNSET, 0, true}, Case{Boost::XP_BOOST_TYPE_ACCELERATOR_1, 500, false},
          Case{Boost::XP_BOOST_TYPE_ACCELERATOR_SOCIAL, 0, false}}) {
        SCOPED_TRACE(EnumName(type));
        // Set before Show, so the screen meets this boost from the start. In the third row
        // HasAppliedXpAcceleratorBoost answers false and the button must still be locked, so that
        // answer alone cannot decide it.
        m_boost = XpAcceleratorBoost{.RemainingXp = remainingXp, .XpBoostType = type};
        const auto screen = Show(accelerator);
        const auto use = Find(*screen, "Use");
        ASSERT_TRUE(use);
        // The button is shown in all three cases; what changes is whether it can be pressed.
        EXPECT_TRUE(use->IsActiveSelf());
        EXPECT_EQ(use->GetComponent<UIButton>()->IsInteractable(), isUsable);
        screen->Dismiss();
        RunSeconds(FADE_SECONDS);
    }
}

TEST_F(ItemDetailsTest, AnAcceleratorsToastIsItsTextFilledInNotItsKey)
{
    // {0} takes the item's name in its localized form and {1} the server's error, so both toasts
    // must say Booster and not ID_ACCELERATOR.
    AddWords({{"ID_ACCELERATOR", "Booster"},
              {ItemDetailsViewController::SUCCESS_TOAST, "{0} is working."},
              {ItemDetailsViewController::ERROR_TOAST, "{0} could not be used: {1}"}});
    ItemData accelerator;
    accelerator.Name = "ID_ACCELERATOR";
    accelerator.Category = ItemCategory::XPAccelerator;
    const auto screen = Show(accelerator);

    // Behind the client's back the server has lost them, and refuses.
    SetServerItems(0);
    // There is no Refresh before this tap: the client's record still stands, so the request goes
    // out and the refusal comes from the server.
    Tap(*screen, "Use");
    ASSERT_TRUE(RunUntil([&] { return !m_recorder->signals.empty(); }));
    EXPECT_EQ(m_recorder->signals.back().Message, "Booster could not be used: ERROR_INSUFFICIENT_ITEMS");
    EXPECT_EQ(m_recorder->signals.back().Type, UIToastType::Error);

    SetServerItems(2);
    Tap(*screen, "Use");
    // The refusal was the first toast, so a size of 2 means that the second answer has come and
    // back() belongs to it.
    ASSERT_TRUE(RunUntil([&] { return m_recorder->signals.size() == 2; }));
    EXPECT_EQ(m_recorder->signals.back().Message, "Booster is working.");
    EXPECT_EQ(m_recorder->signals.back().Type, UIToastType::Success);
}

} // namespace

} // namespace Tavro
