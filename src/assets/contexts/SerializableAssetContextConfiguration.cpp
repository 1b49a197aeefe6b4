/*
 * Registers the three authored settings, a scope and two flags, so that they can be filled when
 * the asset is loaded.
 */
#include "assets/contexts/SerializableAssetContextConfiguration.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void SerializableAssetContextConfiguration::Describe(TypeBuilder<SerializableAssetContextConfiguration>& type)
{
    type.Field<&SerializableAssetContextConfiguration::m_scope>()
        .Field<&SerializableAssetContextConfiguration::m_activateImmediately>()
        .Field<&SerializableAssetContextConfiguration::m_requiresAllBundlesLoaded>();
}

} // namespace Tavro
