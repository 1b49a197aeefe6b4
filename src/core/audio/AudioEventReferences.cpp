/*
 * Turns the authored list of sounds into a map by name, which stays empty until
 * InitializeDictionary has run.
 */
#include "core/audio/AudioEventReferences.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void AudioEventReference::Describe(TypeBuilder<AudioEventReference>& type)
{
    type.Field<&AudioEventReference::Name>("m_name").Field<&AudioEventReference::EventReference>("m_eventReference");
}

void AudioEventReferences::Describe(TypeBuilder<AudioEventReferences>& type)
{
    type.Field<&AudioEventReferences::m_audioEventReferences>();
}

void AudioEventReferences::InitializeDictionary()
{
    for (const auto& entry : m_audioEventReferences) {
        // Empty slots in the list are skipped, so they need not be removed from the asset.
        if (entry)
            m_audioEventReferenceDictionary[entry->Name] = *entry;
    }
}

} // namespace Tavro
