#include "characters/cardslots/CharacterLoadoutCombatCardSlotDetailsViewController.h"
#include "characters/cardslots/CharacterLoadoutCombatCardSlotView.h"
#include "characters/loadout/LoadoutResults.h"
#include "characters/screens/BotLoadoutPreviewIconView_V2.h"
#include "characters/templates/CharacterLoadoutCombatCardSlotGameMasterTemplates.h"
#include "companions/TinkrelGameMasterTemplates.h"
#include "companions/TinkrelLoadoutScrollView.h"
#include "companions/TinkrelSelectViewController.h"
#include "core/stringtemplates/DynamicStringTemplateInstaller.h"
#include "engine/ui/RectTransform.h"
#include "inventory/screens/HeaderViewController.h"
#include "missions/narrative/ContactGameMasterTemplates.h"
#include "protocol/characterloadout/CharacterLoadout.h"
#include "sandbox/server/features/CharacterLoadouts.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "ui/tooltips/UITooltipViewController.h"

namespace Tavro {

namespace {

using Protos::characterloadout::CharacterCombatCardSlot;

class CardSlotScreensTest : public LoadoutScreenFixture {
protected:
    /// A companion socket of the sandbox's first robot.
    static constexpr Character ROBOT = Character::CHARACTER_KESTRIN;
    static constexpr CharacterCombatCardSlot SOCKET = CharacterCombatCardSlot(501);

    CardSlotScreensTest()
    {
        Instantiate(Content::Parse<DynamicStringTemplateInstaller>(R"({"DynamicStringTemplateInstaller": {}})"))
            ->InstallBindings(GetContainer());
        StartContainer();
        // Any loadout request gives the new player the sandbox's robots.
        bool isRefreshed = false;
        Loadouts().RefreshLoadouts(Unowned([&](const RefreshLoadoutsResult&) { isRefreshed = true; }));
        EXPECT_TRUE(RunUntil([&] { return isRefreshed; }));
    }

    static Protos::characterloadout::CharacterLoadoutProto LoadoutWith(bool hasTinkrel)
    {
        Protos::characterloadout::CharacterCombatCardSlotReplacementProto replacement{.Exists = true};
        if (hasTinkrel)
            replacement.SetTinkrelType(Protos::Tinkrel::TinkrelV3Type(1));
        Protos::characterloadout::CharacterLoadoutProto loadout{.Character = ROBOT, .Health = 600};
        loadout.CombatCardSlot.push_back(
            {.CharacterCombatCardSlot = SOCKET, .Level = 1, .IsReplacementUnlocked = true, .Replacement = replacement});
        return loadout;
    }

    static size_t OpenPickers() { return Window().GetComponentsInChildren<TinkrelSelectViewController>().size(); }
};

TEST_F(CardSlotScreensTest, AnEmptiedSocketStillOpensTheCompanionChoice)
{
    const CharacterLoadout withTinkrel(LoadoutWith(true));
    CharacterLoadoutCombatCardSlot slot;
    ASSERT_TRUE(withTinkrel.TryGetCombatCardSlot(SOCKET, slot));
    CharacterLoadoutCombatCardSlotTemplate socketTemplate{.ID = SOCKET, .IsReplacementEnabled = true};
    const auto screen = Window().Present<CharacterLoadoutCombatCardSlotDetailsViewController>(
        true, Unowned([&](CharacterLoadoutCombatCardSlotDetailsViewController& details) {
            details.Prepare({ROBOT, slot, CombatCard(), std::nullopt, socketTemplate});
        }));
    RunSeconds(FADE_SECONDS);
    const auto slotView = [&] { return screen->GetComponentsInChildren<CharacterLoadoutCombatCardSlotView>().front(); };
    Tap(*slotView());
    EXPECT_EQ(OpenPickers(), 0u) << "a socket that holds a companion is swapped from its button";

    // The companion comes out; the server's deck then describes the slot again.
    Bus().Fire(CharacterLoadoutDidUpdateSignal{std::make_shared<CharacterLoadout>(LoadoutWith(false))});
    ASSERT_TRUE(RunUntil([&] { return !screen->ViewModel().Slot.Replacement.EquippedTinkrel; }));
    RunFrames(2);
    Tap(*slotView());
    RunSeconds(FADE_SECONDS);
    EXPECT_EQ(OpenPickers(), 1u);
}

TEST_F(CardSlotScreensTest, AConfirmedCompanionIsReportedOnceAndThenTheDismissal)
{
    constexpr auto KIND = Protos::Tinkrel::TinkrelV3Type::TINKRELV3_BLOWBACK_ABILITY_1;
    GetContainer().Bind<TinkrelGameMasterTemplates>().WithInterfaces();
    StartContainer();
    Protos::Settings::TinkrelV3TemplateProto tinkrel{.Type = KIND, .NameStringTemplateId = "BLOWBACK"};
    tinkrel.Level.emplace_back();
    Resolve<TinkrelGameMasterTemplates>()->SetTinkrel(tinkrel);
    Resolve<VXInventoryService>()->OnTinkrelRecordUpdated()({.TinkrelType = KIND, .Level = 1});

    std::vector<std::string> heard;
    const auto picker = Window().Present<TinkrelSelectViewController>(
        true, Unowned([&](TinkrelSelectViewController& screen) {
            screen.Prepare({}, {}, Unowned([&](const TinkrelInventoryRecord& record) {
                               heard.push_back(EnumName(record.TinkrelType));
                           }),
                           {}, ROBOT, Unowned([&] { heard.push_back("dismissed"); }));
        }));
    RunSeconds(FADE_SECONDS);
    ASSERT_EQ(picker->Tinkrels().size(), 1u);
    Tap(*picker->GetComponentsInChildren<TinkrelLoadoutScrollerCellView>().front());
    ASSERT_TRUE(picker->SelectedTinkrel());
    Tap(*Find(*picker, "Equip"));
    RunSeconds(FADE_SECONDS);
    EXPECT_EQ(heard, (std::vector<std::string>{"TINKRELV3_BLOWBACK_ABILITY_1", "dismissed"}));
    EXPECT_EQ(OpenPickers(), 0u);
}

TEST_F(CardSlotScreensTest, APreviewIconReportsItsLastCardWithItsAnchor)
{
    const auto icon = Place<BotLoadoutPreviewIconView_V2>(R"({"from": "@builtin/characters/LoadoutPreviewIcon",
        "RectTransform": {"anchor": "Center", "size": [64, 64]}})");
    std::optional<CharacterLoadoutCombatCardSlotViewModel> tapped;
    Ref<RectTransform> anchor;
    icon->OnDidTapIcon +=
        Unowned([&](const std::optional<CharacterLoadoutCombatCardSlotViewModel>& model, const Ref<RectTransform>& at) {
            tapped = model;
            anchor = at;
        });
    Tap(*icon);
    EXPECT_FALSE(tapped) << "an icon not yet configured reports no card";

    CombatCard card;
    card.RawProto.CombatCard = Protos::CombatV2::CombatCardV2::COMBAT_CARD_SCOUT_2;
    icon->ConfigureData({ROBOT, {}, card, std::nullopt, {}});
    Tap(*icon);
    ASSERT_TRUE(tapped);
    EXPECT_EQ(tapped->Card.Card(), Protos::CombatV2::CombatCardV2::COMBAT_CARD_SCOUT_2);
    EXPECT_EQ(anchor, Ref(&RectTransform::Of(*icon)));
}

TEST_F(CardSlotScreensTest, TheHeaderPreviewsTheEquippedCardsAndExplainsATappedOne)
{
    Declare<GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>>();
    GetContainer().Bind<ContactGameMasterTemplates>().WithInterfaces();
    GetContainer().Bind<CharacterLoadoutCombatCardSlotGameMasterTemplates>().WithInterfaces();
    StartContainer();
    for (const int32_t slot : {501, 502, 521, 522})
        Resolve<CharacterLoadoutCombatCardSlotGameMasterTemplates>()->AddOrUpdate(
            {.CharacterCombatCardSlot = CharacterCombatCardSlot(slot)});
    Resolve<ContactGameMasterTemplates>()->AddOrUpdate({.Character = ROBOT, .DisplayName = "Kestrin"});
    // The robot as the server holds it, with its four card slots and its ultimate.
    Loadouts().OnCharacterLoadoutUpdated(
        GetServer().GetAccount(m_account)->Get<Sandbox::CharacterLoadoutsState>().loadouts.at(int32_t(ROBOT)));
    const auto header = Place<HeaderViewController>(R"({"from": "@builtin/inventory/Header"})");
    header->Prepare(BotLoadoutSubMenu::Specials, ROBOT);
    const auto& icons = header->PreviewIcons();
    ASSERT_EQ(icons.size(), 5u);
    ASSERT_TRUE(RunUntil([&] { return icons.front()->CardData() && icons.back()->CardData(); }));
    // The slots in the loadout's order, then the ultimate.
    EXPECT_EQ(icons[2]->CardData()->Slot.CombatCardSlot, CharacterCombatCardSlot(521));
    EXPECT_TRUE(icons[2]->CardData()->Card.Display);
    EXPECT_TRUE(icons.back()->CardData()->Card.Display) << "the deck's ultimate card";

    RunSeconds(FADE_SECONDS);
    Tap(*icons[2]);
    RunSeconds(FADE_SECONDS);
    const Ref<UITooltipViewController> tooltip = header->OpenTooltip();
    ASSERT_TRUE(tooltip);
    const Rect bubble = RectTransform::Of(*tooltip->GetTransform().Find("View/SafeArea/Bubble")).ScreenRect();
    const Vector2 anchor = RectTransform::Of(*icons[2]).ScreenRect().Center();
    EXPECT_NEAR(bubble.Center().x, anchor.x, 1);
    EXPECT_NEAR(bubble.YMax(), anchor.y, 1) << "the bubble's top edge touches the middle of the tapped card";

    bool isClosed = false;
    tooltip->OnDidTapClose += Unowned([&] { isClosed = true; });
    Tap(tooltip->GetTransform().Find("View/Background/Shade")->GetSceneObject());
    EXPECT_TRUE(isClosed);
    EXPECT_FALSE(header->OpenTooltip());
}

} // namespace

} // namespace Tavro
