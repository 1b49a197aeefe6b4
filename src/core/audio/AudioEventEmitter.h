#pragma once

#include "core/api/audio/IAudioMiddleware.h"
#include "engine/scene/Component.h"

namespace Tavro {

/// Plays one authored sound event at its object.
class AudioEventEmitter : public Component {
public:
    static void Describe(TypeBuilder<AudioEventEmitter>& type);

    /// From the start.
    void Play();
    void Stop();
    void SetParameter(std::string_view name, float value);

    /// None unless it is playing.
    AudioInstance EventInstance() const { return m_instance; }

private:
    std::string m_event;
    AudioInstance m_instance{};
};

} // namespace Tavro
