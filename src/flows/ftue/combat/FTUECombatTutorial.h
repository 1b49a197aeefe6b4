/*
 * Ties a scene component to the fight, the story and the combat screen: six signal types come in,
 * and commands go out through the injected services. The private methods are either immediate
 * steps or routines that suspend and then go on using the members. Its state is the scene
 * settings, the progress of the right swipes and the screen component found while running.
 */
#pragma once

#include "account/api/ftue/IFTUESceneTutorial.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"
#include "telemetry/api/TelemetryRecords.h"

namespace Tavro {

class CombatContext;
class CombatSessionManager;
class FTUECombatViewController;
class FTUEManager;
class ICombatManager;
class IGameStateManager;
class IMapManager;
class IPlayerManager;
class ITelemetryManager;
class SignalBus;
struct CombatAnimationWasTriggeredSignal;
struct CombatSessionStateDidChangeSignal;
struct NarrativeActionWasTakenSignal;
struct NarrativeDidBeginAwaitingActionSignal;
struct TutorialDidCompleteSignal;
struct ViewControllerDidLoadSignal;

/// The new player's first fight, on the tutorial map: starts the scripted fight and answers the tutorial story's
/// pauses, showing one swipe at a time, telling the story what the player did, and playing the fight's end.
class FTUECombatTutorial final : public Component,
                                 public IFTUESceneTutorial,
                                 public ISignalListener<NarrativeDidBeginAwaitingActionSignal>,
                                 public ISignalListener<NarrativeActionWasTakenSignal>,
                                 public ISignalListener<CombatSessionStateDidChangeSignal>,
                                 public ISignalListener<CombatAnimationWasTriggeredSignal>,
                                 public ISignalListener<TutorialDidCompleteSignal>,
                                 public ISignalListener<ViewControllerDidLoadSignal> {
public:
    static void Describe(TypeBuilder<FTUECombatTutorial>& type);

    void StartTutorial() override;
    /// The energy that the card in the active player's hand costs; 0, with an error, when there is none.
    int32_t GetNextCardEnergy() const;
    // Null until a combat screen has loaded while the tutorial is active.
    const Ref<FTUECombatViewController>& ScreenComponent() const { return m_ftueCombatViewController; }

    // Each of these six overloads first checks that the tutorial is active, so signals from
    // ordinary play have no effect here.
    void OnSignalFired(const NarrativeDidBeginAwaitingActionSignal& signal) override;
    void OnSignalFired(const NarrativeActionWasTakenSignal& signal) override;
    void OnSignalFired(const CombatSessionStateDidChangeSignal& signal) override;
    void OnSignalFired(const CombatAnimationWasTriggeredSignal& signal) override;
    void OnSignalFired(const TutorialDidCompleteSignal& signal) override;
    void OnSignalFired(const ViewControllerDidLoadSignal& signal) override;

protected:
    void OnDestroy() override;

private:
    void OnInjected();
    void StartTutorialCombat();
    void InitializeMapObjects();
    void LockOptions();
    void CorvielDefeat();
    void KestrinVictoryPose();
    bool IsReadyToStart() const;
    bool IsActive() const;
    void Action(TutorialTelemetryStep step, const std::string& optionalData);
    void TakeAction(int32_t command);

    // The swipe routines suspend until a move can be picked; the other two wait for a set time.
    Routine SwipeRight();
    Routine SwipeLeft();
    Routine CorvielFlyAway();
    Routine EndFTUECombat();

    // Both objects are optional and are hidden when the fight is started.
    Ref<SceneObject> m_tutorialFollower;
    Ref<SceneObject> m_tutorialAvatar;
    // Text IDs for the confirm buttons of the attack modal and the discard modal, in that order.
    std::string m_FirstJITConfirmID = "ID_BUTTON_JIT_START";
    std::string m_secondJITConfirmID = "ID_BUTTON_JIT_CONTINUE";
    // In seconds, as is the pose duration below.
    float m_corvielFlyAwayDuration = 5;
    float m_kestrinVictoryPoseDuration = 3;
    // With neither flag set the next right swipe is the attack, with only this one the block, and
    // with both the finishing move.
    bool m_hasAttacked = false;
    bool m_hasBlocked = false;
    Ref<FTUECombatViewController> m_ftueCombatViewController;

    Ref<ICombatManager> m_combatManager;
    Ref<CombatSessionManager> m_combatSessionManager;
    // Filled by StartTutorialCombat just before the combat manager receives it.
    Ref<CombatContext> m_combatContext;
    Ref<FTUEManager> m_ftueManager;
    Ref<IPlayerManager> m_playerManager;
    Ref<SignalBus> m_signalBus;
    Ref<IMapManager> m_mapManager;
    Ref<IGameStateManager> m_gameStateManager;
    // The only optional service; when it is null no steps are recorded.
    Ref<ITelemetryManager> m_telemetryManager;
};

} // namespace Tavro
