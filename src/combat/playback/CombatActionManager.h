#pragma once

#include "combat/api/playback/ICombatActionManager.h"
#include "combat/playback/actions/CombatSceneActions.h"
#include "di/Lifecycle.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class AudioAssetManager;
class CombatActionList;
class CombatUpdateQueue;
class IFTUEState;
class IGameStateManager;
class SceneTransitionController;
struct CombatSessionDidStartSignal;

/// How long the playback waits for what it starts.
struct CombatActionSettings {
    static void Describe(TypeBuilder<CombatActionSettings>& type);

    float ActionTimeoutSeconds = 7;       ///< Of every timed action, on unscaled time.
    float NPCCardPreviewDelaySeconds = 1; ///< How long the opponent's card preview holds back its animations.
};

/// Plays the server's combat records back in the combat scene: each record becomes an ordered queue of actions that
/// spawns the combatants, plays the cards and companions, and applies the record to the session as its hits land,
/// the new combat state last.
class CombatActionManager final : public ICombatActionManager,
                                  public ITickable,
                                  public ISignalListener<CombatSessionDidStartSignal>,
                                  public ISignalListener<CombatDidSkipIntroSignal> {
public:
    static void Describe(TypeBuilder<CombatActionManager>& type);

    explicit CombatActionManager(CombatActionSettings settings = {})
        : m_settings(settings)
    {
    }

    void Tick() override;
    void AddCombatActions(const std::shared_ptr<Protos::CombatV2::CombatV2Proto>& record);
    /// Whether the record starts the other side's turn.
    bool DidChangeTurns(const Protos::CombatV2::CombatV2Proto& record) const;
    bool IsRunningAction() const override;
    std::vector<Ref<IAction>> Actions() const;
    const CombatActionSettings& Settings() const { return m_settings; }

    void OnSignalFired(const CombatSessionDidStartSignal& signal) override;
    void OnSignalFired(const CombatDidSkipIntroSignal& signal) override;

private:
    void AddStartActions(const CombatRecord& record, const std::vector<CombatSessionLog>& logs);
    void AddMoveActions(const CombatRecord& record, const std::vector<CombatSessionLog>& logs, bool isOpponentMove);
    void AddUpkeepActions(const CombatRecord& record, const std::vector<CombatSessionLog>& logs);
    void AddEndActions(const CombatRecord& record);
    void AddDebugAnimationActions(const CombatRecord& record, const std::vector<CombatSessionLog>& logs);
    void AddTurnBanner(const CombatPlayer& player);
    void AddDeckFeedback(ActionList& move, const CombatCard& card, Protos::CombatV2::CombatTargetV2 target);
    PlayerStateCallback PlayerStates(const CombatRecord& record);
    std::optional<float> Timeout() const { return m_settings.ActionTimeoutSeconds; }
    /// The new player's first fight, started from the tutorial map: its story is shown before it plays.
    bool IsFirstTutorialFight() const;

    CombatActionSettings m_settings;
    Ref<CombatUpdateQueue> m_updateQueue;
    Ref<CombatSessionManager> m_combatSessionManager;
    Ref<CombatActionList> m_actionList;
    Ref<ICombatantsManager> m_combatantsManager;
    Ref<SceneTransitionController> m_sceneTransitionController;
    Ref<AudioAssetManager> m_audioAssetManager;
    Ref<IFTUEState> m_ftueManager;
    Ref<IGameStateManager> m_gameStateManager;
    bool m_skipIntro = false;
};

} // namespace Tavro
