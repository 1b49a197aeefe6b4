#include "robots/art/CharacterHalvorn.h"

#include "characters/api/models/ICharacterModelSettings.h"
#include "engine/reflect/TypeBuilder.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/models/CharacterModel.h"
#include "ui/api/util/ComponentExtensions.h"

namespace Tavro {

void CharacterHalvorn::Describe(TypeBuilder<CharacterHalvorn>& type)
{
    // Either may be missing where no robot art is installed; the view then stays as it is.
    type.Inject(&CharacterHalvorn::m_uiCharactersArchive, Optional)
        .Inject(&CharacterHalvorn::m_characterModelSettings, Optional);
}

void CharacterHalvorn::Configure(Protos::Common::Character character, CharacterModelUIState state, float callbackDelay,
                                 Callback<> onComplete)
{
    // A robot that failed to load may be asked for again; one shown or under way is left as it is.
    if (character == m_currentCharacter && (m_currentCharacterIsShown || m_isModelSetupInProgress))
        return;
    // The latest request wins, so that paging on while a robot loads ends on the robot chosen, not on the one before
    // with an error: a load still under way for another robot is dropped when it arrives.
    m_currentCharacter = character;
    m_currentCharacterIsShown = false;
    m_isModelSetupInProgress = true;
    SetupModel(character, state, callbackDelay, std::move(onComplete), ++m_latestRequest);
}

Task<> CharacterHalvorn::SetupModel(Protos::Common::Character character, CharacterModelUIState state,
                                    float callbackDelay, Callback<> onComplete, uint64_t request)
{
    const Ref<CharacterModel> prefab =
        m_uiCharactersArchive ? co_await m_uiCharactersArchive->GetAsync(character) : nullptr;
    if (request != m_latestRequest)
        co_return;
    m_isModelSetupInProgress = false;
    if (!prefab)
        co_return;
    m_currentCharacterIsShown = true;
    GetSceneObject().SetActive(true);
    ComponentExtensions::ConfigureHalvorn(*this, *this, &prefab->GetTransform());
    if (state == CharacterModelUIState::None)
        co_return;
    m_triggerAnimationCoroutine.Stop();
    m_triggerAnimationCoroutine = StartRoutine(TriggerStateAnimation(state, callbackDelay, std::move(onComplete)));
}

Ref<CharacterModel> CharacterHalvorn::ShownModel()
{
    const Ref<Transform>& instance = GetTargetInstance();
    return instance ? instance->GetComponent<CharacterModel>() : nullptr;
}

Routine CharacterHalvorn::TriggerStateAnimation(CharacterModelUIState state, float callbackDelay, Callback<> onComplete)
{
    co_await WaitUntil([this] { return static_cast<bool>(GetTargetInstance()); });
    const Ref<CharacterModel> model = ShownModel();
    if (std::string trigger;
        model && m_characterModelSettings && m_characterModelSettings->TryGetUITriggerName(state, trigger))
        model->TriggerAnimation(trigger, callbackDelay, std::move(onComplete));
    m_triggerAnimationCoroutine = nullptr;
}

} // namespace Tavro
