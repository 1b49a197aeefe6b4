/*
 * Fills, animates and pools the toasts. Each SpawnAsync passes a key and the toast's values to
 * Spawn, which awaits the template, takes a copy from the prefab pool and configures it before
 * handing it over. Spawning plays no animation: the caller starts the intro and the outro, and the
 * outro's callback waits in the toast until the clip's event. Despawn gives the copy back to the
 * prefab pool.
 */
#include "combat/views/toasts/CombatToastViews.h"

#include "combat/archives/CombatInfoToastAssetArchive.h"
#include "combat/views/hud/StatusEffectView.h"
#include "engine/animation/Animator.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "ui/kit/UITextView.h"
#include "ui/views/UILocalizedTextView.h"

namespace Tavro {

void CombatInfoToastViewBase::Describe(TypeBuilder<CombatInfoToastViewBase>& type)
{
    using Self = CombatInfoToastViewBase;
    type.Field<&Self::m_animator>(Optional)
        .Field<&Self::m_introAnimTrigger>(Optional)
        .Field<&Self::m_outroAnimTrigger>(Optional)
        .Method<&Self::OnOutroFinished>();
}

// Undoes OnPoolDestroy's deactivation and resets the scale, so that a reused copy doesn't start
// with the scale its last use left behind.
void CombatInfoToastViewBase::OnPoolInstantiate()
{
    GetSceneObject().SetActive(true);
    GetTransform().SetLocalScale(Vector3::One());
}

void CombatInfoToastViewBase::OnPoolDestroy()
{
    GetSceneObject().SetActive(false);
}

void CombatInfoToastViewBase::PlayIntroAnimation()
{
    if (m_animator)
        SetTrigger(*m_animator, m_introAnimTrigger);
}

void CombatInfoToastViewBase::PlayOutroAnimation(std::function<void()> onFinished)
{
    // Stored before the trigger, so that the event finds it. A second call before the event
    // replaces the first callback, which then never runs.
    m_onOutroFinishedAction = std::move(onFinished);
    if (m_animator)
        SetTrigger(*m_animator, m_outroAnimTrigger);
}

void CombatInfoToastViewBase::OnOutroFinished()
{
    // The member is emptied before the call, so a repeated event does nothing, and the action can
    // start a new outro without its callback being wiped afterwards.
    if (auto action = std::exchange(m_onOutroFinishedAction, {}))
        action();
}

void StatusEffectCombatToastView::Describe(TypeBuilder<StatusEffectCombatToastView>& type)
{
    using Self = StatusEffectCombatToastView;
    type.Field<&Self::m_iconImage>(Optional)
        .Field<&Self::m_backgroundImage>(Optional)
        .Field<&Self::m_turnCounterText>(Optional)
        .Field<&Self::m_amountText>(Optional)
        .Field<&Self::m_statusEffectIconArchive>(Optional);
}

void StatusEffectCombatToastView::Configure(const CombatStatusEffect& effect)
{
    // An amount of 0 is written as "0" here, whereas StatusEffectView leaves it blank.
    if (m_amountText)
        m_amountText->SetText(std::to_string(effect.Amount));
    // Without turns the text is cleared, or a reused copy would still show the number from its
    // last use.
    if (m_turnCounterText)
        m_turnCounterText->SetText(effect.RemainingTurns ? std::to_string(*effect.RemainingTurns) : std::string());
    if (!m_iconImage || !m_statusEffectIconArchive)
        return;
    if (const Ref<CombatStatusEffectViewInfo> info = m_statusEffectIconArchive->Get(effect.Type)) {
        m_iconImage->SetOverrideSprite(info->EffectIcon);
        if (m_backgroundImage)
            m_backgroundImage->SetColor(info->BackgroundColor);
    }
}

void CombatStatCombatToastView::Describe(TypeBuilder<CombatStatCombatToastView>& type)
{
    using Self = CombatStatCombatToastView;
    type.Field<&Self::m_iconImage>(Optional).Field<&Self::m_amountText>(Optional).Field<&Self::m_statIconArchive>(
        Optional);
}

// The amount keeps its minus but gets no plus: -3 reads "-3" and 3 reads "3".
void CombatStatCombatToastView::Configure(Protos::CombatV2::CombatStatV2 stat, int32_t amount)
{
    if (m_amountText)
        m_amountText->SetText(std::to_string(amount));
    if (m_iconImage && m_statIconArchive)
        m_iconImage->SetOverrideSprite(m_statIconArchive->Get(stat));
}

void TextCombatToastView::Describe(TypeBuilder<TextCombatToastView>& type)
{
    type.Field<&TextCombatToastView::m_infoText>(Optional);
}

void TextCombatToastView::Configure(const std::string& text)
{
    if (m_infoText)
        m_infoText->SetText(text);
}

void CombatToastViewPool::Describe(TypeBuilder<CombatToastViewPool>& type)
{
    type.Inject(&CombatToastViewPool::m_prefabPool).Inject(&CombatToastViewPool::m_archive);
}

// The key and the configuration are taken by value, so they live in the coroutine across the wait.
// The failure text is only a view, so it must outlive the task; the callers pass literals.
template <class TView, class TKey, class... TConfiguration>
Task<Ref<TView>> CombatToastViewPool::Spawn(Ref<CombatToastViewPool> pool, Vector3 position, TKey key,
                                            std::string_view failure, TConfiguration... configuration)
{
    const Ref<TView> original = co_await pool->m_archive->GetAsync(key);
    // The pool may have gone during the wait, so it is tested before its members are used again.
    // This ending logs nothing, unlike a missing template.
    if (!pool)
        co_return nullptr;
    if (!original) {
        LogError("{} `{}`", failure, EnumName(key));
        co_return nullptr;
    }
    const Ref<TView> toast =
        pool->m_prefabPool->Instantiate(original, position, Quaternion::Identity(), pool->m_toastParent);
    // Configured before it is returned, so the caller never gets a copy with the values of an
    // earlier use.
    toast->Configure(configuration...);
    co_return toast;
}

Task<Ref<StatusEffectCombatToastView>> CombatToastViewPool::SpawnAsync(Vector3 position, CombatStatusEffect effect)
{
    return Spawn<StatusEffectCombatToastView>(this, position, effect.Type, "Failed spawning status effect toast type",
                                              effect);
}

Task<Ref<CombatInfoToastViewBase>> CombatToastViewPool::SpawnAsync(Vector3 position,
                                                                   Protos::CombatV2::CombatStatV2 stat, int32_t amount)
{
    // Awaited rather than returned directly, because the task of a derived toast is a different
    // type from the task of the base; the awaited reference converts.
    co_return co_await Spawn<CombatStatCombatToastView>(this, position, stat,
                                                        "Failed spawning combat stat toast for type", stat, amount);
}

Task<Ref<TextCombatToastView>> CombatToastViewPool::SpawnAsync(Vector3 position, CombatToastTextType type,
                                                               std::string text)
{
    return Spawn<TextCombatToastView>(this, position, type, "Failed spawning combat text toast type", std::move(text));
}

// An empty reference is ignored, so the result of a failed spawn can be passed in as it is.
void CombatToastViewPool::Despawn(const Ref<CombatInfoToastViewBase>& toast)
{
    if (toast)
        m_prefabPool->Destroy(toast);
}

} // namespace Tavro
