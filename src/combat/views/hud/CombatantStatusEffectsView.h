#pragma once

#include "combat/api/CombatSignals.h"
#include "combat/views/hud/StatusEffectView.h"
#include "engine/base/OrderedMap.h"
#include "signals/ISignalListener.h"

namespace Tavro {

/// The row of one side's status-effect icons, one for each effect's identity.
class CombatantStatusEffectsView final : public Nerin::UIView,
                                         public ISignalListener<CombatSessionStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<CombatantStatusEffectsView>& type);

    /// Icons of effects that the list lacks go at once, without their farewell.
    void SetStatusEffects(const std::vector<CombatStatusEffect>& effects);
    void UpdateStatusEffect(const CombatStatusEffect& effect);
    void RemoveStatusEffect(const CombatStatusEffect& effect);
    Ref<StatusEffectView> TryGetStatusEffectView(const CombatStatusEffect& effect) const;
    Ref<StatusEffectView> AddStatusEffect(const CombatStatusEffect& effect);
    /// The icon's rectangle; a missing icon is made, but not activated.
    RectTransform& GetOrCreateStatusEffectTransform(const CombatStatusEffect& effect);

    void OnSignalFired(const CombatSessionStateDidChangeSignal& signal) override;

private:
    bool m_isNpc = false;
    Ref<StatusEffectView::Factory> m_statusEffectFactory;
    Engine::OrderedMap<int32_t, Ref<StatusEffectView>> m_statusEffectViews;
    std::vector<int32_t> m_effectsToRemove;
};

} // namespace Tavro
