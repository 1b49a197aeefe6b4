#pragma once

#include "assets/api/archives/IAssetArchive.h"
#include "combat/api/core/CombatStatusEffect.h"
#include "engine/graphics/Sprite.h"
#include "engine/routine/Task.h"
#include "foundation/tarrow/scene/AnimatorHandles.h"
#include "foundation/tarrow/scene/PrefabPool.h"
#include "protocol/combatv2/CombatV2Common.h"
#include "ui/kit/UIView.h"

#include <functional>

namespace Engine {
class Image;
}

namespace Nerin {
class UITextView;
}

namespace Tavro {

class CombatInfoToastAssetArchive;
class CombatStatusEffectViewInfo;
class UILocalizedTextView;

enum class CombatInfoToastType { None = 0, StatusEffect = 1, CombatStat = 2, Text = 3 };
enum class CombatToastTextType { None = 0, Info = 1 };

/// A small notice that floats over the fight to explain a change. The pool hands it out and takes it back; its
/// template's outro clip ends by calling OnOutroFinished.
class CombatInfoToastViewBase : public Nerin::UIView, public Tarrow::IPoolable {
public:
    static void Describe(TypeBuilder<CombatInfoToastViewBase>& type);

    virtual CombatInfoToastType ToastType() const = 0;
    void OnPoolInstantiate() override;
    void OnPoolDestroy() override;

    void PlayIntroAnimation();
    /// Without an animator the callback is never called.
    void PlayOutroAnimation(std::function<void()> onFinished);
    /// The outro clip's last event.
    void OnOutroFinished();

private:
    Ref<Animator> m_animator;
    Tarrow::AnimatorTriggerHandle m_introAnimTrigger = "Intro";
    Tarrow::AnimatorTriggerHandle m_outroAnimTrigger = "Outro";
    std::function<void()> m_onOutroFinishedAction;
};

/// An applied status effect: its icon on its colour, the amount and the turns left.
class StatusEffectCombatToastView final : public CombatInfoToastViewBase {
public:
    static void Describe(TypeBuilder<StatusEffectCombatToastView>& type);

    CombatInfoToastType ToastType() const override { return CombatInfoToastType::StatusEffect; }
    void Configure(const CombatStatusEffect& effect);

private:
    Ref<Image> m_iconImage;
    Ref<Image> m_backgroundImage;
    Ref<Nerin::UITextView> m_turnCounterText;
    Ref<Nerin::UITextView> m_amountText;
    Ref<IAssetArchive<CombatStatusEffectType, CombatStatusEffectViewInfo>> m_statusEffectIconArchive;
};

/// A changed stat: its icon and the amount.
class CombatStatCombatToastView final : public CombatInfoToastViewBase {
public:
    static void Describe(TypeBuilder<CombatStatCombatToastView>& type);

    CombatInfoToastType ToastType() const override { return CombatInfoToastType::CombatStat; }
    void Configure(Protos::CombatV2::CombatStatV2 stat, int32_t amount);

private:
    Ref<Image> m_iconImage;
    Ref<Nerin::UITextView> m_amountText;
    Ref<IAssetArchive<Protos::CombatV2::CombatStatV2, Sprite>> m_statIconArchive;
};

/// A line of text, given as a text key.
class TextCombatToastView final : public CombatInfoToastViewBase {
public:
    static void Describe(TypeBuilder<TextCombatToastView>& type);

    CombatInfoToastType ToastType() const override { return CombatInfoToastType::Text; }
    void Configure(const std::string& text);

private:
    Ref<UILocalizedTextView> m_infoText;
};

/// Makes the toasts from their templates, under one parent, and keeps the copies for reuse.
class CombatToastViewPool final : public virtual Object {
public:
    static void Describe(TypeBuilder<CombatToastViewPool>& type);

    explicit CombatToastViewPool(Ref<Transform> toastParent)
        : m_toastParent(std::move(toastParent))
    {
    }

    /// Each is empty, with the failure logged, when the archive has no template for the kind.
    Task<Ref<StatusEffectCombatToastView>> SpawnAsync(Vector3 position, CombatStatusEffect effect);
    Task<Ref<CombatInfoToastViewBase>> SpawnAsync(Vector3 position, Protos::CombatV2::CombatStatV2 stat,
                                                  int32_t amount);
    Task<Ref<TextCombatToastView>> SpawnAsync(Vector3 position, CombatToastTextType type, std::string text);
    void Despawn(const Ref<CombatInfoToastViewBase>& toast);

private:
    /// Static, so that a spawn outlives the pool and ends empty.
    template <class TView, class TKey, class... TConfiguration>
    static Task<Ref<TView>> Spawn(Ref<CombatToastViewPool> pool, Vector3 position, TKey key, std::string_view failure,
                                  TConfiguration... configuration);

    Ref<Tarrow::PrefabPool> m_prefabPool;
    Ref<CombatInfoToastAssetArchive> m_archive;
    Ref<Transform> m_toastParent;
};

} // namespace Tavro
