/*
 * Drives a button that shows the player's level, XP progress and portrait, and that either claims
 * a waiting level-up or opens a screen. Progress comes from the inventory and templates through
 * Refresh, or from a progression signal, and both end in UpdateView. That method sets the fill
 * target and the ready flag; the Fill routine moves the bar towards the target frame by frame, and
 * Tap reads the flag to choose its action. A successful level-up reply resets the bar and flag and
 * announces the new level.
 */
#include "account/profile/ProfileButton.h"

#include "account/api/player/IPlayerGameMasterTemplates.h"
#include "account/api/player/IPlayerManager.h"
#include "account/profile/ProfileViewController.h"
#include "core/api/rpc/IRPCManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/ui/draw/Image.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/rewards/LootProtoExtensions.h"
#include "protocol/player/PlayerProgressionRpc.h"
#include "signals/SignalBus.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIWindow.h"
#include "widgets/lootbox/LootBoxViewController.h"
#include "widgets/xp/ProfilePictureAssetArchive.h"

#include <cmath>

namespace Tavro {

namespace {

using Track = Protos::Player::PlayerProgressionTrackType;
constexpr Track PLAYER_TRACK = Track::PLAYER_PROGRESSION_TRACK_DEFAULT;
/// The social hub is its own feature's screen, found by its name; until it is there the button opens the profile.
constexpr std::string_view SOCIAL_HUB_SCREEN = "Tavro.SocialViewController";

} // namespace

void ProfileButton::Describe(TypeBuilder<ProfileButton>& type)
{
    type.Field<&ProfileButton::m_xpTrackProgress>()
        .Field<&ProfileButton::m_levelText>()
        .Field<&ProfileButton::m_visuallyClippedDelta>()
        .Field<&ProfileButton::m_lerpSpeed>()
        .Field<&ProfileButton::m_progressEpsilon>()
        .Field<&ProfileButton::m_profileImage>()
        .Field<&ProfileButton::m_animator>(Optional)
        .Inject(&ProfileButton::m_inventory)
        .Inject(&ProfileButton::m_playerTemplates)
        .Inject(&ProfileButton::m_playerManager)
        .Inject(&ProfileButton::m_rpcManager)
        .Inject(&ProfileButton::m_profilePictureArchive)
        .Inject(&ProfileButton::m_uiWindow)
        .Inject(&ProfileButton::m_signalBus)
        .Method<&ProfileButton::ProfileButtonTapped>();
}

void ProfileButton::OnStart()
{
    Refresh();
    // Not awaited, so level and progress appear without waiting for the picture.
    LoadPortrait(this);
}

void ProfileButton::OnEnable()
{
    if (!m_playerProgressionDidUpdateSignal)
        return;
    // The exchange empties the store while reading it, so a held update is shown once and not
    // again at the next enable.
    const PlayerProgressionDidUpdateSignal stored = *std::exchange(m_playerProgressionDidUpdateSignal, std::nullopt);
    UpdateView(stored.CurrentLevel, stored.CurrentXP, stored.XPRequiredForCurrentLevel, stored.XPRequiredForNextLevel,
               stored.LevelUpIsReady);
}

void ProfileButton::OnSignalFired(const GameMasterTemplatesDidUpdateSignal&)
{
    if (GetSceneObject().IsActiveInHierarchy())
        Refresh();
}

void ProfileButton::OnSignalFired(const PlayerProgressionDidUpdateSignal& signal)
{
    if (!GetSceneObject().IsActiveInHierarchy()) {
        // Only the newest update is kept while the button is inactive; a later one replaces it,
        // and OnEnable shows the last.
        m_playerProgressionDidUpdateSignal = signal;
        return;
    }
    // Drops any older held update, which would otherwise overwrite these newer values at the next
    // enable.
    m_playerProgressionDidUpdateSignal.reset();
    UpdateView(signal.CurrentLevel, signal.CurrentXP, signal.XPRequiredForCurrentLevel, signal.XPRequiredForNextLevel,
               signal.LevelUpIsReady);
}

void ProfileButton::Refresh()
{
    const int32_t level = m_inventory->CurrentLevel();
    const std::optional<int64_t> current = m_playerTemplates->TryGetRequiredXPForLevel(PLAYER_TRACK, level);
    const std::optional<int64_t> next = m_playerTemplates->TryGetRequiredXPForLevel(PLAYER_TRACK, level + 1);
    // -1 stands for a missing threshold. Where the templates have no next level, isReady is false
    // and UpdateView leaves the bar as it is, changing only the flag and the level text.
    const int64_t nextXp = next.value_or(-1);
    const bool isReady = nextXp > 0 && next && m_inventory->CurrentXP() >= nextXp;
    UpdateView(level, m_inventory->CurrentXP(), current.value_or(-1), nextXp, isReady);
}

void ProfileButton::UpdateView(int32_t level, int64_t xp, int64_t current, int64_t next, bool isReady)
{
    m_levelUpIsReady = isReady;
    // Skips a missing threshold and also keeps the division below from having a zero or negative
    // span.
    if (next > 0 && next - current > 0) {
        // Progress within the level, less the clipped part. With thresholds 1000 and 2000, 1500 XP
        // and a delta of 0.05, the target is 0.45. At exactly 1000 XP it is -0.05, below what the
        // image can show, which is why Fill has its clamped exit.
        const float target = float(double(xp - current) / double(next - current)) - m_visuallyClippedDelta;
        m_targetFillAmount = target;
        if (target != m_xpTrackProgress->FillAmount()) {
            // Stops the running routine first, so that two of them never move the bar at once.
            m_fillRoutine.Stop();
            m_fillRoutine = StartRoutine(Fill());
        }
        // Only raises the animator's flag; lowering it is left to LevelUp.
        if (isReady)
            SetAnimatorReady(true);
    }
    m_levelText->SetText(std::to_string(level));
    m_cachedLevel = level;
}

Routine ProfileButton::Fill()
{
    while (m_xpTrackProgress->FillAmount() != m_targetFillAmount) {
        const float fill = m_xpTrackProgress->FillAmount();
        // Covers a share of the remaining distance each frame, so the bar slows down near its
        // target. From 0.2 to 0.8 with a frame of 0.02 s and a speed of 5, the share is 0.1 and
        // the fill becomes 0.26. The cap at 1 keeps a long frame from overshooting.
        m_xpTrackProgress->SetFillAmount(
            fill + (m_targetFillAmount - fill) * std::min(1.f, Time::DeltaTime() * m_lerpSpeed));
        co_await NextFrame();
        // The steps keep shrinking, so the last small gap is closed in one jump; otherwise the
        // loop could run on for a long time.
        if (std::abs(m_targetFillAmount - m_xpTrackProgress->FillAmount()) < m_progressEpsilon)
            m_xpTrackProgress->SetFillAmount(m_targetFillAmount);
        // A target beyond the image's range is met at its edge.
        if (m_xpTrackProgress->FillAmount() == std::clamp(m_targetFillAmount, 0.f, 1.f))
            break;
    }
}

void ProfileButton::SetAnimatorReady(bool isReady)
{
    if (m_animator)
        m_animator->SetBool(LEVEL_UP_READY, isReady);
}

void ProfileButton::ProfileButtonTapped()
{
    Tap({});
}

// A waiting level-up comes before any screen. The callback is used on that path only; when the hub
// or the profile is opened instead, it is dropped without being called.
void ProfileButton::Tap(Callback<void()> nothingShown)
{
    if (m_levelUpIsReady) {
        LevelUp(std::move(nothingShown));
        return;
    }
    if (const Type* hub = FindType(SOCIAL_HUB_SCREEN)) {
        // The type may be known while no prefab exists for it; the tap then falls through to the
        // profile.
        if (const Ref<Nerin::UIViewController> prefab = m_uiWindow->GetControllerPrefabOfType(*hub)) {
            m_uiWindow->Present(prefab, true);
            return;
        }
    }
    m_uiWindow->Present<ProfileViewController>(true);
}

void ProfileButton::LevelUp(Callback<void()> nothingShown)
{
    const IRPCManager::BatchId sent = m_rpcManager->Send<Protos::Method::LEVEL_UP>(
        {}, {this, [this, nothingShown](const Protos::Player::LevelUpOutProto& reply) {
                 // A refused level-up has no rewards to show; only the player's own track names the new level.
                 if (reply.Status != Protos::Player::LevelUpOutProto::Types::Status::SUCCESS) {
                     LogWarning("Level up was refused: {}", reply.Status);
                     if (nothingShown)
                         nothingShown();
                     return;
                 }
                 std::vector<Reward> rewards;
                 // Rewards are gathered from all tracks, but the level is taken from the default
                 // track alone. If that track appears more than once, the last entry counts.
                 std::optional<int32_t> playerLevel;
                 for (const auto& entry : reply.Rewards) {
                     const auto loot = entry.Rewards.OrDefault();
                     for (Reward& reward : LootProtoExtensions::GetRewards(&loot))
                         rewards.push_back(std::move(reward));
                     if (entry.Track == PLAYER_TRACK)
                         playerLevel = entry.Level;
                 }
                 const LootBoxViewControllerOptions options(rewards, LootBoxType::LevelUp, {}, std::nullopt,
                                                            LootBoxRewardType::Map);
                 // The options are captured by value, so preparing the box does not depend on
                 // locals of this reply handler.
                 m_uiWindow->Present<LootBoxViewController>(
                     true, {this, [options](LootBoxViewController& box) { box.Prepare(options); }});
                 // The routine has to stop before the bar is set to zero, or it would go on moving
                 // it.
                 m_fillRoutine.Stop();
                 // Cleared before the early return, so the next tap opens a screen even if the
                 // reply names no player level. In that case the text, bar and animator stay as
                 // they were and no signal is fired.
                 m_levelUpIsReady = false;
                 if (!playerLevel)
                     return;
                 m_cachedLevel = *playerLevel;
                 m_levelText->SetText(std::to_string(m_cachedLevel));
                 m_xpTrackProgress->SetFillAmount(0);
                 m_targetFillAmount = 0;
                 SetAnimatorReady(false);
                 m_signalBus->Fire(PlayerDidLevelUpSignal{.CurrentLevel = m_cachedLevel});
             }});
    // With no batch sent there is no reply to wait for, so the caller is told at once.
    if (!sent && nothingShown)
        nothingShown();
}

// Takes the button as a Ref parameter, which lives in the coroutine across the wait.
Task<> ProfileButton::LoadPortrait(Ref<ProfileButton> button)
{
    const Ref<Sprite> sprite =
        co_await button->m_profilePictureArchive->GetAsync(button->m_playerManager->AvatarPortrait());
    // Tested after the wait, since the button or its image may be gone by then. Without a sprite
    // the present picture stays.
    if (button && button->m_profileImage && sprite)
        button->m_profileImage->SetSprite(sprite);
}

} // namespace Tavro
