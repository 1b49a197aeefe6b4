/*
 * Drives one middleware instance at a time: Play creates it if needed and starts it, Stop releases
 * it, and parameters go to the current one.
 */
#include "core/audio/AudioEventEmitter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Tavro {

void AudioEventEmitter::Describe(TypeBuilder<AudioEventEmitter>& type)
{
    type.Field<&AudioEventEmitter::m_event>();
}

void AudioEventEmitter::Play()
{
    IAudioMiddleware& middleware = AudioMiddleware();
    if (!middleware.IsValid(m_instance))
        m_instance = middleware.CreateInstance(m_event);
    // The pose is taken at each Play and not updated here afterwards.
    middleware.SetPose(m_instance, GetTransform().Position(), GetTransform().Rotation());
    middleware.Start(m_instance);
}

void AudioEventEmitter::Stop()
{
    AudioMiddleware().Stop(m_instance, true);
    // Clearing the handle leaves no released instance for the next Play to reuse. Parameters set
    // on the old one are not kept.
    AudioMiddleware().Release(std::exchange(m_instance, {}));
}

void AudioEventEmitter::SetParameter(std::string_view name, float value)
{
    AudioMiddleware().SetParameter(m_instance, name, value);
}

} // namespace Tavro
