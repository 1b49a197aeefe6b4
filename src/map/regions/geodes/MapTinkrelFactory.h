#pragma once

#include "assets/api/archives/IAssetArchive.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/tinkrel/TinkrelCommon.h"
#include "robots/models/CharacterFactory.h"

namespace Tavro {

/// Makes a companion's map model under a parent, by its model key.
class MapTinkrelFactory : public IFactory<Task<Ref<CharacterModel>>(Protos::Tinkrel::Tinkrel, Ref<Transform>)> {};

/// A factory over one archive; a hand-placed template of the override asset comes first.
template <class TArchive>
class MapTinkrelFactoryImpl final : public MapTinkrelFactory {
public:
    MapTinkrelFactoryImpl() { RegisterType<MapTinkrelFactoryImpl>(); }

    static void Describe(TypeBuilder<MapTinkrelFactoryImpl>& type)
    {
        type.Inject(&MapTinkrelFactoryImpl::m_container)
            .Inject(&MapTinkrelFactoryImpl::m_assetArchive)
            .Inject(&MapTinkrelFactoryImpl::m_assetOverrides, Optional);
    }

    /// Empty, with a warning, for a companion without a template.
    Task<Ref<CharacterModel>> Create(Protos::Tinkrel::Tinkrel tinkrel, Ref<Transform> parent) override
    {
        return InstantiateModelAsync(m_container, m_assetArchive, m_assetOverrides, tinkrel, std::move(parent),
                                     "Tinkrel");
    }

private:
    Ref<Container> m_container;
    Ref<TArchive> m_assetArchive;
    Ref<CharacterPrefabArchiveAsset> m_assetOverrides;
};

} // namespace Tavro
