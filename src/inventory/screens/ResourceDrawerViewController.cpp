/*
 * Shows resource counters in a drawer that slides in when an amount changes and hides itself after
 * a delay. Signals bring new amounts to UpdateCounter, or into m_heldAmounts while a fight or a
 * region screen holds the drawer back, and CatchUp replays the held ones afterwards. UpdateCounter
 * compares with m_shownAmounts, opens the drawer through ShowWithAutoHide and lets the item view
 * count from the old number to the new. The item view steps its number and its bar on every
 * update, with one stopwatch for both.
 */
#include "inventory/screens/ResourceDrawerViewController.h"

#include "di/Container.h"

#include "account/api/player/IPlayerGameMasterTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/input/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/Image.h"
#include "engine/ui/draw/RoundedImage.h"
#include "inventory/api/IInventory.h"
#include "inventory/screens/InventoryViewController.h"
#include "signals/MapSignals.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIWindow.h"

#include <cmath>

namespace Tavro {

namespace {

using Type = ResourceDrawerItemType;
using Track = Corvane::SharedProtos::Player::PlayerProgressionTrackType;
constexpr auto PLAYER_TRACK = Track::PLAYER_PROGRESSION_TRACK_DEFAULT;

/// A fight hides the drawer and holds its changes back.
constexpr GameState FIGHTS =
    GameState::Combat | GameState::CombatAnimationDebug | GameState::CombinerAR | GameState::Raid;

int32_t ToInt32(int64_t value)
{
    return static_cast<int32_t>(value); // The counter shows the low 32 bits, as it always has.
}

// A zero maximum gives an empty bar instead of a division by zero, and the result stays within 0
// and 1: 50 of 200 gives 0.25, 250 of 200 gives 1.
float Ratio(float current, float maximum)
{
    return maximum == 0 ? 0 : std::clamp(current / maximum, 0.f, 1.f);
}

} // namespace

// The counter.

void ResourceDrawerItemView::Describe(TypeBuilder<ResourceDrawerItemView>& type)
{
    using Self = ResourceDrawerItemView;
    type.Field<&Self::m_amountText>()
        .Field<&Self::m_iconImage>()
        .Field<&Self::m_backgroundImage>()
        .Field<&Self::m_progressBarImage>()
        .Field<&Self::m_glowEffect>(Optional)
        .Field<&Self::m_amountLerpDurationSeconds>();
}

void ResourceDrawerItemView::Configure(ResourceDrawerItemType, Color backgroundColor, bool isBar, int32_t amount,
                                       Ref<Sprite> icon, std::optional<std::pair<float, float>> progress)
{
    SetAmount(amount);
    m_iconImage->SetSprite(std::move(icon));
    // A clear colour means that none was chosen, so the images keep the colours they already have.
    if (backgroundColor != Color::Clear()) {
        m_backgroundImage->SetColor(backgroundColor);
        m_progressBarImage->SetColor(backgroundColor);
    }
    // Without progress the bar keeps its present fill. The pair is the amount reached and the span
    // to fill, and a span of 0 gives an empty bar.
    if (progress)
        m_progressBarImage->SetFillAmount(progress->second == 0 ? 0 : progress->first / progress->second);
    // Either the plain background or the bar is visible, never both.
    m_backgroundImage->GetSceneObject().SetActive(!isBar);
    m_progressBarImage->GetSceneObject().SetActive(isBar);
}

void ResourceDrawerItemView::SetAmount(int32_t amount)
{
    m_amountText->SetText(std::to_string(amount));
}

void ResourceDrawerItemView::SetProgress(float progress)
{
    m_progressBarImage->SetFillAmount(progress);
}

void ResourceDrawerItemView::LerpAmount(int32_t from, int32_t to)
{
    // A running count goes on towards the new values.
    m_amountFrom = from;
    m_amountTo = to;
    m_timer.Start();
    m_isLerpingAmount = true;
}

// Shares m_timer and the duration with LerpAmount, so a number and a bar set off together also
// move together.
void ResourceDrawerItemView::LerpProgress(float from, float to)
{
    m_progressFrom = from;
    m_progressTo = to;
    m_timer.Start();
    m_isLerpingProgress = true;
}

void ResourceDrawerItemView::Glow()
{
    if (m_glowEffect)
        m_glowEffect->Play();
}

// The two animations have separate flags, as one may run or end without the other.
void ResourceDrawerItemView::OnUpdate()
{
    if (m_isLerpingAmount)
        StepAmount();
    if (m_isLerpingProgress)
        StepProgress();
}

void ResourceDrawerItemView::StepAmount()
{
    if (!m_timer.HasElapsed(m_amountLerpDurationSeconds)) {
        const float t = m_timer.Elapsed() / m_amountLerpDurationSeconds;
        // Truncated to a whole number: from 0 to 5, halfway is 2.5 and shows 2.
        SetAmount(static_cast<int32_t>(std::trunc(float(m_amountFrom) + float(m_amountTo - m_amountFrom) * t)));
        return;
    }
    // Sets the target itself, not a computed value, since float arithmetic can't represent every
    // large integer exactly.
    SetAmount(m_amountTo);
    // Cleared before the stopwatch check, which reads both flags to learn whether the other
    // animation still needs the time.
    m_isLerpingAmount = false;
    StopTimingWhenBothEnded();
    Glow();
}

void ResourceDrawerItemView::StopTimingWhenBothEnded()
{
    // A stopped stopwatch reads no time: stopped while the other animation runs, it would hold that one short of its
    // end for ever.
    if (!m_isLerpingAmount && !m_isLerpingProgress)
        m_timer.Stop();
}

// Works as StepAmount does, but on a fraction and without truncating: from 0.2 to 0.8, halfway
// fills 0.5.
void ResourceDrawerItemView::StepProgress()
{
    if (!m_timer.HasElapsed(m_amountLerpDurationSeconds)) {
        const float t = m_timer.Elapsed() / m_amountLerpDurationSeconds;
        SetProgress(m_progressFrom + (m_progressTo - m_progressFrom) * t);
        return;
    }
    SetProgress(m_progressTo);
    m_isLerpingProgress = false;
    StopTimingWhenBothEnded();
    Glow();
}

// The drawer.

void ResourceDrawerViewController::DrawerItem::Describe(TypeBuilder<DrawerItem>& type)
{
    type.Field<&DrawerItem::ItemType>().Field<&DrawerItem::BackgroundColor>().Field<&DrawerItem::IsBar>();
}

void ResourceDrawerViewController::Describe(TypeBuilder<ResourceDrawerViewController>& type)
{
    using Self = ResourceDrawerViewController;
    type.Field<&Self::m_drawerItems>()
        .Field<&Self::m_itemViewTemplate>()
        .Field<&Self::m_listRoot>()
        .Field<&Self::m_backgroundCorners>(Optional)
        .Field<&Self::m_cornerRadius>()
        .Field<&Self::m_inventoryButton>()
        .Field<&Self::m_inventoryButtonImage>(Optional)
        .Field<&Self::m_animator>(Optional)
        .Field<&Self::m_showTriggerName>()
        .Field<&Self::m_hideTriggerName>()
        .Field<&Self::m_defaultHideDelaySeconds>()
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_iconArchive, Optional)
        .Inject(&Self::m_playerTemplates, Optional)
        .Inject(&Self::m_window)
        .Inject(&Self::m_container)
        .Method<&Self::OpenInventory>();
}

void ResourceDrawerViewController::ConfigureViews()
{
    // The corners get their radius just on screens whose safe area starts away from the edge;
    // elsewhere they stay as they are.
    if (m_backgroundCorners && Screen::SafeArea().y > 0)
        m_backgroundCorners->SetRadius(m_cornerRadius);
    for (const DrawerItem& item : m_drawerItems) {
        // Under the list root's own transform: the rect is a component beside it, not a transform.
        const auto view = Instantiate(m_itemViewTemplate, Placement{.parent = Ref(&m_listRoot->GetTransform())});
        ConfigureCounter(item, *view);
        // Later updates find their counter through this map. If two drawer items had the same
        // type, the last one would receive the updates.
        m_views.insert_or_assign(item.ItemType, view);
    }
    if (m_inventoryButtonImage) {
        if (const Ref<Sprite> icon = IconOf(Type::Inventory))
            m_inventoryButtonImage->SetSprite(icon);
    }
    Relayout();
}

// Reads the starting values straight from the inventory. They aren't entered in m_shownAmounts, so
// the first signal for a type sets its number directly, and counting starts with the next change.
void ResourceDrawerViewController::ConfigureCounter(const DrawerItem& item, ResourceDrawerItemView& view)
{
    int32_t amount = 0;
    std::optional<std::pair<float, float>> progress;
    switch (item.ItemType) {
    case Type::Quorite:
        amount = m_inventory->GetQuoriteAmount(Corvane::SharedProtos::Common::QuoriteType::QUORITE_PURE);
        break;
    case Type::Filament:
        amount = m_inventory->GetMapResourceAmount(Corvane::SharedProtos::Common::MapResourceType::MAP_RESOURCE_BUILD);
        break;
    case Type::XP: {
        amount = ToInt32(m_inventory->CurrentXP());
        const int32_t level = m_inventory->CurrentLevel();
        const auto current =
            m_playerTemplates ? m_playerTemplates->TryGetRequiredXPForLevel(PLAYER_TRACK, level) : std::nullopt;
        const auto next =
            m_playerTemplates ? m_playerTemplates->TryGetRequiredXPForLevel(PLAYER_TRACK, level + 1) : std::nullopt;
        // The number is the total XP while the bar covers the current level: with thresholds 1000
        // and 1500, a total of 1200 gives 200 of 500. If either threshold is unknown, such as past
        // the last level, no progress is passed.
        if (current && next)
            progress = std::pair(float(m_inventory->CurrentXP() - *current), float(*next - *current));
        break;
    }
    default:
        break;
    }
    view.Configure(item.ItemType, item.BackgroundColor, item.IsBar, amount, IconOf(item.ItemType), progress);
}

// Null when there is no archive or it has no icon for the type.
Ref<Sprite> ResourceDrawerViewController::IconOf(ResourceDrawerItemType type) const
{
    if (!m_iconArchive)
        return nullptr;
    const auto icon = m_iconArchive->TryGet(type);
    return icon ? *icon : nullptr;
}

void ResourceDrawerViewController::OpenInventory()
{
    // Through the container of the scene that holds the drawer, so that the inventory and the screens it opens reach
    // the scene's services, as the map's heal popups.
    m_window->PresentWith<InventoryViewController>(*m_container, true);
}

void ResourceDrawerViewController::OnSignalFired(const QuoriteRecordDidUpdateSignal& signal)
{
    if (signal.QuoriteRecord.QuoriteType != Corvane::SharedProtos::Common::QuoriteType::QUORITE_PURE)
        return;
    // A later amount overwrites an earlier one, so several changes during a hold end as a single
    // count to the last of them.
    if (IsHeldBack())
        m_heldAmounts.insert_or_assign(Type::Quorite, signal.QuoriteRecord.Amount);
    else
        UpdateCounter(Type::Quorite, signal.QuoriteRecord.Amount);
}

void ResourceDrawerViewController::OnSignalFired(const MapResourceRecordDidUpdateSignal& signal)
{
    if (signal.MapResourceRecord.MapResourceType != Corvane::SharedProtos::Common::MapResourceType::MAP_RESOURCE_BUILD)
        return;
    if (IsHeldBack())
        m_heldAmounts.insert_or_assign(Type::Filament, signal.MapResourceRecord.Amount);
    else
        UpdateCounter(Type::Filament, signal.MapResourceRecord.Amount);
}

void ResourceDrawerViewController::OnSignalFired(const PlayerProgressionDidUpdateSignal& signal)
{
    if (IsHeldBack()) {
        // Held in the form the counter shows, already cut to 32 bits, so CatchUp can pass it on
        // unchanged.
        m_heldAmounts.insert_or_assign(Type::XP, ToInt32(signal.CurrentXP));
        return;
    }
    UpdateCounter(Type::XP, ToInt32(signal.CurrentXP));
    UpdateXpProgress(signal);
}

void ResourceDrawerViewController::UpdateXpProgress(const PlayerProgressionDidUpdateSignal& signal)
{
    const int64_t current = signal.XPRequiredForCurrentLevel;
    const int64_t next = signal.XPRequiredForNextLevel;
    // No usable span to the next level, so the bar is emptied through 0 of 1. Otherwise the
    // thresholds are subtracted as 64-bit integers before the conversion to float, which keeps
    // small differences exact even for large totals.
    if (next < 1 || next <= current)
        UpdateProgress(Type::XP, 0, 1);
    else
        UpdateProgress(Type::XP, float(signal.CurrentXP - current), float(next - current));
}

void ResourceDrawerViewController::OnSignalFired(const GameStateDidChangeSignal& signal)
{
    if (HasAny(signal.CurrentState, FIGHTS)) {
        m_isFrozen = true;
        HideDrawer();
        return;
    }
    // Lifted before CatchUp, which does nothing while the drawer is held back. Every change to a
    // state outside a fight comes through here; amounts already shown then drop out in
    // UpdateCounter.
    m_isFrozen = false;
    CatchUp();
}

void ResourceDrawerViewController::OnSignalFired(const DidShowMapRegionDetailsUISignal& signal)
{
    // A region screen that keeps the drawer away hides it while it is open, as a fight does.
    if (signal.ShouldShowResourceDrawer || signal.RegionID.empty())
        return;
    // Remembered so that the matching close signal can be told from that of another region.
    m_hiddenForRegionID = signal.RegionID;
    HideDrawer();
}

void ResourceDrawerViewController::OnSignalFired(const DidCloseMapRegionDetailsUISignal& signal)
{
    // Only the screen that hid the drawer brings it back: the region's own details, opened over it, share its id.
    if (m_hiddenForRegionID.empty() || signal.ShouldShowResourceDrawer || signal.RegionID != m_hiddenForRegionID)
        return;
    // Must be empty before CatchUp, and it also keeps a second close signal for this region from
    // doing anything.
    m_hiddenForRegionID.clear();
    CatchUp();
}

// Runs the counts and the opening that were put off while the drawer was out of sight.
void ResourceDrawerViewController::ViewIsEnabled()
{
    CatchUp();
}

void ResourceDrawerViewController::ViewIsDisabled()
{
    // Going out of sight drops the auto-hide and puts the animator back to hidden: so is the drawer now.
    m_isShowing = false;
}

void ResourceDrawerViewController::CatchUp()
{
    if (IsHeldBack())
        return;
    // The held entries are not erased afterwards; an amount equal to the one on show returns early
    // in UpdateCounter, so replaying it has no effect.
    for (const Type type : {Type::XP, Type::Quorite, Type::Filament}) {
        if (const int32_t* held = m_heldAmounts.TryGet(type))
            UpdateCounter(type, *held);
    }
    // Covers an opening that was asked for out of sight, even if no counter changes now.
    if (m_showsWhenEnabled && IsActiveAndEnabled())
        ShowWithAutoHide();
}

// With 100 on show, an update to 150 opens the drawer and counts up from 100, and a second 150
// does nothing. The first amount of a type is set without counting or opening.
void ResourceDrawerViewController::UpdateCounter(ResourceDrawerItemType type, int32_t amount)
{
    const Ref<ResourceDrawerItemView>* view = m_views.TryGet(type);
    if (const int32_t* shown = m_shownAmounts.TryGet(type)) {
        if (*shown == amount)
            return;
        if (view && !IsActiveAndEnabled()) {
            // A count out of sight would end unseen: it runs once the drawer is back on screen.
            m_heldAmounts.insert_or_assign(type, amount);
            // Returns without touching m_shownAmounts, so the later count starts from the number
            // the player last saw.
            return;
        }
        if (view) {
            ShowWithAutoHide();
            (*view)->LerpAmount(*shown, amount);
        }
    } else if (view) {
        (*view)->SetAmount(amount);
    }
    m_shownAmounts.insert_or_assign(type, amount);
    // Brought level with the shown amount; an older held value left here would be replayed by the
    // next CatchUp and undo this update.
    m_heldAmounts.insert_or_assign(type, amount);
}

// Compares fractions, not amounts, so going from 50 of 100 to 100 of 200 moves nothing. The first
// value of a type fills the bar from 0 and doesn't open the drawer by itself.
void ResourceDrawerViewController::UpdateProgress(ResourceDrawerItemType type, float current, float maximum)
{
    const float target = Ratio(current, maximum);
    const Ref<ResourceDrawerItemView>* view = m_views.TryGet(type);
    if (const float* shown = m_shownProgress.TryGet(type)) {
        if (*shown == target)
            return;
        if (view) {
            ShowWithAutoHide();
            (*view)->LerpProgress(*shown, target);
        }
    } else if (view) {
        (*view)->LerpProgress(0, target);
    }
    m_shownProgress.insert_or_assign(type, target);
}

// Calling this again while the delay runs starts the delay afresh: with 3 seconds, a second change
// after 2 seconds hides the drawer 5 seconds after the first.
void ResourceDrawerViewController::ShowWithAutoHide()
{
    if (!IsActiveAndEnabled()) {
        // The auto-hide cannot run on a drawer out of sight (the map's HUD hides during a fight): show it when back.
        m_showsWhenEnabled = true;
        return;
    }
    m_showsWhenEnabled = false;
    // Showing with no countdown under way means nothing is due to hide the drawer, so it is left
    // as it is.
    if (m_isShowing && !m_autoHide)
        return;
    // Ends the earlier countdown first; left running, it would hide the drawer too soon after this
    // change.
    StopAutoHide();
    if (m_animator)
        m_animator->SetTrigger(m_showTriggerName);
    m_autoHide = StartRoutine(AutoHide());
    m_isShowing = true;
}

void ResourceDrawerViewController::HideDrawer()
{
    // A hide trigger set on a hidden drawer could stay pending and close the next opening.
    if (!m_isShowing)
        return;
    // Comes before the hide trigger is set because it resets both triggers, including a show that
    // the animator has not yet taken up.
    StopAutoHide();
    if (m_animator)
        m_animator->SetTrigger(m_hideTriggerName);
    m_isShowing = false;
}

void ResourceDrawerViewController::StopAutoHide()
{
    if (m_animator) {
        m_animator->ResetTrigger(m_showTriggerName);
        m_animator->ResetTrigger(m_hideTriggerName);
    }
    m_autoHide.Stop();
}

Routine ResourceDrawerViewController::AutoHide()
{
    // Real time, so a paused or slowed game clock doesn't keep the drawer open.
    co_await WaitRealSeconds(m_defaultHideDelaySeconds);
    // Lets go of the routine's own handle before hiding. HideDrawer stops whatever m_autoHide
    // holds, and that would be this very routine, still in the middle of its work.
    m_autoHide = {};
    HideDrawer();
}

} // namespace Tavro
