/*
 * Turns the stats records of each side into popups by comparing each record with the one
 * remembered for that side. The first record after a spawn only sets the baseline, and later ones
 * show the difference through EffectPopupController. Both handlers share the two remembered sides.
 */
#include "combat/effects/popups/EffectPopupController_Combat.h"

#include "combat/api/CombatSignals.h"
#include "combat/api/CombatantSignals.h"
#include "combat/api/combatants/ICombatant.h"
#include "combat/api/core/CombatPlayer.h"
#include "combat/effects/popups/EffectPopupController.h"
#include "core/options/GameOptions.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void EffectPopupController_Combat::Describe(TypeBuilder<EffectPopupController_Combat>& type)
{
    type.Inject(&EffectPopupController_Combat::m_effectPopupController)
        .Inject(&EffectPopupController_Combat::m_combatantsManager)
        .Inject(&EffectPopupController_Combat::m_gameOptions);
}

void EffectPopupController_Combat::OnSignalFired(const CombatantStatsDidUpdateSignal& signal)
{
    if (!m_gameOptions->CurrentOptions().StatusEffectPopupsEnabled)
        return;
    const bool isNPC = signal.IsNpc();
    Remembered& side = isNPC ? m_opponent : m_ally;
    const int32_t health = signal.Stats().Health;
    const int32_t energy = signal.Stats().Energy;
    // Without a baseline, a robot's full starting health would pop up as one large heal.
    if (!side.isSet) {
        side = {health, energy, true};
        return;
    }
    // The subtraction is done in 64 bits so that it cannot overflow.
    const int64_t healthDelta = int64_t(health) - side.health;
    const int64_t energyDelta = int64_t(energy) - side.energy;
    side.health = health;
    side.energy = energy;
    // Health going from 100 to 75 gives -25 and a Damage popup, and back to 100 gives 25 and a
    // Heal popup.
    if (healthDelta != 0)
        m_effectPopupController->CreatePopup(int32_t(healthDelta), isNPC,
                                             healthDelta < 1 ? EffectPopupType::Damage : EffectPopupType::Heal,
                                             EffectPopupSetPosType::WorldToViewport);
    // Only gains are shown, so spending energy moves the baseline silently.
    if (energyDelta > 0)
        m_effectPopupController->CreatePopup(int32_t(energyDelta), isNPC, EffectPopupType::Energy,
                                             EffectPopupSetPosType::WorldToViewport);
}

// Clearing the flag is enough, since the next record overwrites both values.
void EffectPopupController_Combat::OnSignalFired(const CombatantDidSpawnSignal& signal)
{
    // A raid's next enemy, or a new fight, starts from its own first record, not from the one before it.
    if (signal.Combatant)
        (signal.IsNpc() ? m_opponent : m_ally).isSet = false;
}

} // namespace Tavro
