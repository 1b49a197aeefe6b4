#pragma once

#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class EffectPopupController;
class GameOptions;
class ICombatantsManager;
struct CombatantDidSpawnSignal;
struct CombatantStatsDidUpdateSignal;

/// Pops up how much each side's health and energy changed with each of its records.
class EffectPopupController_Combat final : public Component,
                                           public ISignalListener<CombatantStatsDidUpdateSignal>,
                                           public ISignalListener<CombatantDidSpawnSignal> {
public:
    static void Describe(TypeBuilder<EffectPopupController_Combat>& type);

    void OnSignalFired(const CombatantStatsDidUpdateSignal& signal) override;
    void OnSignalFired(const CombatantDidSpawnSignal& signal) override;

private:
    /// What a side showed last; the first record of a side only seeds it.
    struct Remembered {
        int32_t health = 0;
        int32_t energy = 0;
        bool isSet = false;
    };

    Ref<EffectPopupController> m_effectPopupController;
    Ref<ICombatantsManager> m_combatantsManager;
    Ref<GameOptions> m_gameOptions;
    Remembered m_ally;
    Remembered m_opponent;
};

} // namespace Tavro
