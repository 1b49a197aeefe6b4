#pragma once

#include "assets/api/archives/IAssetArchive.h"
#include "di/Container.h"
#include "di/Factory.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/common/Character.h"
#include "robots/models/CharacterModel.h"
#include "robots/models/CharacterPrefabArchiveAsset.h"

namespace Tavro {

/// Makes a robot's model under a parent, from the templates of whatever archive its context binds.
class CharacterFactory : public IFactory<Task<Ref<CharacterModel>>(Protos::Common::Character, Ref<Transform>)> {};

/// The override asset's template for the key, else the archive's, made under the parent through the container;
/// empty, with a warning that names the kind of model, when neither has one; empty too when the container or the
/// parent ended meanwhile.
template <class TKey, class TArchive>
Task<Ref<CharacterModel>> InstantiateModelAsync(Ref<Container> container, Ref<TArchive> archive,
                                                Ref<CharacterPrefabArchiveAsset> overrides, TKey key,
                                                Ref<Transform> parent, std::string kind)
{
    Ref<CharacterModel> prefab;
    if (!overrides || !overrides->TryGetAsset(key, prefab) || !prefab)
        prefab = co_await archive->GetAsync(key);
    if (!container)
        co_return nullptr; // Its context ended while the template loaded.
    if (!prefab) {
        LogWarning("Couldn't find prefab for {0} '{1}'", kind, Engine::EnumName(key));
        co_return nullptr;
    }
    // Its parent went while the template loaded; with no parent the model would stay at the scene's root.
    if (parent.TargetLifetime().HasEnded())
        co_return nullptr;
    co_return container->Instantiate(prefab, parent);
}

/// A factory over one archive; a hand-placed template of the context's override asset comes first.
template <class TArchive>
class CharacterFactoryImpl final : public CharacterFactory {
public:
    CharacterFactoryImpl() { RegisterType<CharacterFactoryImpl>(); }

    static void Describe(TypeBuilder<CharacterFactoryImpl>& type)
    {
        type.Inject(&CharacterFactoryImpl::m_container)
            .Inject(&CharacterFactoryImpl::m_assetArchive)
            .Inject(&CharacterFactoryImpl::m_assetOverrides, Optional);
    }

    /// Empty, with a warning, for a robot without a template.
    Task<Ref<CharacterModel>> Create(Protos::Common::Character character, Ref<Transform> parent) override
    {
        return InstantiateModelAsync(m_container, m_assetArchive, m_assetOverrides, character, std::move(parent),
                                     "Character");
    }

private:
    Ref<Container> m_container;
    Ref<TArchive> m_assetArchive;
    Ref<CharacterPrefabArchiveAsset> m_assetOverrides;
};

} // namespace Tavro
