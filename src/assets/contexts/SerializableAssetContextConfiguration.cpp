#include "assets/contexts/SerializableAssetContextConfiguration.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void SerializableAssetContextConfiguration::Describe(TypeBuilder<SerializableAssetContextConfiguration>& type)
{
    type.Field("m_scope", &SerializableAssetContextConfiguration::m_scope)
        .Field("m_activateImmediately", &SerializableAssetContextConfiguration::m_activateImmediately)
        .Field("m_requiresAllBundlesLoaded", &SerializableAssetContextConfiguration::m_requiresAllBundlesLoaded);
}

} // namespace Tavro
