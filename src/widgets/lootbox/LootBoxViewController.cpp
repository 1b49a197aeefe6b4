/*
 * Runs a loot box grant from the loading of the box to the closing of the screen. Prepare gathers
 * the XP rewards and starts CreateLootBox, whose box reports back through two events: the end of
 * its intro lets taps count, and its opening starts the XP bars or, without XP rewards, the
 * rewards sequence. The bars lead to that same sequence once they are complete, and its end calls
 * Dismiss. The flags for opened, rewards started and dismissing are set once and not reset here,
 * so an instance serves one grant.
 */
#include "widgets/lootbox/LootBoxViewController.h"

#include "account/api/progression/IPlayerProgressionManager.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "core/device/HapticManager.h"
#include "core/rendering/ILightingManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "inventory/api/rewards/IRewardsSequencer.h"
#include "robots/art/CharacterHalvorn.h"
#include "ui/api/util/ComponentExtensions.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/halvorn/Halvorn.h"
#include "widgets/lootbox/LootBox.h"
#include "widgets/xp/XpBoostBar.h"

namespace Tavro {

void LootBoxHalvorn::Describe(TypeBuilder<LootBoxHalvorn>& type)
{
    type.Field<&LootBoxHalvorn::Type>().Field<&LootBoxHalvorn::Prefab>(Optional);
}

void LootBoxViewController::Describe(TypeBuilder<LootBoxViewController>& type)
{
    // Optional views may be null, so the methods below test them before they call them. The two
    // buttons are not optional: ViewWillLoad subscribes to them without a test.
    type.Field<&LootBoxViewController::m_halvornPrefabs>()
        .Field<&LootBoxViewController::m_environmentHalvorn>(Optional)
        .Field<&LootBoxViewController::m_botHalvorn>(Optional)
        .Field<&LootBoxViewController::m_botHalvornUIView>(Optional)
        .Field<&LootBoxViewController::m_playerXpBoostBar>(Optional)
        .Field<&LootBoxViewController::m_lumariXpBoostBar>(Optional)
        .Field<&LootBoxViewController::m_boxButton>()
        .Field<&LootBoxViewController::m_dismissButton>()
        .Field<&LootBoxViewController::m_backgroundView>(Optional)
        .Field<&LootBoxViewController::m_interactablesGroup>(Optional)
        .Field<&LootBoxViewController::m_tapHint>(Optional)
        .Inject(&LootBoxViewController::m_lootBoxFactory)
        .Inject(&LootBoxViewController::m_hapticManager)
        .Inject(&LootBoxViewController::m_progressionManager)
        .Inject(&LootBoxViewController::m_characterLoadOutManager)
        .Inject(&LootBoxViewController::m_lightingManager)
        .Inject(&LootBoxViewController::m_rewardsSequencer)
        .Method<&LootBoxViewController::SkipRewardRevealSequence>();
}

// Builds a new list on each call, the player's bar first, and leaves out a bar that is null, so
// callers can loop without tests. With neither bar the list is empty.
std::vector<Ref<XpBoostBar>> LootBoxViewController::XpBars() const
{
    std::vector<Ref<XpBoostBar>> bars;
    for (const Ref<XpBoostBar>& bar : {m_playerXpBoostBar, m_lumariXpBoostBar}) {
        if (bar)
            bars.push_back(bar);
    }
    return bars;
}

void LootBoxViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_boxButton->OnTap() += {this, &LootBoxViewController::OnBoxDidTap};
    m_dismissButton->OnTap() += {this, [this] { Dismiss(); }};
    // Must run before Prepare, which refuses a type that is not in this map. If two entries share
    // a type, the later one wins; an entry without a prefab still makes its type known.
    for (const LootBoxHalvorn& entry : m_halvornPrefabs)
        m_cachedHalvornPrefabs[entry.Type] = entry.Prefab;
    for (const Ref<XpBoostBar>& bar : XpBars())
        bar->OnCollectXpComplete += {this, &LootBoxViewController::OnXPBarsComplete};
}

void LootBoxViewController::ConfigureViews()
{
    m_dismissButton->GetSceneObject().SetActive(false);
    m_lightingManager->SetScope(LightingScope::Lootbox);
}

void LootBoxViewController::Prepare(LootBoxViewControllerOptions options)
{
    // Copied before the next line moves the options away. Dismiss runs this copy and leaves the
    // one in m_options alone.
    m_onComplete = options.CompleteCallback;
    m_options = std::move(options);
    m_xpRewards.clear();
    // The groups may be null, which counts as no XP rewards. XP rewards from all groups go into
    // one flat list, which each bar later receives whole.
    if (m_options.Rewards) {
        for (const LootBoxRewards& group : *m_options.Rewards)
            std::ranges::copy_if(group.Rewards, std::back_inserter(m_xpRewards), &Reward::IsXPReward);
    }
    m_hasXpRewards = !m_xpRewards.empty();
    for (const Ref<XpBoostBar>& bar : XpBars()) {
        bar->Configure();
        bar->SetVisibility(false);
    }
    if (!m_cachedHalvornPrefabs.contains(m_options.LootBoxID.Type)) {
        LogError("Failed spawning {} LootBox: No cached Halvorn prefab for type.", m_options.LootBoxID.ToString());
        return;
    }
    // Not awaited, so Prepare may return before the box exists. That is why the tap handler and
    // the unloading test m_lootBoxInstance.
    CreateLootBox(this, m_options.LootBoxID);
}

Task<> LootBoxViewController::CreateLootBox(Ref<LootBoxViewController> self, LootBoxID id)
{
    const Ref<LootBox> box = co_await self->m_lootBoxFactory->Create(id, nullptr);
    if (!box) {
        LogError("Could not instantiate a loot box instance.");
        co_return;
    }
    // A screen that closed while the box loaded leaves no box behind at the scene's root.
    if (!self) {
        Destroy(&box->GetSceneObject());
        co_return;
    }
    if (self->m_environmentHalvorn)
        ComponentExtensions::ConfigureHalvorn(*self, *self->m_environmentHalvorn, &box->GetSceneObject(),
                                              box->MainCamera());
    // A box that the hidden screen does not keep would otherwise stay in the scene with nobody to clear it up.
    if (!self->GetSceneObject().IsActiveInHierarchy()) {
        Destroy(&box->GetSceneObject());
        co_return;
    }
    // Kept only after both checks above, so ViewWillUnload has a box to destroy only if it was not
    // destroyed here.
    self->m_lootBoxInstance = box;
    box->OnIntroComplete += {self.Get(), &LootBoxViewController::OnLootBoxIntroComplete};
    box->OnOpen += {self.Get(), &LootBoxViewController::OnLootBoxOpen};
}

void LootBoxViewController::OnBoxDidTap()
{
    // Taps during the intro are dropped and not counted: the first tap after it passes 1 to the
    // box, the second 2.
    if (!m_isLootBoxReady)
        return;
    m_hapticManager->Tap(HapticStrength::Medium);
    if (m_lootBoxInstance)
        m_lootBoxInstance->TriggerAnimation(++m_tapCounter);
}

void LootBoxViewController::OnLootBoxOpen()
{
    // Skipping and the box's own event both lead here. After a skip, the box may still report its
    // opening, and that must not set the rewards on the bars again.
    if (std::exchange(m_hasOpened, true))
        return;
    if (m_tapHint)
        m_tapHint->SetActive(false);
    if (m_hasXpRewards) {
        if (m_botHalvorn)
            m_botHalvorn->Configure(m_characterLoadOutManager->BuddyCharacter().Character,
                                    CharacterModelUIState::LevelUp);
        if (m_botHalvornUIView)
            m_botHalvornUIView->FadeIn(BOT_HALVORN_FADE_SECONDS);
        for (const Ref<XpBoostBar>& bar : XpBars()) {
            bar->SetVisibility(true);
            bar->SetRewards(m_xpRewards);
        }
    } else {
        StartRewardsView();
    }
    m_dismissButton->GetSceneObject().SetActive(true);
    m_dismissButton->FadeIn(FADE_SECONDS);
}

void LootBoxViewController::OnXPBarsComplete()
{
    const std::vector<Ref<XpBoostBar>> bars = XpBars();
    // Each bar reports its own end. With two bars, the first to finish sees the other incomplete
    // and returns; the second passes and goes on to the rewards.
    if (!std::ranges::all_of(bars, &XpBoostBar::IsComplete))
        return;
    for (const Ref<XpBoostBar>& bar : bars)
        bar->SetVisibility(false);
    const auto buddy =
        m_progressionManager->TryGetProgressionInfo(m_characterLoadOutManager->BuddyCharacter().Character);
    // The buddy's view goes only if its progression is known and it cannot level up. Otherwise it
    // stays on screen as the rewards sequence begins.
    if (buddy && !buddy->CanLevelUp() && m_botHalvornUIView)
        m_botHalvornUIView->GetSceneObject().SetActive(false);
    StartRewardsView();
}

void LootBoxViewController::StartRewardsView()
{
    // The opened box, the finished bars and Dismiss can all ask for the sequence; only the first
    // request starts it.
    if (std::exchange(m_hasStartedRewards, true))
        return;
    m_dismissButton->FadeIn(FADE_SECONDS);
    // This screen's Dismiss runs the caller's completion; the sequence must not run it a second time.
    LootBoxViewControllerOptions options = m_options;
    options.CompleteCallback = {};
    m_rewardsSequencer->StartSequence(std::move(options), {this, [this] { Dismiss(); }}, m_botHalvorn);
}

void LootBoxViewController::Dismiss()
{
    // The sequence calls Dismiss when it ends, which may be after the player has closed the
    // screen. The flag is set before StartRewardsView below, so a call from there also returns at
    // once.
    if (std::exchange(m_isDismissing, true))
        return;
    // Closed while the XP bars still count: the level-ups and rewards of the grant follow all the same, or the player
    // would never see them.
    if (m_hasOpened)
        StartRewardsView();
    m_dismissButton->GetSceneObject().SetActive(false);
    if (m_environmentHalvorn) {
        m_environmentHalvorn->SetTargetsActive(false);
        m_environmentHalvorn->CrossFadeColor(Color::Clear(), m_presentationDuration);
    }
    if (m_interactablesGroup)
        m_interactablesGroup->SetBlocksInput(false);
    if (m_backgroundView)
        m_backgroundView->FadeOut(FADE_SECONDS);
    if (m_botHalvorn)
        m_botHalvorn->GetSceneObject().SetActive(false);
    // Pairs with the SetScope in ConfigureViews.
    m_lightingManager->RevertToPreviousScope();
    // The member is emptied before the call, so the completion cannot run again even if it leads
    // back into this screen.
    if (const Callback<> onComplete = std::exchange(m_onComplete, {}))
        onComplete();
    UIViewController::Dismiss();
}

void LootBoxViewController::BackDismiss()
{
    // Going back works only while the dismiss button is shown and enabled. ConfigureViews hides
    // it, so until the box opens the back action does nothing.
    if (m_dismissButton && m_dismissButton->GetSceneObject().IsActiveInHierarchy() && m_dismissButton->IsEnabled())
        UIViewController::BackDismiss();
}

void LootBoxViewController::ViewWillUnload()
{
    if (m_boxButton)
        m_boxButton->OnTap().RemoveAllOf(*this);
    if (m_dismissButton)
        m_dismissButton->OnTap().RemoveAllOf(*this);
    // The box outlives this call by the delay, so its handlers come off first; otherwise its
    // events could still reach a screen that is unloading.
    if (m_lootBoxInstance) {
        m_lootBoxInstance->OnIntroComplete.RemoveAllOf(*this);
        m_lootBoxInstance->OnOpen.RemoveAllOf(*this);
        Destroy(&m_lootBoxInstance->GetSceneObject(), DISMISS_TWEEN_DELAY_SECONDS);
    }
    for (const Ref<XpBoostBar>& bar : XpBars())
        bar->OnCollectXpComplete.RemoveAllOf(*this);
    UIViewController::ViewWillUnload();
}

} // namespace Tavro
