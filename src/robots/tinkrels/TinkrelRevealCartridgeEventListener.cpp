/*
 * Describes to the reflection builder the one method that the reveal's clip event calls.
 */
#include "robots/tinkrels/TinkrelRevealCartridgeEventListener.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void TinkrelRevealCartridgeEventListener::Describe(TypeBuilder<TinkrelRevealCartridgeEventListener>& type)
{
    type.Method<&TinkrelRevealCartridgeEventListener::OnCartridgeTransformedEvent>();
}

} // namespace Tavro
