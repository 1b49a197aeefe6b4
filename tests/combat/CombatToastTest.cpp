/*
 * Exercises combat toasts and the info overlay on a test stage without a fight. Some tests spawn
 * toasts straight from the pool, which depends on the archive for its templates. Others fire a
 * stats update carrying the current and the previous player and let the overlay work out what
 * changed. The overlay queues its work, so the tests read the queue's length right after firing,
 * before time runs, and the resulting texts once it has run.
 */
#include "combat/api/CombatantSignals.h"
#include "combat/api/core/CombatPlayer.h"
#include "combat/archives/CombatInfoToastAssetArchive.h"
#include "combat/screens/CombatInfoViewController.h"
#include "combat/views/hud/CombatantStatsView.h"
#include "combat/views/hud/CombatantStatusEffectsView.h"
#include "engine/content/Content.h"
#include "tests/ui/StageTest.h"
#include "ui/kit/UITextView.h"

namespace Tavro {
namespace {

using Stat = Protos::CombatV2::CombatStatV2;
using Type = CombatStatusEffectType;

/// The fight's toasts from their own bundle, on the stage, whose every bundle is open.
class CombatToasts : public WithStage<PhoneTest> {
protected:
    CombatToasts()
    {
        Bus().AddSignalDeclaration(SignalType::Of<CombatSessionStateDidChangeSignal>());
        Bus().AddSignalDeclaration(SignalType::Of<CombatantStatsDidUpdateSignal>());
        Bus().AddSignalDeclaration(SignalType::Of<CombatantDidSpawnSignal>());
        // A small status icon written out in place. The values of its fields are the names of the
        // children that follow, so a child and the field that points to it must be renamed
        // together.
        const Ref<StatusEffectView> icon = Content::Parse<StatusEffectView>(R"({
            "StatusEffectView": {"m_image": "Icon", "m_amountText": "Amount", "m_turnCounterText": "Turns"},
            "children": {"Icon": {"Image": {}}, "Amount": {"Label": {}, "UITextView": {}}, "Turns": {"Label": {}, "UITextView": {}}}})");
        GetContainer().BindInstance(icon);
        GetContainer().Bind<StatusEffectView::FactoryImpl>().As<StatusEffectView::Factory>();
        m_archive = Content::Load<CombatInfoToastAssetArchive>("combat/InfoToastArchive");
        // The archive was loaded outside the container, so its dependencies are injected by hand
        // before the pool or a test asks it for a template.
        GetContainer().Inject(*m_archive);
        const Ref<Transform> parent(&Window().RootView()->GetTransform());
        GetContainer().Bind<Tarrow::PrefabPool>(parent);
        GetContainer().BindInstance(m_archive);
        GetContainer().Bind<CombatToastViewPool>(parent);
        m_pool = Resolve<CombatToastViewPool>();
    }

    // Runs the stage until the task has stopped and hands back its result, so a test can write an
    // asynchronous lookup or spawn as one expression.
    template <class T>
    T Spawned(const Task<T>& task)
    {
        EXPECT_TRUE(RunUntil([&] { return !task.IsRunning(); }));
        return task.Result();
    }

    Ref<CombatInfoToastAssetArchive> m_archive;
    Ref<CombatToastViewPool> m_pool;
};

TEST_F(CombatToasts, EachKindFindsOnlyItsOwnTemplateAndAMissingOneIsLoggedAndGivesNoToast)
{
    // Corrode and the stat of base attack share the value 3, and only Corrode is bound.
    EXPECT_TRUE(Spawned(m_archive->GetAsync(Type::Corrode)));
    EXPECT_FALSE(Spawned(m_archive->GetAsync(Stat::COMBAT_STAT_ATTACK_BASE)));
    EXPECT_FALSE(Spawned(m_archive->GetAsync(CombatToastTextType::None)));

    // Each kind of toast has its own SpawnAsync overload with its own error text, so all three are
    // tried and matched separately.
    EXPECT_FALSE(Spawned(m_pool->SpawnAsync({}, CombatStatusEffect(Type::None, 2, 1))));
    EXPECT_EQ(TakeErrors("Failed spawning status effect toast type `None`"), 1);
    EXPECT_FALSE(Spawned(m_pool->SpawnAsync({}, Stat::COMBAT_STAT_ARMOR, 2)));
    EXPECT_EQ(TakeErrors("Failed spawning combat stat toast for type `COMBAT_STAT_ARMOR`"), 1);
    EXPECT_FALSE(Spawned(m_pool->SpawnAsync({}, CombatToastTextType::None, "ID_COMBAT_EXTRA_TURN")));
    EXPECT_EQ(TakeErrors("Failed spawning combat text toast type `None`"), 1);
}

TEST_F(CombatToasts, ToastsShownTogetherAreTwoAndAReturnedOneIsReusedWithItsNewNumbers)
{
    // The effect takes its type, the turns left and the amount, but the toast's texts come with
    // the amount first. (Corrode, 3, 5) therefore shows "5" and then "3".
    const auto first = Spawned(m_pool->SpawnAsync({10, 20, 0}, CombatStatusEffect(Type::Armor, std::nullopt, 4)));
    const auto second = Spawned(m_pool->SpawnAsync({}, CombatStatusEffect(Type::Corrode, 3, 5)));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetTransform().Position().x, 10);
    const auto texts = [](const Component& toast) {
        std::vector<std::string> shown;
        for (const auto& text : toast.GetComponentsInChildren<Nerin::UITextView>())
            shown.push_back(text->GetText());
        return shown;
    };
    EXPECT_EQ(texts(*first), (std::vector<std::string>{"4", ""})); // No turn count: an empty counter.
    EXPECT_EQ(texts(*second), (std::vector<std::string>{"5", "3"}));

    m_pool->Despawn(first);
    m_pool->Despawn(second);
    EXPECT_FALSE(first->GetSceneObject().IsActiveSelf());
    const auto third = Spawned(m_pool->SpawnAsync({}, CombatStatusEffect(Type::Armor, 1, 7)));
    // Either of the two will do, as the order in which the pool hands out returned toasts is not
    // part of what is tested.
    EXPECT_TRUE(third == first || third == second);
    EXPECT_TRUE(third->GetSceneObject().IsActiveSelf());
    // A reused toast must carry nothing over from its earlier life, neither a scale left by an
    // animation nor the old amount of 4 or 5.
    EXPECT_EQ(third->GetTransform().LocalScale(), Vector3::One());
    EXPECT_EQ(texts(*third), (std::vector<std::string>{"7", "1"}));
}

TEST_F(CombatToasts, TheOutroClipReportsItsEndAndAToastWithoutAnAnimatorNeverDoes)
{
    int ended = 0;
    const auto text = Spawned(m_pool->SpawnAsync({}, CombatToastTextType::Info, "ID_COMBAT_EXTRA_TURN"));
    const auto status = Spawned(m_pool->SpawnAsync({}, CombatStatusEffect(Type::Armor, 1, 2)));
    // Built by hand and not by the pool, from a layout that has only the view, so there is no
    // animator to play a clip.
    const auto plain = Instantiate(Content::Parse<CombatStatCombatToastView>(R"({"CombatStatCombatToastView": {}})"),
                                   Ref(&Window().RootView()->GetTransform()));
    ASSERT_TRUE(text && status && plain);
    for (const Ref<CombatInfoToastViewBase>& toast :
         {Ref<CombatInfoToastViewBase>(text), Ref<CombatInfoToastViewBase>(status),
          Ref<CombatInfoToastViewBase>(plain)}) {
        toast->PlayIntroAnimation();
        RunSeconds(0.5);
        toast->PlayOutroAnimation([&] { ++ended; });
    }
    // Leaves time for the outros to finish. The callback of the third toast must still be missing
    // afterwards, hence 2 and not 3.
    RunSeconds(1);
    EXPECT_EQ(ended, 2);
}

TEST_F(CombatToasts, AnEnergyGainFliesToTheEnergyAndSetsItOnlyWhenItLands)
{
    const auto info = Place<CombatInfoViewController>(R"({"from": "@builtin/combat/CombatInfo"})");
    const auto& views = info->GetCombatantViews(false);
    const auto energyText = Find(*views.StatsView, "Count")->GetComponent<Nerin::UITextView>();
    CombatPlayer before("ada");
    before.Character.Stats = CombatCharacterStats(100, 100);
    before.Character.Stats.Energy = 2;
    // The overlay has not been shown the earlier player, so its counter is set by hand to the
    // value from which the update starts.
    views.StatsView->SetEnergyAmount(2);
    CombatPlayer gained = before;
    gained.Character.Stats.Energy = 5;
    Bus().Fire(CombatantStatsDidUpdateSignal{std::make_shared<const CombatPlayer>(gained),
                                             std::make_shared<const CombatPlayer>(before)});
    // The checks fall at 0.5, 2 and 3.5 seconds. The toast shows the difference, 5 - 2 = 3, from
    // the first check on, while the counter keeps its 2 through the second and reads 5 by the
    // third.
    RunSeconds(0.5);
    const auto toasts = Window().RootView()->GetComponentsInChildren<CombatStatCombatToastView>();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->GetComponentInChildren<Nerin::UITextView>()->GetText(), "3");
    EXPECT_EQ(energyText->GetText(), "2"); // Held, then in flight.
    RunSeconds(1.5);
    EXPECT_EQ(energyText->GetText(), "2");
    RunSeconds(1.5);
    EXPECT_EQ(energyText->GetText(), "5");
    // The landed toast is switched off and not destroyed, so it can still be asked here.
    EXPECT_FALSE(toasts[0]->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(info->QueuedCount(), 0u);
}

TEST_F(CombatToasts, TheFightsScreensLoadTheirLayoutsAndTheOverlayHoldsBothSides)
{
    // These three only have to load without throwing; the overlay below is placed and looked into
    // as well.
    for (const char* name : {"combat/CombatScreen", "combat/CombatResults", "combat/HandCard"})
        EXPECT_NO_THROW(Content::Load<SceneObject>(name)) << name;

    const auto info = Place<CombatInfoViewController>(R"({"from": "@builtin/combat/CombatInfo"})");
    for (const bool isNpc : {false, true}) {
        const auto& views = info->GetCombatantViews(isNpc);
        ASSERT_TRUE(views.StatsView && views.StatusEffectsView);
        // The name of the parent object tells the two sides apart and shows that the flag picks
        // the right one: false gives the player's views, true the enemy's.
        EXPECT_EQ(views.StatsView->GetSceneObject().GetTransform().Parent()->ObjectName(), isNpc ? "Enemy" : "Player");
    }
}

TEST_F(CombatToasts, AnEnergyGainLandsWithTheLatestEnergyAndEffectsFollowTheirUpdatesInOrder)
{
    const auto info = Place<CombatInfoViewController>(R"({"from": "@builtin/combat/CombatInfo"})");
    const auto energyText = Find(*info->GetCombatantViews(false).StatsView, "Count")->GetComponent<Nerin::UITextView>();
    CombatPlayer before("ada");
    before.Character.Stats = CombatCharacterStats(100, 100);
    before.Character.Stats.Energy = 2;
    CombatPlayer gained = before;
    gained.Character.Stats.Energy = 5;
    gained.Character.StatusEffects = {CombatStatusEffect(Type::Corrode, 2, 3)};
    CombatPlayer spent = gained;
    spent.Character.Stats.Energy = 1;
    spent.Character.StatusEffects = {};

    // A gain, then a spend before the gain has been explained: the spend shows at once, and the gain does not
    // write its older number over it.
    Bus().Fire(CombatantStatsDidUpdateSignal{std::make_shared<const CombatPlayer>(gained),
                                             std::make_shared<const CombatPlayer>(before)});
    EXPECT_EQ(info->QueuedCount(), 3u); // The energy, the new effect, and the whole list after them.
    Bus().Fire(CombatantStatsDidUpdateSignal{std::make_shared<const CombatPlayer>(spent),
                                             std::make_shared<const CombatPlayer>(gained)});
    // No time has run since the second update, so a loss of energy is written at once and does not
    // wait in the queue behind the gain.
    EXPECT_EQ(energyText->GetText(), "1");
    // Long enough to work off what both updates queued. The empty queue proves that the gain had
    // its turn, so the 1 that follows was not overwritten by the older 5.
    RunSeconds(12);
    EXPECT_EQ(info->QueuedCount(), 0u);
    EXPECT_EQ(energyText->GetText(), "1");
    // The later update's empty list has to be applied after the earlier one; the other way round,
    // the corroding effect would still have its view.
    EXPECT_FALSE(
        info->GetCombatantViews(false).StatusEffectsView->TryGetStatusEffectView(gained.Character.StatusEffects[0]));
}

TEST_F(CombatToasts, AStackOfOneCardsEffectsThatDidNotChangeGetsNoToastAndOneMoreInTheStackDoes)
{
    const auto info = Place<CombatInfoViewController>(R"({"from": "@builtin/combat/CombatInfo"})");
    CombatPlayer before("ada");
    before.Character.Stats = CombatCharacterStats(100, 100);
    // The same corroding card played twice: two effects of one identity, with different turns left.
    before.Character.StatusEffects = {CombatStatusEffect(Type::Corrode, 1, 5), CombatStatusEffect(Type::Corrode, 2, 5)};
    CombatPlayer stacked = before;
    // Same type and amount as the other two, with 3 turns left, so only the size of the stack
    // gives it away as new.
    stacked.Character.StatusEffects.emplace_back(Type::Corrode, 3, 5);
    const auto fire = [&](const CombatPlayer& current, const CombatPlayer& previous) {
        Bus().Fire(CombatantStatsDidUpdateSignal{std::make_shared<const CombatPlayer>(current),
                                                 std::make_shared<const CombatPlayer>(previous)});
    };

    // Passes the same player as current and previous, so comparing the two finds nothing to
    // explain.
    fire(before, before); // An update that changed nothing about the effects, such as a team-mate's strike.
    EXPECT_EQ(info->QueuedCount(), 1u); // Only the list itself.
    fire(stacked, before);
    // No time ran between the two updates, so the first list is still waiting: 1 from before, 1
    // toast for the added effect and 1 new list make 3.
    EXPECT_EQ(info->QueuedCount(), 3u); // And the third of the stack, new, with its toast.
    RunSeconds(8);
    EXPECT_EQ(info->QueuedCount(), 0u);
}

} // namespace
} // namespace Tavro
