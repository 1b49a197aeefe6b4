/*
 * Drives the card slot screens as a player would: a test presents a screen or places a view, lets
 * the fades run, taps, and looks at what is open or what was reported. The fixture first makes a
 * loadout request, so the sandbox account has its robots. Most tests hand the view a slot or card
 * made on the spot, while the header test takes the server's own loadout. Screens open in the
 * shared window, where OpenPickers counts the companion choices, so a test with several cases has
 * to dismiss what it opened. Tests that need more templates bind them and start the container
 * again before resolving them.
 */
#include "characters/cardslots/CharacterLoadoutCombatCardSlotDetailsViewController.h"
#include "characters/cardslots/CharacterLoadoutCombatCardSlotView.h"
#include "characters/templates/CharacterLoadoutCombatCardSlotGameMasterTemplates.h"
#include "companions/TinkrelGameMasterTemplates.h"
#include "companions/TinkrelLoadoutScrollView.h"
#include "companions/TinkrelSelectViewController.h"
#include "companions/stringtemplates/DynamicStringTemplateInstaller.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "inventory/screens/HeaderViewController.h"
#include "missions/narrative/ContactGameMasterTemplates.h"
#include "protocol/characterloadout/CharacterLoadout.h"
#include "robots/loadout/LoadoutResults.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "widgets/cards/BotLoadoutPreviewIconView_V2.h"
#include "widgets/tooltips/UITooltipViewController.h"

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
        // The answer comes through a callback, so the constructor runs the game until the flag is
        // set; only the arrival of an answer is checked, not its content.
        Loadouts().RefreshLoadouts(Unowned([&](const RefreshLoadoutsResult&) { isRefreshed = true; }));
        EXPECT_TRUE(RunUntil([&] { return isRefreshed; }));
    }

    // Both variants are unlocked and have an existing replacement, so the slot is a companion
    // socket either way; only the companion's type is set or left out.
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

    // The search covers the whole window, so a picker left open by an earlier step would be
    // counted too.
    static size_t OpenPickers() { return Window().GetComponentsInChildren<TinkrelSelectViewController>().size(); }
};

TEST_F(CardSlotScreensTest, AnEmptiedSocketStillOpensTheCompanionChoice)
{
    const CharacterLoadout withTinkrel(LoadoutWith(true));
    CharacterLoadoutCombatCardSlot slot;
    // Fills the slot from the loadout. The assertion stops the test if the socket is absent,
    // before a blank slot could reach the screen.
    ASSERT_TRUE(withTinkrel.TryGetCombatCardSlot(SOCKET, slot));
    CharacterLoadoutCombatCardSlotTemplate socketTemplate{.ID = SOCKET, .IsReplacementEnabled = true};
    const auto screen = Window().Present<CharacterLoadoutCombatCardSlotDetailsViewController>(
        true, Unowned([&](CharacterLoadoutCombatCardSlotDetailsViewController& details) {
            details.Prepare({ROBOT, slot, CombatCard(), std::nullopt, socketTemplate});
        }));
    // The screen needs time to fade in before it is tapped.
    RunSeconds(FADE_SECONDS);
    // The view is looked up again for each tap, so the test doesn't hold on to one that the screen
    // might replace when the loadout changes.
    const auto slotView = [&] { return screen->GetComponentsInChildren<CharacterLoadoutCombatCardSlotView>().front(); };
    Tap(*slotView());
    EXPECT_EQ(OpenPickers(), 0u) << "a socket that holds a companion is swapped from its button";

    // The companion comes out; the server's deck then describes the slot again.
    Bus().Fire(CharacterLoadoutDidUpdateSignal{std::make_shared<CharacterLoadout>(LoadoutWith(false))});
    // The signal doesn't have to reach the view model at once, so the test waits for the companion
    // to be gone there. The two frames after it give the view time to follow before the tap.
    ASSERT_TRUE(RunUntil([&] { return !screen->ViewModel().Slot.Replacement.EquippedTinkrel; }));
    RunFrames(2);
    Tap(*slotView());
    RunSeconds(FADE_SECONDS);
    EXPECT_EQ(OpenPickers(), 1u);
}

TEST_F(CardSlotScreensTest, TheDetailsOfferWhatTheSlotsStateAllows)
{
    // The four fields after the name set up the slot, and the rest are what the screen should then
    // show. An empty cost with a drawer means that the drawer is there but its amount is blank.
    struct Case {
        std::string name;
        bool isReplaceable;
        bool isUnlocked;
        bool hasTinkrel;
        int32_t level;
        bool activate, swap, unequip, maxed, drawer;
        std::string cost;
        bool picks; ///< A tap on the slot offers the companions.
    };
    // The prices are read at the slot's level: activating a locked socket at level 2 costs the third entry.
    const std::vector<Case> cases{
        // A locked socket offers them too; the server turns a choice down until the socket is activated.
        {"locked socket", true, false, false, 2, true, false, false, false, true, "30", true},
        {"locked socket past its prices", true, false, false, 5, true, false, false, false, true, "", true},
        {"empty socket", true, true, false, 1, false, false, false, false, false, "", true},
        {"socket with a companion", true, true, true, 1, false, true, true, false, false, "", false},
        {"special ability below the top", false, false, false, 2, false, false, false, false, false, "", false},
        {"special ability at the top", false, false, false, 3, false, false, false, true, false, "", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The same flag goes into the slot's replacement here and into the template below, so the
        // two agree on whether the slot is a socket.
        Protos::characterloadout::CharacterCombatCardSlotReplacementProto replacement{.Exists = test.isReplaceable};
        if (test.hasTinkrel)
            replacement.SetTinkrelType(Protos::Tinkrel::TinkrelV3Type(1));
        const CharacterLoadoutCombatCardSlot slot(
            Protos::characterloadout::CharacterCombatCardSlotProto{.CharacterCombatCardSlot = SOCKET,
                                                                   .Level = test.level,
                                                                   .IsReplacementUnlocked = test.isUnlocked,
                                                                   .Replacement = replacement});
        // The prices have the indexes 0 to 2. Level 5 lies past them, so the locked socket keeps
        // its drawer but shows no amount. For a special ability, level 3 equals the number of
        // prices and counts as the top, while level 2 does not.
        const CharacterLoadoutCombatCardSlotTemplate slotTemplate{
            .ID = SOCKET, .IsReplacementEnabled = test.isReplaceable, .UpgradePointCosts = {10, 20, 30}};
        const auto screen = Window().Present<CharacterLoadoutCombatCardSlotDetailsViewController>(
            true, Unowned([&](CharacterLoadoutCombatCardSlotDetailsViewController& details) {
                details.Prepare({ROBOT, slot, CombatCard(), std::nullopt, slotTemplate});
            }));
        RunSeconds(FADE_SECONDS);
        // Presence is compared with the expectation both ways, so a button that shouldn't be there
        // fails just as a missing one does.
        EXPECT_EQ(bool(Find(*screen, "Activate")), test.activate);
        EXPECT_EQ(bool(Find(*screen, "Swap")), test.swap);
        EXPECT_EQ(bool(Find(*screen, "Unequip")), test.unequip);
        EXPECT_EQ(bool(Find(*screen, "Maxed")), test.maxed);
        EXPECT_EQ(bool(Find(*screen, "Drawer")), test.drawer);
        if (test.drawer) {
            const Ref<Transform> amount = screen->GetTransform().Find("View/SafeArea/Body/Drawer/Amount");
            // An assertion and not an expectation, because the next line reads through the
            // reference.
            ASSERT_TRUE(amount);
            EXPECT_EQ(amount->GetComponent<Label>()->GetText(), test.cost);
        }
        Tap(*screen->GetComponentsInChildren<CharacterLoadoutCombatCardSlotView>().front());
        RunSeconds(FADE_SECONDS);
        EXPECT_EQ(OpenPickers(), test.picks ? 1u : 0u);
        // The picker goes first, then the screen, each with time to fade out. Otherwise the next
        // case would count this picker in OpenPickers or find this screen still in the window.
        // When no picker opened, the loop does nothing.
        for (const auto& picker : Window().GetComponentsInChildren<TinkrelSelectViewController>())
            picker->Dismiss();
        RunSeconds(FADE_SECONDS);
        screen->Dismiss();
        RunSeconds(FADE_SECONDS);
    }
}

TEST_F(CardSlotScreensTest, AConfirmedCompanionIsReportedOnceAndThenTheDismissal)
{
    constexpr auto KIND = Protos::Tinkrel::TinkrelV3Type::TINKRELV3_BLOWBACK_ABILITY_1;
    // Only this test needs the companions' templates, so they are bound here. The container is
    // started again before they are resolved.
    GetContainer().Bind<TinkrelGameMasterTemplates>().WithInterfaces();
    StartContainer();
    Protos::Settings::TinkrelV3TemplateProto tinkrel{.Type = KIND, .NameStringTemplateId = "BLOWBACK"};
    // The record below is at level 1, so the template gets one level entry.
    tinkrel.Level.emplace_back();
    Resolve<TinkrelGameMasterTemplates>()->SetTinkrel(tinkrel);
    Resolve<VXInventoryService>()->OnTinkrelRecordUpdated()({.TinkrelType = KIND, .Level = 1});

    // Both callbacks write to this one list, so the final comparison proves their order as well as
    // their number.
    std::vector<std::string> heard;
    const auto picker = Window().Present<TinkrelSelectViewController>(
        true, Unowned([&](TinkrelSelectViewController& screen) {
            screen.Prepare({}, {}, Unowned([&](const TinkrelInventoryRecord& record) {
                               heard.push_back(EnumName(record.TinkrelType));
                           }),
                           {}, ROBOT, Unowned([&] { heard.push_back("dismissed"); }));
        }));
    RunSeconds(FADE_SECONDS);
    // The one record given above is the one companion on offer, so the front cell tapped next must
    // be it.
    ASSERT_EQ(picker->Tinkrels().size(), 1u);
    Tap(*picker->GetComponentsInChildren<TinkrelLoadoutScrollerCellView>().front());
    ASSERT_TRUE(picker->SelectedTinkrel());
    // The first tap selects and this one confirms. If the selection were reported as well, the
    // name would stand in the list twice and the comparison would fail.
    Tap(*Find(*picker, "Equip"));
    RunSeconds(FADE_SECONDS);
    EXPECT_EQ(heard, (std::vector<std::string>{"TINKRELV3_BLOWBACK_ABILITY_1", "dismissed"}));
    EXPECT_EQ(OpenPickers(), 0u);
}

TEST_F(CardSlotScreensTest, APreviewIconReportsItsLastCardWithItsAnchor)
{
    const auto icon = Place<BotLoadoutPreviewIconView_V2>(R"({"from": "@builtin/characters/LoadoutPreviewIcon",
        "RectTransform": {"anchor": "Center", "size": [64, 64]}})");
    // Starts empty, so the first check holds whether a tap on a blank icon reports no model or
    // nothing at all.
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
    // Configuring the icon after the listener was added is enough: the next tap reports the card
    // given here.
    icon->ConfigureData({ROBOT, {}, card, std::nullopt, {}});
    Tap(*icon);
    ASSERT_TRUE(tapped);
    EXPECT_EQ(tapped->Card.Card(), Protos::CombatV2::CombatCardV2::COMBAT_CARD_SCOUT_2);
    // The anchor is the icon's own transform, so a listener can tell where on the screen the
    // tapped card is.
    EXPECT_EQ(anchor, Ref(&RectTransform::Of(*icon)));
}

TEST_F(CardSlotScreensTest, TheHeaderPreviewsTheEquippedCardsAndExplainsATappedOne)
{
    Declare<GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>>();
    GetContainer().Bind<ContactGameMasterTemplates>().WithInterfaces();
    GetContainer().Bind<CharacterLoadoutCombatCardSlotGameMasterTemplates>().WithInterfaces();
    StartContainer();
    // These four slots and the ultimate make up the five icons expected below.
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
    // The cards arrive some time after Prepare, so the test waits until the first and the last
    // icon have theirs before reading any.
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
    // Centred under the card, unless that would hang the bubble over the screen's edge.
    constexpr float EDGE_PIXELS = 8;
    const float half = bubble.width / 2;
    // With a screen 1000 pixels wide and a bubble of 300, half is 150 and the centre may lie from
    // 158 to 842. A card centred at 100 then gets its bubble at 158, with the left edge at 8.
    EXPECT_NEAR(bubble.Center().x, std::clamp(anchor.x, EDGE_PIXELS + half, Screen::Size().x - EDGE_PIXELS - half), 1);
    EXPECT_GE(bubble.x, EDGE_PIXELS - 1);
    EXPECT_LE(bubble.XMax(), Screen::Size().x - EDGE_PIXELS + 1);
    // Screen y grows upwards, so YMax is the top edge and the bubble hangs below the card's
    // middle.
    EXPECT_NEAR(bubble.YMax(), anchor.y, 1) << "the bubble's top edge touches the middle of the tapped card";

    bool isClosed = false;
    tooltip->OnDidTapClose += Unowned([&] { isClosed = true; });
    // A tap on the shade behind the bubble closes the tooltip. The listener must hear it, and the
    // header must let go of the tooltip so that OpenTooltip is empty again.
    Tap(tooltip->GetTransform().Find("View/Background/Shade")->GetSceneObject());
    EXPECT_TRUE(isClosed);
    EXPECT_FALSE(header->OpenTooltip());
}

} // namespace

} // namespace Tavro
