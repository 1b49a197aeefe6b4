/*
 * Stores the name from each of three animation signals in its own field, so a begin never
 * overwrites the last end or event. Only the latest name of each kind survives.
 */
#include "characters/animation/CharacterAnimationController.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void CharacterAnimationController::Describe(TypeBuilder<CharacterAnimationController>& type)
{
    type.NoMembers();
}

void CharacterAnimationController::OnSignalFired(const AnimationEventDidTriggerSignal& signal)
{
    m_lastEvent = signal.Name;
}

void CharacterAnimationController::OnSignalFired(const AnimationDidBeginSignal& signal)
{
    m_lastBegun = signal.Name;
}

void CharacterAnimationController::OnSignalFired(const AnimationDidEndSignal& signal)
{
    m_lastEnded = signal.Name;
}

} // namespace Tavro
