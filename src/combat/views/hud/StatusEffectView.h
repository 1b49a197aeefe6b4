#pragma once

#include "assets/archives/AssetArchiveBase.h"
#include "combat/api/core/CombatStatusEffect.h"
#include "di/Factory.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Color.h"
#include "foundation/tarrow/scene/AnimatorHandles.h"
#include "ui/kit/UIView.h"

namespace Engine {
class Image;
}

namespace Nerin {
class UITextView;
}

namespace Tavro {

class HelpModal;

/// The look of one kind of status effect's icon.
class CombatStatusEffectViewInfo final : public Asset {
public:
    static void Describe(TypeBuilder<CombatStatusEffectViewInfo>& type);

    Ref<Sprite> EffectIcon;
    Color BackgroundColor = Color::White();
    Color TurnCounterColor = Color::White();
};

/// The look of each kind of status effect's icon.
class CombatStatusEffectIconAssetArchive final
    : public AssetArchiveBase<CombatStatusEffectType, CombatStatusEffectViewInfo> {
public:
    static void Describe(TypeBuilder<CombatStatusEffectIconAssetArchive>& type);
};

/// The effect that each kind of status effect shows on a combatant.
class CombatStatusEffectAssetArchive final : public AssetArchiveBase<CombatStatusEffectType, SceneObject> {
public:
    static void Describe(TypeBuilder<CombatStatusEffectAssetArchive>& type);
};

/// One status effect's icon, with its amount, its turns left and the help that a tap shows.
class StatusEffectView final : public Nerin::UIView {
public:
    /// From an effect's type and the parent it goes under.
    class Factory : public IFactory<Ref<StatusEffectView>(CombatStatusEffectType, Ref<Transform>)> {};

    class FactoryImpl final : public Factory {
    public:
        static void Describe(TypeBuilder<FactoryImpl>& type);

        Ref<StatusEffectView> Create(CombatStatusEffectType type, Ref<Transform> parent) override;

    private:
        Ref<StatusEffectView> m_prefab;
        Ref<IAssetArchive<CombatStatusEffectType, CombatStatusEffectViewInfo>> m_statusEffectIconArchive;
        Ref<Container> m_container;
    };

    struct AnimatorParameters {
        static void Describe(TypeBuilder<AnimatorParameters>& type);

        Tarrow::AnimatorTriggerHandle ActivateTrigger = "OnActivated";
        Tarrow::AnimatorTriggerHandle DeactivateTrigger = "OnDeactivated";
        Tarrow::AnimatorTriggerHandle ValueIncreasedTrigger = "OnValueIncreased";
        Tarrow::AnimatorTriggerHandle ValueDecreasedTrigger = "OnValueDecreased";
        Tarrow::AnimatorTriggerHandle EffectAppliedTrigger = "OnEffectApplied";
    };

    static void Describe(TypeBuilder<StatusEffectView>& type);

    CombatStatusEffectType Type = CombatStatusEffectType::None;
    bool IsActive() const { return m_isActive; }
    void SetIcon(Ref<Sprite> icon);
    void SetBackgroundColor(Color color);
    int32_t Amount() const { return m_amount.value_or(0); }
    void SetAmount(int32_t amount);
    void SetRemainingTurns(std::optional<int32_t> turns);

    void Activate();
    void Deactivate();
    void OnEffectApplied();
    void OnValueIncreased();
    void OnValueDecreased();
    /// The end of the deactivation's animation calls it.
    void OnDeactivated();
    void UpdateInfoModal();

private:
    void Fire(const Tarrow::AnimatorTriggerHandle& trigger);

    Ref<Image> m_image;
    Ref<Image> m_backgroundImage;
    Ref<Nerin::UITextView> m_amountText;
    Ref<Nerin::UITextView> m_turnCounterText;
    Ref<Animator> m_animator;
    AnimatorParameters m_animatorParameters;
    Ref<HelpModal> m_helpModal;
    std::string m_helpModalTurnSingularFormat = "ID_HELP_TURN_SINGULAR_FORMAT";
    std::string m_helpModalTurnPluralFormat = "ID_HELP_TURN_PLURAL_FORMAT";
    std::string m_helpModalModifierFormat = "ID_HELP_MODIFIER_FORMAT";

    bool m_isActive = false;
    std::optional<int32_t> m_amount;
    int32_t m_statusDuration = 0;
};

} // namespace Tavro
