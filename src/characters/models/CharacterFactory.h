#pragma once

#include "assets/archives/IAssetArchive.h"
#include "characters/models/CharacterModel.h"
#include "characters/models/CharacterPrefabArchiveAsset.h"
#include "di/Factory.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/common/Character.h"

namespace Tavro {

/// Makes a robot's model under a parent, from the templates of whatever archive its context binds.
class CharacterFactory : public IFactory<Task<Ref<CharacterModel>>(Protos::Common::Character, Ref<Transform>)> {};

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
        return Make(this, character, std::move(parent));
    }

private:
    static Task<Ref<CharacterModel>> Make(Ref<CharacterFactoryImpl> self, Protos::Common::Character character,
                                          Ref<Transform> parent)
    {
        Ref<CharacterModel> prefab;
        if (!self->m_assetOverrides || !self->m_assetOverrides->TryGetAsset(character, prefab) || !prefab)
            prefab = co_await self->m_assetArchive->GetAsync(character);
        if (!self)
            co_return nullptr; // Its context ended while the template loaded.
        if (!prefab) {
            LogWarning("Couldn't find prefab for Character '{0}'", Engine::EnumName(character));
            co_return nullptr;
        }
        co_return self->m_container->Instantiate(prefab, parent);
    }

    Ref<Container> m_container;
    Ref<TArchive> m_assetArchive;
    Ref<CharacterPrefabArchiveAsset> m_assetOverrides;
};

} // namespace Tavro
