#include "core/audio/AudioEventReferences.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void AudioEventReference::Describe(TypeBuilder<AudioEventReference>& type)
{
    type.Field("m_name", &AudioEventReference::Name).Field("m_eventReference", &AudioEventReference::EventReference);
}

void AudioEventReferences::Describe(TypeBuilder<AudioEventReferences>& type)
{
    type.Field("m_audioEventReferences", &AudioEventReferences::m_audioEventReferences);
}

void AudioEventReferences::InitializeDictionary()
{
    for (const auto& entry : m_audioEventReferences) {
        if (entry)
            m_audioEventReferenceDictionary[entry->Name] = *entry;
    }
}

} // namespace Tavro
