/*
 * Builds the combat HUD's views from JSON, feeds them effects and health, and reads the outcome
 * from their child components. The fixture binds an icon and its factory first and places the
 * effects row last; the first two tests then drive that row and look its icons up by effect. The
 * health bar and player row tests place their own view and use the fixture for its stage alone.
 * Animated changes need frames or seconds to be run before their end state can be read.
 */
#include "combat/api/CombatantSignals.h"
#include "combat/api/core/CombatPlayer.h"
#include "combat/views/hud/CombatantStatsView.h"
#include "combat/views/hud/CombatantStatusEffectsView.h"
#include "engine/ui/draw/Image.h"
#include "tests/ui/StageTest.h"
#include "ui/kit/UITextView.h"
#include "ui/progress/ProgressBarUIView.h"
#include "widgets/help/HelpModal.h"
#include "widgets/hud/PlayerStatsViewBase.h"

namespace Tavro {
namespace {

using Type = CombatStatusEffectType;

class CombatHud : public WithStage<PhoneTest> {
protected:
    CombatHud()
    {
        Bus().AddSignalDeclaration(SignalType::Of<CombatSessionStateDidChangeSignal>());
        Bus().AddSignalDeclaration(SignalType::Of<CombatantStatsDidUpdateSignal>());
        Bus().AddSignalDeclaration(SignalType::Of<CombatantDidSpawnSignal>());
        // A field's value is the name of a child below it, so "m_amountText" points at "Amount".
        // The second test finds "Amount" and "Help" by these names too, so a rename has to reach
        // both places.
        const Ref<StatusEffectView> icon = Content::Parse<StatusEffectView>(R"({
            "StatusEffectView": {"m_image": "Icon", "m_amountText": "Amount", "m_turnCounterText": "Turns", "m_helpModal": "Help"},
            "children": {"Icon": {"Image": {}}, "Amount": {"Label": {}, "UITextView": {}}, "Turns": {"Label": {}, "UITextView": {}},
                         "Help": {"HelpModal": {}}}})");
        GetContainer().BindInstance(icon);
        GetContainer().Bind<StatusEffectView::FactoryImpl>().As<StatusEffectView::Factory>();
        m_row = Place<CombatantStatusEffectsView>(R"({"CombatantStatusEffectsView": {}})");
    }

    Ref<CombatantStatusEffectsView> m_row;
};

TEST_F(CombatHud, AnIconLeavesWithItsFarewellWhenItsEffectRunsOutAndAtOnceWhenAListLacksIt)
{
    // The arguments are type, remaining turns and amount; an empty turn count marks an effect that
    // does not count down.
    const CombatStatusEffect armor(Type::Armor, std::nullopt, 3);
    const CombatStatusEffect corrode(Type::Corrode, 2, 5);
    const CombatStatusEffect boost(Type::DamageUp, 1, 1);
    m_row->SetStatusEffects({armor, corrode, boost});
    const Ref<StatusEffectView> armorIcon = m_row->TryGetStatusEffectView(armor);
    const Ref<StatusEffectView> corrodeIcon = m_row->TryGetStatusEffectView(corrode);
    ASSERT_TRUE(armorIcon && corrodeIcon && m_row->TryGetStatusEffectView(boost));
    EXPECT_TRUE(armorIcon->IsActive());

    // No turns left: the icon plays its farewell, which destroys it at its end.
    m_row->UpdateStatusEffect(CombatStatusEffect(Type::Corrode, 0, 5));
    // The row forgets the icon at once, though the object lives on until its farewell ends.
    EXPECT_FALSE(m_row->TryGetStatusEffectView(corrode));
    EXPECT_FALSE(corrodeIcon->IsActive());
    // These frames show that the passing of time alone does not destroy the icon this early.
    RunFrames(2);
    EXPECT_TRUE(corrodeIcon);
    // Called by hand to end the farewell; the reference turns false once the icon is destroyed.
    corrodeIcon->OnDeactivated();
    RunFrames(2);
    EXPECT_FALSE(corrodeIcon);

    // Left out of a whole list: gone at once.
    m_row->SetStatusEffects({CombatStatusEffect(Type::Armor, std::nullopt, 4)});
    RunFrames(2);
    EXPECT_FALSE(m_row->TryGetStatusEffectView(boost));
    // Armour is in both lists, so its existing icon is kept and moves from 3 to 4.
    EXPECT_EQ(armorIcon->Amount(), 4);
}

TEST_F(CombatHud, AnIconSaysAGainOrALossAndWritesNoAmountForZero)
{
    m_row->UpdateStatusEffect(CombatStatusEffect(Type::Armor, std::nullopt, -2));
    // The lookup goes by type: turns of 1 and an amount of 1 still find the icon made with no
    // turns and -2.
    const Ref<StatusEffectView> icon = m_row->TryGetStatusEffectView(CombatStatusEffect(Type::Armor, 1, 1));
    ASSERT_TRUE(icon);
    const auto amountText = Find(*icon, "Amount")->GetComponent<Nerin::UITextView>();
    const auto help = Find(*icon, "Help")->GetComponent<HelpModal>();
    EXPECT_EQ(amountText->GetText(), "-2");
    EXPECT_EQ(help->ModalType(), InfoModalType::ArmorDownStatus);

    icon->SetAmount(0);
    EXPECT_EQ(amountText->GetText(), "");
    // The help type follows the sign on each change of amount, so the same icon goes from the
    // armour-down help at -2 to the armour-up help at 3.
    icon->SetAmount(3);
    EXPECT_EQ(help->ModalType(), InfoModalType::ArmorUpStatus);
}

TEST_F(CombatHud, TheHealthBarTakesOffTheCorrodeThatArmourDoesNotStop)
{
    const auto stats = Place<CombatantStatsView>(R"({
        "CombatantStatsView": {"m_showCorrodePreview": true, "m_healthBar": "Health", "m_corrodePreviewBar": "Preview"},
        "children": {"Health": {"from": "@builtin/style/ProgressBar", "ProgressBarUIView": {"m_progressImage": "Fill"}},
                     "Preview": {"from": "@builtin/style/ProgressBar", "ProgressBarUIView": {"m_progressImage": "Fill"}}}})");
    CombatSessionCharacter character;
    character.Stats = CombatCharacterStats(50, 100);
    // The two corrodes count together, 15 + 10 = 25, whatever turns each has left.
    character.StatusEffects = {CombatStatusEffect(Type::Corrode, 2, 15), CombatStatusEffect(Type::Corrode, 1, 10)};
    const auto health = Find(*stats, "Health")->GetComponent<ProgressBarUIView>();
    const auto preview = Find(*stats, "Preview")->GetComponent<ProgressBarUIView>();

    struct Case {
        int32_t armor;
        float health;
    };
    // With armour 10, 25 - 10 = 15 gets through and 50 - 15 leaves 35. Armour 30 covers all 25,
    // and the 5 to spare adds no health, so the bar stays at 50.
    for (const Case& row : {Case{10, 35}, Case{30, 50}}) {
        character.Stats.Armor = row.armor;
        stats->SetHealthAmount(character, false);
        EXPECT_EQ(health->Value(), row.health) << "armour " << row.armor;
        // The preview bar holds the health before corrode, so the gap between the two bars is the
        // loss to come.
        EXPECT_EQ(preview->Value(), 50) << "armour " << row.armor;
    }
}

TEST_F(CombatHud, APlayerRowGreysItsPortraitAndShowsItsMarksAtZeroAndRestoresThemWhenHealthReturns)
{
    const auto row = Place<PlayerStatsViewBase>(R"({
        "PlayerStatsViewBase": {"m_healthBarView": "Health", "m_avatarIconImage": "Portrait", "m_faintedIndicatorViews": ["Mark"],
                                "m_faintedIconColor": [0.25, 0.25, 0.25, 1]},
        "children": {"Health": {"from": "@builtin/style/ProgressBar", "ProgressBarUIView": {"m_progressImage": "Fill"}},
                     "Portrait": {"Image": {}}, "Mark": {"UIView": {}, "CanvasGroup": {"alpha": 0}}}})");
    const auto portrait = Find(*row, "Portrait")->GetComponent<Image>();
    const auto mark = Find(*row, "Mark")->GetComponent<Nerin::UIView>();
    EXPECT_FALSE(row->Name()) << "no name view";

    // Health starts above zero so that the next call is a real drop to zero.
    row->SetHealth(30, 100);
    // The wait lets a change of colour or opacity finish before it is read or the next one starts.
    RunSeconds(1);
    row->SetHealth(0, 100);
    RunSeconds(1);
    EXPECT_EQ(portrait->GetColor(), (Color{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(mark->Opacity(), 1);

    // Repeating zero guards against a toggle, which would hide the mark again.
    row->SetHealth(0, 100);
    RunSeconds(1);
    EXPECT_EQ(mark->Opacity(), 1) << "a second zero changes nothing";
    row->SetHealth(20, 100);
    RunSeconds(1);
    EXPECT_EQ(portrait->GetColor(), Color::White());
    EXPECT_EQ(mark->Opacity(), 0);
}

} // namespace
} // namespace Tavro
