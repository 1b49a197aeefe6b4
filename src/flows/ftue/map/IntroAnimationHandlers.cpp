/*
 * Two independent listeners turn a scene's change to the Intro state into an animator trigger. The
 * first answers for the tutorial map alone and moves its own object beforehand; the second serves
 * both maps, asks the scene state manager whether an intro is due and assembles the trigger name
 * from parts.
 */
#include "flows/ftue/map/IntroAnimationHandlers.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "core/api/scenes/ISceneStateManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "protocol/common/Character.h"
#include "signals/SceneSignals.h"

namespace Tavro {

void FtueIntroAnimationHandler::Describe(TypeBuilder<FtueIntroAnimationHandler>& type)
{
    using Self = FtueIntroAnimationHandler;
    type.Field<&Self::m_introOffset>(Optional).Field<&Self::m_animator>(Optional).Field<&Self::m_mapIntroTriggerHandle>(
        Optional);
}

void FtueIntroAnimationHandler::OnSignalFired(const SceneStateDidChangeSignal& signal)
{
    if (signal.SceneID != SceneID::FTUEMap || signal.CurrentSceneState != SceneState::Intro || !m_animator)
        return;
    // Placed before the trigger, so the animation starts with the object already at the offset.
    GetTransform().SetPosition(m_introOffset);
    m_animator->SetTrigger(m_mapIntroTriggerHandle);
}

void AvatarIntroHandler::Describe(TypeBuilder<AvatarIntroHandler>& type)
{
    using Self = AvatarIntroHandler;
    type.Field<&Self::m_avatarAnimator>(Optional)
        .Field<&Self::m_mapIntroTriggerPrefix>(Optional)
        .Field<&Self::m_alternatePrefix>(Optional)
        .Field<&Self::m_isCharacterSpecific>(Optional)
        .Inject(&Self::m_characterLoadoutManager)
        .Inject(&Self::m_sceneStateManager);
}

void AvatarIntroHandler::OnSignalFired(const SceneStateDidChangeSignal& signal)
{
    if ((signal.SceneID != SceneID::Map && signal.SceneID != SceneID::FTUEMap)
        || signal.CurrentSceneState != SceneState::Intro || !m_avatarAnimator)
        return;
    bool isAlternate = false;
    // The call also fills isAlternate, so it has to come before the name is built.
    if (!m_sceneStateManager->ShouldShowIntro(signal.SceneID, isAlternate))
        return;
    // With the default prefixes, a normal intro gives "MapIntro_" and an alternate one
    // "Alternate_MapIntro_"; a character-specific avatar then appends the buddy's enum name, so
    // renaming an enum value changes the trigger.
    std::string trigger = (isAlternate ? m_alternatePrefix : std::string()) + m_mapIntroTriggerPrefix;
    if (m_isCharacterSpecific)
        trigger += EnumName(m_characterLoadoutManager->BuddyCharacter().Character);
    m_avatarAnimator->SetTrigger(trigger);
}

} // namespace Tavro
