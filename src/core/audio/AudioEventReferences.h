#pragma once

#include "core/api/audio/TavroAudioEventName.h"
#include "engine/scene/Asset.h"

#include <map>

namespace Tavro {

/// Gives one of the client's sounds its event path in the middleware.
struct AudioEventReference {
    static void Describe(TypeBuilder<AudioEventReference>& type);

    TavroAudioEventName Name = TavroAudioEventName::None;
    std::string EventReference;
};

/// The authored table of sounds.
class AudioEventReferences final : public Asset {
public:
    using Dictionary = std::map<TavroAudioEventName, AudioEventReference>;

    static void Describe(TypeBuilder<AudioEventReferences>& type);

    /// Of two entries with one name, the later counts.
    void InitializeDictionary();
    const Dictionary& AudioEventReferenceDictionary() const { return m_audioEventReferenceDictionary; }

private:
    std::vector<std::optional<AudioEventReference>> m_audioEventReferences;
    Dictionary m_audioEventReferenceDictionary;
};

} // namespace Tavro
