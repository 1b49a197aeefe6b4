/*
 * Binds a model assigned in its template to the container and declares the signals for animation
 * begin, end and events.
 */
#include "characters/models/CharacterModelInstaller.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "robots/models/CharacterModel.h"
#include "signals/CharacterSignals.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void CharacterModelInstaller::Describe(TypeBuilder<CharacterModelInstaller>& type)
{
    // Not marked optional: InstallBindings passes the model on without a null check.
    type.Field<&CharacterModelInstaller::m_model>();
}

void CharacterModelInstaller::InstallBindings(Container& container)
{
    container.BindInstance(m_model).Eager();
    DeclareSignals<AnimationDidBeginSignal, AnimationDidEndSignal, AnimationEventDidTriggerSignal>(container);
}

} // namespace Tavro
