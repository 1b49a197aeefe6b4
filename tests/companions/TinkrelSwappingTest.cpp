/*
 * Taps companion cells of the swapping screen and checks how a refusal is shown: an equipped
 * companion flashes its outline, while other refusals come as error toasts. The fixture loads the
 * sandbox's loadouts first and records the toast signals. Cell then builds a single cell from the
 * inline layout, without the surrounding screen, and TapOn presses its button. Whether a refusal
 * is made on the client or by the server depends on the slot and the equipped flag given to Cell.
 */
#include "companions/TinkrelGameMasterTemplates.h"
#include "companions/loadout/TinkrelSwappingViewController_V2.h"
#include "engine/ui/draw/Image.h"
#include "protocol/characterloadout/CharacterLoadout.h"
#include "signals/UISignals.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "tests/support/SignalTest.h"
#include "ui/controls/UIButton.h"

namespace Tavro {
namespace {

using Protos::characterloadout::CharacterCombatCardSlot;
using Kind = Protos::Tinkrel::TinkrelV3Type;

/// A companion's cell of the swapping screen: its button and the outline that flashes on a refusal.
constexpr std::string_view CELL = R"({
    "TinkrelListCellView_V2": {"m_button": "Button", "m_cardOutline": "Outline", "m_defaultSelectionOutlineColor": "#336699"},
    "children": {"Button": {"from": "@builtin/style/PrimaryButton"}, "Outline": {"Image": {}}}})";

/// The cells against the sandbox's loadouts, whose robot has not opened its companion slot.
class TinkrelSwappingTest : public LoadoutScreenFixture {
protected:
    static constexpr Character ROBOT = Character::CHARACTER_KESTRIN;
    static constexpr CharacterCombatCardSlot SOCKET = CharacterCombatCardSlot(501);
    static constexpr Kind KIND = Kind::TINKRELV3_BLOWBACK_ABILITY_1;

    TinkrelSwappingTest()
    {
        GetContainer().Bind<TinkrelGameMasterTemplates>().WithInterfaces();
        StartContainer();
        // Points into the recorder, so it sees new toasts without being fetched again and is valid
        // only as long as the recorder lives.
        m_toasts = &GetContainer().Create<SignalRecorder<ShowUIToastSignal>>()->signals;
        bool isRefreshed = false;
        Loadouts().RefreshLoadouts(Unowned([&](const RefreshLoadoutsResult&) { isRefreshed = true; }));
        EXPECT_TRUE(RunUntil([&] { return isRefreshed; }));
    }

    Ref<TinkrelListCellView_V2> Cell(bool hasSlot, bool isEquipped)
    {
        const Ref<TinkrelListCellView_V2> cell = Place<TinkrelListCellView_V2>(CELL);
        std::optional<CharacterLoadoutCombatCardSlotViewModel> slot;
        // Without a slot the cell gets an empty optional, as when the player has chosen none. With
        // one, the template allows replacement, so the refusal is left to the server, where the
        // robot has not opened the slot.
        if (hasSlot)
            slot = CharacterLoadoutCombatCardSlotViewModel(
                ROBOT, CharacterLoadoutCombatCardSlot({.CharacterCombatCardSlot = SOCKET, .Level = 1}), CombatCard(),
                std::nullopt, {.ID = SOCKET, .IsReplacementEnabled = true});
        cell->Prepare(slot, TinkrelInfo(TinkrelTemplate{.TinkrelType = KIND}, {.TinkrelType = KIND, .Level = 1}), 0,
                      false, isEquipped);
        return cell;
    }

    static void TapOn(const TinkrelListCellView_V2& cell)
    {
        // Goes through the button's own callable, so what runs is the handler the cell attached to
        // it.
        cell.GetTransform().Find("Button")->GetSceneObject().GetComponent<UIButton>()->OnTap()();
    }

    static Color Outline(const TinkrelListCellView_V2& cell)
    {
        return cell.GetTransform().Find("Outline")->GetSceneObject().GetComponent<Engine::Image>()->GetColor();
    }

    std::vector<ShowUIToastSignal>* m_toasts = nullptr;
};

TEST_F(TinkrelSwappingTest, AnEquippedCompanionsCellFlashesRedForASecondAndSendsNothing)
{
    const auto cell = Cell(true, true);
    TapOn(*cell);
    // Checked with no frame in between: the flash starts within the tap itself.
    EXPECT_EQ(Outline(*cell), Color::Red());
    // Taps fall at 0 s and 0.6 s. At 1.2 s the first second is over but the second tap's is not,
    // so the outline is still red; at 1.8 s both are over.
    RunSeconds(0.6f);
    TapOn(*cell); // A second tap starts the second over.
    RunSeconds(0.6f);
    EXPECT_EQ(Outline(*cell), Color::Red());
    RunSeconds(0.6f);
    // The colour comes from m_defaultSelectionOutlineColor in CELL, so the two must be changed
    // together.
    EXPECT_EQ(Outline(*cell), *Color::ParseHex("#336699"));
    EXPECT_TRUE(m_toasts->empty());
}

TEST_F(TinkrelSwappingTest, RefusalsAreToastedByTheirStatusName)
{
    struct Case {
        const char* name;
        bool hasSlot;
        std::string toast;
    };
    // Without a chosen slot nothing is sent; with one, the server's refusal names itself.
    const Case cases[] = {
        {"no slot chosen", false, "ERROR_TINKREL_NOT_EQUIPPED"},
        {"a slot the robot has not opened", true, "ERROR_COMBAT_CARD_SLOT_REPLACEMENT_NOT_UNLOCKED"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The recorder outlives a case, and a toast left from the one before would end the wait
        // below at once.
        m_toasts->clear();
        TapOn(*Cell(test.hasSlot, false));
        // An assertion rather than an expectation, because front() on an empty vector is
        // undefined.
        ASSERT_TRUE(RunUntil([&] { return !m_toasts->empty(); }));
        EXPECT_EQ(m_toasts->front().Message, test.toast);
        EXPECT_EQ(m_toasts->front().Type, UIToastType::Error);
    }
}

} // namespace
} // namespace Tavro
