/*
 * Looks up the template for a cartridge's effect type in the asset archive and instantiates it
 * through the container under the given parent.
 */
#include "map/regions/poi/POIEffectFactory.h"

#include "di/Container.h"
#include "engine/base/Log.h"

namespace Tavro {

void POIEffectFactoryImpl::Describe(TypeBuilder<POIEffectFactoryImpl>& type)
{
    type.Inject(&POIEffectFactoryImpl::m_container).Inject(&POIEffectFactoryImpl::m_assetArchive);
}

Ref<MapRegionPOIEffect> POIEffectFactoryImpl::Create(Corvane::SharedProtos::Deployable::DeployableVisualEffectType type,
                                                     const Ref<Engine::Transform>& parentTransform)
{
    const Ref<MapRegionPOIEffect> prefab = m_assetArchive->Get(type);
    if (!prefab) {
        LogWarning("Couldn't find prefab for POI Effect '{}'", EnumName(type));
        return nullptr;
    }
    // Each call makes a new instance, so two calls with one type give two effects under the
    // parent.
    return m_container->Instantiate(prefab, parentTransform);
}

} // namespace Tavro
