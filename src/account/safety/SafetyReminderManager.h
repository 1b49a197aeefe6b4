#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class IFTUEState;
class IPlayerService;
class SignalBus;
class UIWindow;
struct SceneStateDidChangeSignal;

/// Once a run, when the map has played its intro, asks the player to mind their surroundings; not during the
/// tutorials. The acknowledgement is reported to the server.
class SafetyReminderManager final : public virtual Object, public ISignalListener<SceneStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<SafetyReminderManager>& type);

    bool HasAcknowledgedSafetyReminder() const { return m_hasAcknowledgedSafetyReminder; }

    void AcceptSafetyWarning();
    void OnAcknowledged();

    void OnSignalFired(const SceneStateDidChangeSignal& signal) override;

private:
    bool m_hasAcknowledgedSafetyReminder = false;
    Ref<UIWindow> m_uiWindow;
    Ref<IFTUEState> m_ftueManager;
    Ref<SignalBus> m_signalBus;
    Ref<IPlayerService> m_playerService;
};

} // namespace Tavro
