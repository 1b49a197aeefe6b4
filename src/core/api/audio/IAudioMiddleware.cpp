/*
 * Asks the port registry for the audio middleware at each call.
 */
#include "core/api/audio/IAudioMiddleware.h"

#include "engine/ports/Ports.h"

namespace Tavro {

IAudioMiddleware& AudioMiddleware()
{
    return Ports::Get<IAudioMiddleware>();
}

} // namespace Tavro
