#pragma once

#include "assets/archives/AssetArchiveBase.h"
#include "di/Container.h"
#include "engine/scene/Component.h"
#include "protocol/deployable/Deployable.h"

namespace Tavro {

/// The root of a cartridge's effect, shown on a region's point of interest.
class MapRegionPOIEffect final : public Component {
public:
    /// Content names it on the root of each effect's template.
    static void Describe(TypeBuilder<MapRegionPOIEffect>& type) { type.NoMembers(); }
};

/// The effect templates of the cartridges, by their effect type.
class RegionPOIEffectAssetArchive final
    : public AssetArchiveBase<Corvane::SharedProtos::Deployable::DeployableVisualEffectType, MapRegionPOIEffect> {
public:
    static void Describe(TypeBuilder<RegionPOIEffectAssetArchive>& type) { type.NoMembers(); }
};

/// Makes a cartridge's effect under a parent.
class POIEffectFactory : public virtual Object {
public:
    /// Null when no template is authored for the type.
    virtual Ref<MapRegionPOIEffect> Create(Corvane::SharedProtos::Deployable::DeployableVisualEffectType type,
                                           const Ref<Engine::Transform>& parentTransform) = 0;
};

class POIEffectFactoryImpl final : public POIEffectFactory {
public:
    static void Describe(TypeBuilder<POIEffectFactoryImpl>& type);

    Ref<MapRegionPOIEffect> Create(Corvane::SharedProtos::Deployable::DeployableVisualEffectType type,
                                   const Ref<Engine::Transform>& parentTransform) override;

private:
    Ref<Container> m_container;
    Ref<IAssetArchive<Corvane::SharedProtos::Deployable::DeployableVisualEffectType, MapRegionPOIEffect>>
        m_assetArchive;
};

} // namespace Tavro
