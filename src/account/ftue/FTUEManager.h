#pragma once

#include "account/ftue/IFTUEState.h"
#include "account/ftue/PlayerTutorial.h"
#include "engine/scene/Component.h"

namespace Tavro {

class GameOptions;
class ICombatantsManager;
class IGameStateManager;
class IPlayerManager;
class IPostFtueCombatCharacterManager;
class ITelemetryManager;

/// Decides whether the player is still in the first-time user experience, and leads into its map.
class FTUEManager final : public Component, public IFTUEState {
public:
    static void Describe(TypeBuilder<FTUEManager>& type);

    bool FTUEIsActive() const override;
    /// The one whose completion ends the experience.
    PlayerTutorialType LastTutorial() const;
    PlayerTutorialType CurrentTutorial() const;

    /// While the tutorial fights after the experience are still to be fought.
    bool PostFtueCombatTutorialIsActive() const;

    /// Starts from the first tutorial, if the experience is active.
    void InitializeFTUE();
    void LoadFtueMap();

    /// The combat scene's combatants, which the scripted tutorial fight reaches; null outside that scene.
    const Ref<ICombatantsManager>& CombatantsManager() const { return m_combatantsManager; }
    void RegisterCombatantsManager(Ref<ICombatantsManager> manager) { m_combatantsManager = std::move(manager); }
    void UnregisterCombatantsManager() { m_combatantsManager = nullptr; }

private:
    std::vector<PlayerTutorialType> m_ftueTutorials;

    Ref<IPlayerManager> m_playerManager;
    Ref<IGameStateManager> m_gameStateManager;
    Ref<GameOptions> m_gameOptions;
    Ref<ITelemetryManager> m_telemetryManager;
    Ref<IPostFtueCombatCharacterManager> m_postFtueCombatManager;

    Ref<ICombatantsManager> m_combatantsManager;
    size_t m_currentTutorialIndex = 0;
};

} // namespace Tavro
