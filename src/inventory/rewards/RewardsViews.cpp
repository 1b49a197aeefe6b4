/*
 * Holds the pieces that the rewards screen is put together from: cells, their pictures, titled
 * grids, the backdrop and the flying icons. A cell is configured with one reward, then told to
 * play or skip its reveal, and reports the end through RevealFinishedEvent, which the screen uses
 * to move on to the next cell. On dismissal a LootRewardTrailView carries the icon while its
 * TavroTween moves it frame by frame from StartMarker to EndMarker.
 */
#include "inventory/rewards/RewardsViews.h"

#include "assets/archives/IconArchives.h"
#include "core/api/config/templates/IGameMasterTemplateService.h"
#include "core/localization/StringExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/Image.h"
#include "ui/kit/UITextView.h"
#include "ui/views/UILocalizedTextView.h"
#include "widgets/rewards/MissionRewardCellView.h"

namespace Tavro {

namespace {

// These names have to match the triggers in the cell's animator.
const AnimatorName REVEAL_TRIGGER("ShouldReveal");
const AnimatorName SKIP_REVEAL_TRIGGER("SkipReveal");

std::string AmountText(int32_t amount)
{
    // An amount of 5 reads "x5".
    return fmt::format("x{}", amount);
}

} // namespace

void LootBoxRewardImageView::Describe(TypeBuilder<LootBoxRewardImageView>& type)
{
    type.Inject(&LootBoxRewardImageView::m_rewardIcons)
        .Inject(&LootBoxRewardImageView::m_upgradePointArchive, Optional);
}

void LootBoxRewardImageView::SetImage(const Tavro::Reward& reward)
{
    SetImageAsync(m_assetArchive ? m_assetArchive : m_rewardIcons, reward);
}

// This archive is keyed by track and not by Reward, so the authored m_assetArchive cannot serve
// here.
void LootBoxRewardImageView::SetUpgradePointImage(Protos::Player::PlayerProgressionTrackType track)
{
    SetImageAsync(Ref<IAsyncAssetArchive<Protos::Player::PlayerProgressionTrackType, Sprite>>(m_upgradePointArchive),
                  track);
}

void LootBoxRewardCell::Describe(TypeBuilder<LootBoxRewardCell>& type)
{
    type.Field<&LootBoxRewardCell::m_titleText>()
        .Field<&LootBoxRewardCell::m_rewardImageView>()
        .Field<&LootBoxRewardCell::m_amountTextView>()
        .Field<&LootBoxRewardCell::m_rewardSlotTransform>(Optional)
        .Field<&LootBoxRewardCell::m_animator>(Optional)
        .Field<&LootBoxRewardCell::m_upgradePointNameID>()
        .Inject(&LootBoxRewardCell::m_gmtService)
        .Method<&LootBoxRewardCell::OnRevealFinished>();
}

void LootBoxRewardCell::Configure(const Tavro::Reward& reward)
{
    // The two Configure methods each clear the other's value, so a configured cell holds exactly
    // one of them. Callers rely on this: an empty Reward() marks a progression cell.
    m_reward = reward;
    m_progressionReward.reset();
    m_titleText->SetText(reward.GetRewardName(*m_gmtService));
    m_amountTextView->SetText(AmountText(reward.Amount()));
    m_rewardImageView->SetImage(reward);
}

void LootBoxRewardCell::Configure(const Tavro::ProgressionReward& reward)
{
    m_reward.reset();
    m_progressionReward = reward;
    m_titleText->SetText(Localized(m_upgradePointNameID));
    m_amountTextView->SetText(AmountText(reward.Amount));
    m_rewardImageView->SetUpgradePointImage(reward.UpgradePointTrackType);
}

void LootBoxRewardCell::PlayRevealSequence(Vector3 /*position*/)
{
    if (m_animator)
        m_animator->SetTrigger(REVEAL_TRIGGER);
}

void LootBoxRewardCell::SkipRevealSequence()
{
    // The reveal animation may have been cut off midway, so the slot is put back at its local
    // origin.
    if (m_rewardSlotTransform)
        m_rewardSlotTransform->SetLocalPosition({});
    if (m_animator)
        m_animator->SetTrigger(SKIP_REVEAL_TRIGGER);
    // Drops the subscribers, so that an animation that still ends later calls OnRevealFinished
    // without effect.
    RevealFinishedEvent.Clear();
}

// Registered in Describe so that the animation can call it by name.
void LootBoxRewardCell::OnRevealFinished()
{
    RevealFinishedEvent();
}

void RewardsSlotParentView::Describe(TypeBuilder<RewardsSlotParentView>& type)
{
    type.Field<&RewardsSlotParentView::m_rectTransform>()
        .Field<&RewardsSlotParentView::m_gridLayoutTransform>()
        .Field<&RewardsSlotParentView::m_headerText>(Optional)
        .Field<&RewardsSlotParentView::m_header>(Optional);
}

void RewardsSlotParentView::SetHeaderText(const std::string& title)
{
    if (m_headerText)
        m_headerText->SetText(title);
}

void RewardsSlotParentView::ToggleHeader(bool isShown)
{
    if (m_header)
        m_header->SetActive(isShown);
}

void RewardsEnvironment::Describe(TypeBuilder<RewardsEnvironment>& type)
{
    type.Field<&RewardsEnvironment::m_camera>();
}

void TavroTween::Describe(TypeBuilder<TavroTween>& type)
{
    type.Field<&TavroTween::StartMarker>(Optional)
        .Field<&TavroTween::EndMarker>(Optional)
        .Field<&TavroTween::FXIdle>(Optional)
        .Field<&TavroTween::FXBurst>(Optional)
        .Field<&TavroTween::Speed>()
        .Field<&TavroTween::ArcMagnitude>()
        .Field<&TavroTween::ArcDirection>()
        .Field<&TavroTween::UseUISpace>()
        .Field<&TavroTween::Easing>();
}

// StartMarker has to be set before this runs, or the object's own transform takes its place.
// Without UseUISpace nothing more is done: the object is not moved to the marker and ArcDirection
// stays as authored.
void TavroTween::OnStart()
{
    if (!StartMarker)
        StartMarker = &GetTransform();
    if (!UseUISpace)
        return;
    // A marker that is not a RectTransform has a world position, which the camera on this same
    // object turns into a screen point. The result is written back to the marker itself, since
    // OnUpdate reads the start from there.
    if (!StartMarker.As<RectTransform>()) {
        m_uiCam = GetComponent<Engine::Camera>();
        if (m_uiCam)
            StartMarker->SetPosition(m_uiCam->WorldToScreenPoint(StartMarker->Position()));
    }
    GetTransform().SetPosition(StartMarker->Position());
    // Icons on the right bulge to the left, and those on the left to the right.
    ArcDirection = ArcDirection + (GetTransform().LocalPosition().x <= 0 ? Vector3{1, 0, 0} : Vector3{-1, 0, 0});
}

void TavroTween::OnUpdate()
{
    if (!StartMarker || !EndMarker)
        return;
    // Read anew on each frame, so the path follows markers that move.
    const Vector3 start = StartMarker->Position();
    const Vector3 end = EndMarker->Position();
    if (m_tweenProgress < 1) {
        const float arc = ArcMagnitude;
        // At Speed 1 a frame of 0.02 seconds adds between 0.019 and 0.021, so the flight takes
        // about a second. The jitter is drawn anew each frame, which keeps icons that start
        // together from moving in step.
        m_tweenProgress += (Speed + SharedRandom().Range(-SPEED_JITTER, SPEED_JITTER)) * Time::DeltaTime();
        // The bulge shrinks with each frame, not with time: 1, then 0.95, then 0.9025. The value
        // before the decay is used for this frame, and the public field no longer holds its
        // authored value afterwards.
        ArcMagnitude *= ARC_DECAY;
        // The control point is the middle of the path pushed out along ArcDirection. Moving a and
        // b along the two legs and then blending between them gives a quadratic Bezier curve, bent
        // in time by Easing.
        const Vector3 control = start + (end - start) * 0.5f + ArcDirection * arc;
        // The last step can carry the progress past 1, say from 0.99 to 1.01. Clamping keeps a and
        // b on their legs, while Easing receives the raw progress.
        const float t = std::clamp(m_tweenProgress, 0.f, 1.f);
        const Vector3 a = Lerp(start, control, t);
        const Vector3 b = Lerp(control, end, t);
        GetTransform().SetPosition(Easing.Interpolate(a, b, m_tweenProgress));
        return;
    }
    // Reached from the frame after the progress got to 1. The flag lets the effects switch over
    // once, though updates go on.
    if (std::exchange(m_tweenFinished, true))
        return;
    if (FXIdle)
        FXIdle->Stop();
    if (FXBurst)
        FXBurst->Play();
}

void LootRewardTrailView::Describe(TypeBuilder<LootRewardTrailView>& type)
{
    type.Field<&LootRewardTrailView::m_iconImage>().Field<&LootRewardTrailView::m_tween>();
}

void LootRewardTrailView::SetIcon(Ref<Sprite> icon)
{
    m_iconImage->SetSprite(std::move(icon));
}

} // namespace Tavro
