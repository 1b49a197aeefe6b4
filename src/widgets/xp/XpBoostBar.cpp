/*
 * Draws an XP track as stacked bars and animates the XP that a set of rewards adds. Configure
 * comes first: it refreshes the track's figures, on which the later steps rest, and draws the
 * resting state. SetRewards then sums the gains and starts Animate, which runs Fill for one layer
 * after another and raises OnCollectXpComplete at the end. Each run is held in one routine handle,
 * so a new Configure or SetRewards call stops the one before.
 */
#include "widgets/xp/XpBoostBar.h"

#include "account/api/player/IPlayerManager.h"
#include "account/api/progression/XpAcceleratorBoost.h"
#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "core/audio/AudioAssetManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/math/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "ui/kit/UITextView.h"
#include "widgets/xp/AvatarImageViews.h"
#include "widgets/xp/BuddyCharacterDataUtility.h"
#include "widgets/xp/PlayerDataUtility.h"
#include "widgets/xp/XpAcceleratorInfoView.h"

namespace Tavro {

namespace {

/// The base layer overshoots the boosted one by this much, so that no sliver of the layers below shows.
constexpr float BASE_BAR_OVERSHOOT = 0.01f;

// Lets callers pass optional objects without testing them first.
void SetActive(const Ref<SceneObject>& object, bool isActive)
{
    if (object)
        object->SetActive(isActive);
}

} // namespace

void XpBoostBar::Describe(TypeBuilder<XpBoostBar>& type)
{
    using Self = XpBoostBar;
    type.Field<&Self::m_isPlayer>(Optional)
        .Field<&Self::m_showLevel>(Optional)
        .Field<&Self::m_showBoostData>(Optional)
        .Field<&Self::m_showAvatar>(Optional)
        .Field<&Self::m_playerTitleID>(Optional)
        .Field<&Self::m_lumariTitleID>(Optional)
        .Field<&Self::m_fillBarSpeed>(Optional)
        .Field<&Self::m_fillBarDelay>(Optional)
        .Field<&Self::m_fillBarSubDelay>(Optional)
        .Field<&Self::m_xpGainAudioEvent>(Optional)
        .Field<&Self::m_xpGainFinishAudioEvent>(Optional)
        .Field<&Self::m_xpProgressText>(Optional)
        .Field<&Self::m_requiredXpToNextLevelText>(Optional)
        .Field<&Self::m_titleText>(Optional)
        .Field<&Self::m_levelText>(Optional)
        .Field<&Self::m_xpAcceleratorBoostText>(Optional)
        .Field<&Self::m_levelBadgeObject>(Optional)
        .Field<&Self::m_avatarImageParentObject>(Optional)
        .Field<&Self::m_visibleObject>(Optional)
        .Field<&Self::m_baseXpBar>(Optional)
        .Field<&Self::m_boostXpBar>(Optional)
        .Field<&Self::m_gainedXpBar>(Optional)
        .Field<&Self::m_socialXpBar>(Optional)
        .Field<&Self::m_xpAcceleratorImageView>(Optional)
        .Field<&Self::m_avatarImageView>(Optional)
        .Inject(&Self::m_featureGates)
        .Inject(&Self::m_playerManager)
        .Inject(&Self::m_playerData)
        .Inject(&Self::m_buddyData)
        .Inject(&Self::m_audioAssetManager, Optional);
}

// Every figure of the track is read through here, so m_isPlayer alone decides between the player's
// and the buddy's. ComputeGains must choose its reward getters by the same flag.
ICharacterDataUtility& XpBoostBar::Data() const
{
    if (m_isPlayer)
        return *m_playerData;
    return *m_buddyData;
}

void XpBoostBar::Configure()
{
    m_acceleratorsEnabled = !m_featureGates->IsXPAcceleratorsDisabled();
    m_isComplete = false;
    // A fill still running would go on writing over the bars drawn below. Stopping it here does
    // not raise OnCollectXpComplete.
    m_animation.Stop();
    // Must come before the reads below, which return what the last update stored.
    Data().UpdateData();
    const XpAcceleratorBoost& boost = m_playerManager->AppliedXpBoost();
    const bool hasBoost = m_playerManager->HasAppliedXpAcceleratorBoost();
    SetAllBars(Data().ProgressPercent());

    SetActive(m_avatarImageParentObject, m_isPlayer && m_showAvatar);
    if (m_avatarImageView) {
        // The avatar follows m_showAvatar alone, while its parent object also needs the bar to be
        // the player's. The portrait is set only when both hold.
        m_avatarImageView->GetSceneObject().SetActive(m_showAvatar);
        if (m_isPlayer && m_showAvatar)
            m_avatarImageView->SetImage(m_playerManager->AvatarPortrait());
    }
    // The icon needs an applied boost, accelerators that are not disabled by the feature gate, and
    // a bar set to show boost data. The boost's type is read only in that case.
    const bool showsAccelerator = hasBoost && m_acceleratorsEnabled && m_showBoostData;
    if (m_xpAcceleratorImageView) {
        m_xpAcceleratorImageView->GetSceneObject().SetActive(showsAccelerator);
        if (showsAccelerator)
            m_xpAcceleratorImageView->SetImage(boost.XpBoostType);
    }
    SetActive(m_levelBadgeObject, m_showLevel);

    ShowProgress(Data().CurrentXp());
    if (m_requiredXpToNextLevelText)
        m_requiredXpToNextLevelText->SetText("/{0}", Data().XpRequiredToLevelUp());
    if (m_xpAcceleratorBoostText)
        m_xpAcceleratorBoostText->GetSceneObject().SetActive(hasBoost && m_showBoostData);
    if (m_levelText && m_showLevel)
        m_levelText->SetText("{0}", Data().CurrentLevel());
    if (m_titleText)
        m_titleText->SetText(Localized(m_isPlayer ? m_playerTitleID : m_lumariTitleID));
}

void XpBoostBar::SetVisibility(bool isVisible)
{
    SetActive(m_visibleObject, isVisible);
}

void XpBoostBar::ComputeGains()
{
    // Starting from zero keeps a second SetRewards call from adding to the gains of the first.
    m_baseXpGain = m_boostXpGain = m_socialXpGain = 0;
    for (const Reward& reward : m_rewards) {
        if (!reward.IsXPReward())
            continue;
        if (m_isPlayer) {
            m_baseXpGain += reward.BaseXpGain();
            m_boostXpGain += reward.NonSocialPlayerXpBoostGain();
            m_socialXpGain += reward.SocialPlayerXpBoostGain();
        } else {
            m_baseXpGain += reward.NonPlayerBaseXpGain();
            m_boostXpGain += reward.NonPlayerBoostXpGain();
            m_socialXpGain += reward.NonPlayerSocialXpGain();
        }
    }
    // With 200 XP now and gains of 100 base, 50 boost and 25 social, the final XP is 375.
    m_finalXp = Data().CurrentXp() + m_baseXpGain + m_boostXpGain + m_socialXpGain;
}

void XpBoostBar::SetRewards(const std::vector<Reward>& rewards)
{
    m_rewards = rewards;
    ComputeGains();
    // Two fills at once would both write to the same bars and text.
    m_animation.Stop();
    // A bar that cannot run its fill still ends, or its holder would wait for it forever.
    if (!GetSceneObject().IsActiveInHierarchy()) {
        // Set before the event, so that a listener that asks IsComplete gets true.
        m_isComplete = true;
        OnCollectXpComplete();
        return;
    }
    m_animation = StartRoutine(Animate());
}

Routine XpBoostBar::Animate()
{
    const float progress = Data().ProgressPercent();
    SetAllBars(progress);
    co_await WaitSeconds(m_fillBarDelay);

    const int64_t current = Data().CurrentXp();
    const int64_t required = Data().XpRequiredToLevelUp();
    // A track without a next requirement has no fraction to fill: its layers stay where they are.
    const auto fractionOf = [&](int64_t xp) { return required > 0 ? float(xp) / float(required) : progress; };
    const float gained = std::min(fractionOf(current + m_baseXpGain), 1.f);
    float boosted = fractionOf(current + m_baseXpGain + m_boostXpGain);
    int64_t targetXp = m_finalXp;
    // When base and boost XP pass the requirement, the bar stops full and the text stops at the
    // requirement. From 200 of 1000 with 900 gained the fraction is 1.1, so they end at 1 and
    // 1000, while FinalXp still reports 1100.
    if (boosted > 1) {
        boosted = 1;
        targetXp = required;
    }
    PlaySound(m_xpGainAudioEvent);
    co_await Fill(m_gainedXpBar, progress, gained, std::nullopt);
    // Without boost XP only the sound is left out; the fill below still runs and takes its usual
    // time.
    if (m_boostXpGain > 0)
        PlaySound(m_xpGainAudioEvent);
    co_await Fill(m_boostXpBar, gained, boosted, std::nullopt);
    PlaySound(m_xpGainAudioEvent);
    // This last layer starts again from the old progress and is the one that carries the text
    // along. The overshoot is capped, so a full bar stays at 1.
    co_await Fill(m_baseXpBar, progress, std::min(boosted + BASE_BAR_OVERSHOOT, 1.f), CountUp{current, targetXp});

    PlaySound(m_xpGainFinishAudioEvent);
    m_isComplete = true;
    OnCollectXpComplete();
}

// The bar is taken by value, so the routine keeps its own handle while it is suspended. A missing
// bar still uses up its time, so the text counts and the order of the layers holds.
Routine XpBoostBar::Fill(Ref<Image> bar, float start, float end, std::optional<CountUp> countUp)
{
    for (float t = 0; t < 1;) {
        // At the top level the track's figures settle a frame late, so each step waits one frame more.
        if (Data().IsMaxLevel())
            co_await NextFrame();
        // The speed is a duration: at 2 seconds, a frame of 0.5 seconds moves t by 0.25. Zero or
        // less jumps straight to 1 and avoids the division. The cap at 1 makes the last step land
        // on the end value.
        t = m_fillBarSpeed > 0 ? std::min(t + Time::DeltaTime() / m_fillBarSpeed, 1.f) : 1.f;
        if (bar)
            bar->SetFillAmount(Math::Lerp(start, end, t));
        // The count is rounded down to whole XP: halfway from 200 to 601 it shows 400.
        if (countUp)
            ShowProgress(int64_t(Math::Lerp(float(countUp->from), float(countUp->to), t)));
        co_await NextFrame();
    }
    co_await WaitSeconds(m_fillBarSubDelay);
}

void XpBoostBar::ShowProgress(int64_t xp)
{
    if (m_xpProgressText)
        m_xpProgressText->SetText("{0}", xp);
}

float XpBoostBar::BaseFill() const
{
    // Reads the image itself, so during a fill this is the value of the moment; without a base
    // layer it is 0.
    return m_baseXpBar ? m_baseXpBar->FillAmount() : 0;
}

std::string XpBoostBar::ShownXp() const
{
    return m_xpProgressText ? m_xpProgressText->GetText() : std::string();
}

void XpBoostBar::SetAllBars(float fill)
{
    // All four layers get the same fill, so none stands out before an animation; layers that are
    // not bound are skipped.
    for (const Ref<Image>& bar : {m_baseXpBar, m_boostXpBar, m_gainedXpBar, m_socialXpBar}) {
        if (bar)
            bar->SetFillAmount(fill);
    }
}

void XpBoostBar::PlaySound(TavroAudioEventName eventName)
{
    // The audio manager is injected as optional, and without it the bar fills in silence.
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(eventName);
}

} // namespace Tavro
