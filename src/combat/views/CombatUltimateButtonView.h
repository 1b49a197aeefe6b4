#pragma once

#include "combat/api/CombatSignals.h"
#include "combat/api/CombatantSignals.h"
#include "signals/ISignalListener.h"
#include "ui/kit/UIView.h"

namespace Tavro {

class CombatCardIconImageView;
struct CombatSessionCharacter;

/// The ultimate button's icon: the composed icon of one side's ultimate card.
class CombatUltimateButtonView final : public Nerin::UIView,
                                       public ISignalListener<CombatSessionPlayersDidUpdateSignal>,
                                       public ISignalListener<CombatantDidSpawnSignal> {
public:
    static void Describe(TypeBuilder<CombatUltimateButtonView>& type);

    void OnSignalFired(const CombatSessionPlayersDidUpdateSignal& signal) override;
    void OnSignalFired(const CombatantDidSpawnSignal& signal) override;

private:
    /// A character without an ultimate leaves the last icon in place.
    void ShowUltimateOf(const CombatSessionCharacter& character);

    Ref<CombatCardIconImageView> m_iconImageView;
    bool m_isNpc = false;
};

} // namespace Tavro
