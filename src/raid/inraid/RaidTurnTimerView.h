#pragma once

#include "combat/api/CombatSignals.h"
#include "protocol/Protos.h"
#include "protocol/combatv2/CombatV2.h"
#include "signals/ISignalListener.h"
#include "ui/kit/UIView.h"

namespace Engine {
class Image;
}
namespace Nerin {
class UITextView;
}

namespace Tavro {

class ICombatManager;
class IRaidSettingsTemplate;

/// The time left of a raid's turn while the player picks a move: minutes and seconds, and a ring of the part gone.
class RaidTurnTimerView final : public Nerin::UIView,
                                public ISignalListener<CombatSessionStateDidChangeSignal>,
                                public ISignalListener<CombatPlayerDidPickMoveSignal> {
public:
    using CombatState = Protos::CombatV2::CombatV2Proto_CombatState;

    static void Describe(TypeBuilder<RaidTurnTimerView>& type);

    void OnSignalFired(const CombatSessionStateDidChangeSignal& signal) override;
    void OnSignalFired(const CombatPlayerDidPickMoveSignal& signal) override;
    /// Fades the display out unless it is hidden already.
    void Hide();

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    Ref<Nerin::UITextView> m_timerTextView;
    Ref<Nerin::UIView> m_displayView;
    Ref<Engine::Image> m_progressImage;
    std::string m_timeFormat = "mm\\:ss";
    Ref<ICombatManager> m_combatManager;
    Ref<IRaidSettingsTemplate> m_raidSettings;
    int m_displayedTime = -1;
    CombatState m_currentState{};
};

} // namespace Tavro
