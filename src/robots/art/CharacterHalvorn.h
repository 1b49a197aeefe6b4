#pragma once

#include "characters/api/models/CharacterModelUIState.h"
#include "engine/routine/Task.h"
#include "protocol/Protos.h"
#include "protocol/common/Character.h"
#include "ui/halvorn/Halvorn.h"

namespace Tavro {

class CharacterModel;
class ICharacterModelSettings;
class UICharacterPrefabArchive;

/// Shows one robot's model in a screen, and plays the animation of the screen's presentation on it.
class CharacterHalvorn : public Halvorn {
public:
    static void Describe(TypeBuilder<CharacterHalvorn>& type);

    /// Shows the robot and, unless the state is None, plays its animation; the work goes on after the call.
    void Configure(Protos::Common::Character character, CharacterModelUIState state, float callbackDelay = 0,
                   Callback<> onComplete = {});
    /// For the caller to start on a component of its own: waits for the shown model, then animates it.
    Routine TriggerStateAnimation(CharacterModelUIState state, float callbackDelay, Callback<> onComplete);

    /// The model of the shown instance, if it has been made.
    Ref<CharacterModel> ShownModel();
    Protos::Common::Character CurrentCharacter() const { return m_currentCharacter; }
    bool IsModelSetupInProgress() const { return m_isModelSetupInProgress; }

private:
    Task<> SetupModel(Protos::Common::Character character, CharacterModelUIState state, float callbackDelay,
                      Callback<> onComplete, uint64_t request);

    Ref<UICharacterPrefabArchive> m_uiCharactersArchive;
    Ref<ICharacterModelSettings> m_characterModelSettings;
    RoutineHandle m_triggerAnimationCoroutine;
    bool m_isModelSetupInProgress = false;
    Protos::Common::Character m_currentCharacter = Protos::Common::Character::CHARACTER_UNSET;
    bool m_currentCharacterIsShown = false;
    uint64_t m_latestRequest = 0;
};

} // namespace Tavro
