/*
 * Declares a label that reads its combatant afresh whenever it needs the stats, and keeps only the
 * maximum health and the running slide between calls.
 */
#pragma once

#include "combat/api/CombatantSignals.h"
#include "signals/ISignalListener.h"
#include "ui/kit/UIView.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class CombatSessionManager;
class ICombatant;
class UIProgressBarView;

/// A small label over a combatant's model: its name, energy, armour and health.
class CombatantUIView final : public Nerin::UIView, public ISignalListener<CombatantStatsDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<CombatantUIView>& type);

    void OnSignalFired(const CombatantStatsDidUpdateSignal& signal) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowNumbers();
    Routine AnimateHealth(float from, float to);

    Ref<ICombatant> m_combatant;
    Ref<CombatSessionManager> m_combatSessionManager;
    // Added along the world's axes to a point at head height above the pelvis, so it doesn't turn
    // with the model.
    Vector3 m_targetPositionOffset;
    Ref<Nerin::UITextView> m_nameTextView;
    Ref<Nerin::UITextView> m_energyTextView;
    Ref<Nerin::UITextView> m_armorTextView;
    Ref<UIProgressBarView> m_healthBarView;
    float m_healthBarLerpDuration = 0.3f; ///< Scaled seconds.
    // Starts at 1, so it is a valid divisor even before OnStart.
    int32_t m_maxHealth = 1;
    // Kept so that a new change of health can stop the slide before it.
    RoutineHandle m_healthRoutine;
};

} // namespace Tavro
