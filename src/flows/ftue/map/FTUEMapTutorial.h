/*
 * Connects three sources in one component: references set in the scene, services from the
 * container, and signals from the running story. Reflected fields and injected services come
 * first, then StartTutorial fills in the state that the signal handlers depend on. The two
 * listener bases split the work, one overload answering the story's awaits and the other playing
 * its animation commands.
 */
#pragma once

#include "account/api/ftue/IFTUESceneTutorial.h"
#include "engine/object/Callback.h"
#include "engine/scene/Component.h"
#include "flows/ftue/map/FTUEMapAnimationData.h"
#include "protocol/Protos.h"
#include "protocol/common/Character.h"
#include "signals/ISignalListener.h"
#include "telemetry/api/TelemetryRecords.h"

#include <memory>
#include <optional>

namespace Tavro {

class FTUEManager;
class GimmickedNocturi;
class ICombatGameMasterTemplates;
class IMapCharacterData;
class IMapManager;
class INarrativeStoryManager;
class IPlayerManager;
class ITelemetryManager;
class MapPingManager;
class PreCombatViewController;
class SignalBus;
class UIWindow;
// The fixed underlying type lets the enum be passed by value in the declarations below without
// including its definition.
enum class NarrativeStoryCommandArgument : int32_t;
struct NarrativeAnimationCommandExecutedSignal;
struct NarrativeDidBeginAwaitingActionSignal;

/// The tutorial map's first lesson: its story has the player reveal the scripted enemy with a ping, tap it, and tap
/// fight on its pre-combat screen, which ends the lesson; the first fight follows.
class FTUEMapTutorial final : public Component,
                              public IFTUEMapTutorial,
                              public ISignalListener<NarrativeDidBeginAwaitingActionSignal>,
                              public ISignalListener<NarrativeAnimationCommandExecutedSignal> {
public:
    static void Describe(TypeBuilder<FTUEMapTutorial>& type);

    void StartTutorial() override;
    void OnCombatStarted() override;
    // The same ID is put into the enemy's map data, so a lookup by region and the enemy itself
    // agree.
    const std::string& FTUERegionID() const override { return m_ftueGimimickedRegionID; }

    /// The scripted enemy as a map enemy that is always there.
    std::shared_ptr<IMapCharacterData> GetGimmickedNocturiData() const;
    // Null until the enemy has been tapped and its screen presented, so callers must check it.
    const Ref<PreCombatViewController>& PreCombatScreen() const { return m_precombatViewController; }

    void OnSignalFired(const NarrativeDidBeginAwaitingActionSignal& signal) override;
    void OnSignalFired(const NarrativeAnimationCommandExecutedSignal& signal) override;

protected:
    void OnDestroy() override;

private:
    void OnInjected();
    // True only while the manager's current tutorial is the map one; it says nothing about whether
    // StartTutorial has run.
    bool IsActive() const;
    void Action(TutorialTelemetryStep step, const std::string& optionalData);
    void SetFollowerState(int32_t state);
    void ExecuteCamera(const std::string& command);
    /// Tells the story that its await was met, only when the tutorial's story is waiting for exactly that.
    void HandleNarrativeAction(NarrativeStoryCommandArgument waitArgument, const Callback<>& action);
    void RevealNocturi();
    void OnNocturiTapped();
    void PrepareFightButton();
    void CompleteMapTutorial();

    Ref<Engine::Animator> m_cameraAnimator;
    Ref<SceneObject> m_gimmickedAvatar;
    Ref<SceneObject> m_tutorialFollower;
    Ref<Engine::Animator> m_tutorialFollowerAnimator;
    // Required, and used without a check, unlike the avatar and follower above.
    Ref<GimmickedNocturi> m_gimmickedNocturi;
    Ref<Engine::Animator> m_gimmickedNocturiAnimator;
    Ref<Engine::Transform> m_spawnTransform;
    Ref<FTUEMapAnimationData> m_animData;
    // The screen handed to the window to present; the one that the window reports back is kept
    // separately in m_precombatViewController.
    Ref<PreCombatViewController> m_ftuePreCombatViewController;
    Protos::Common::Character m_gimmickedNocturiCharacter = Protos::Common::Character::CHARACTER_CORVIEL_FTUE;
    std::string m_ftueGimimickedRegionID = "FTUERegion";

    Ref<ICombatGameMasterTemplates> m_combatTemplates;
    Ref<IPlayerManager> m_playerManager;
    // May be null, in which case steps go unreported and the lesson runs as usual.
    Ref<ITelemetryManager> m_telemetryManager;
    Ref<UIWindow> m_uiWindow;
    Ref<FTUEManager> m_ftueManager;
    Ref<SignalBus> m_signalBus;
    Ref<INarrativeStoryManager> m_narrativeStoryManager;
    Ref<IMapManager> m_mapManager;
    Ref<MapPingManager> m_mapPingManager;

    // Empty until StartTutorial, because it is built from the animator and animation data that the
    // scene provides.
    std::optional<FTUECameraManager> m_ftueCameraManager;
    // Identifies the story whose awaits this lesson may answer; set by the overlay's callback.
    int64_t m_tutorialThreadID = 0;
    Ref<PreCombatViewController> m_precombatViewController;
};

} // namespace Tavro
