#pragma once

#include "assets/api/archives/IAssetArchive.h"
#include "companions/api/ITinkrelGameMasterTemplates.h"
#include "companions/api/TinkrelInventoryRecord.h"
#include "companions/api/TinkrelTemplate.h"
#include "di/Container.h"
#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "robots/models/CharacterFactory.h"
#include "robots/tinkrels/TinkrelFactory.h"

namespace Tavro {

/// A factory over one archive. A kind shows the model of its current level, or of its first level when it is not
/// owned; a hand-placed template of the override asset comes before the archive's.
template <class TArchive>
class TinkrelFactoryImpl final : public TinkrelFactory {
public:
    TinkrelFactoryImpl() { RegisterType<TinkrelFactoryImpl>(); }

    static void Describe(TypeBuilder<TinkrelFactoryImpl>& type)
    {
        type.Inject(&TinkrelFactoryImpl::m_container)
            .Inject(&TinkrelFactoryImpl::m_assetArchive)
            .Inject(&TinkrelFactoryImpl::m_assetOverrides, Optional)
            .Inject(&TinkrelFactoryImpl::m_inventory)
            .Inject(&TinkrelFactoryImpl::m_tinkrelTemplates, Optional);
    }

    /// Empty, with a warning, for a companion without a template; fails when neither key nor kind names a model.
    Task<Ref<CharacterModel>> Create(std::optional<Protos::Tinkrel::Tinkrel> tinkrel, Ref<Transform> parent,
                                     std::optional<Protos::Tinkrel::TinkrelV3Type> type) override
    {
        const std::optional<Protos::Tinkrel::Tinkrel> key = ResolveAssetKey(tinkrel, type);
        if (!key)
            throw InvalidOperationError("A companion's model needs its model key or a kind that names one");
        return InstantiateModelAsync(m_container, m_assetArchive, m_assetOverrides, *key, std::move(parent), "Tinkrel");
    }

private:
    std::optional<Protos::Tinkrel::Tinkrel> ResolveAssetKey(std::optional<Protos::Tinkrel::Tinkrel> tinkrel,
                                                            std::optional<Protos::Tinkrel::TinkrelV3Type> type) const
    {
        if (!type || *type == Protos::Tinkrel::TinkrelV3Type::TINKRELV3_UNSET)
            return tinkrel;
        const std::optional<TinkrelV3RecordTemplate> data = m_inventory->GetTinkrelV3RecordTemplateData(*type);
        if (!data)
            return tinkrel;
        if (const auto* level = data->Template.GetLevel(data->Record.Level - 1))
            return level->AssetKey;
        return tinkrel;
    }

    Ref<Container> m_container;
    Ref<TArchive> m_assetArchive;
    Ref<CharacterPrefabArchiveAsset> m_assetOverrides;
    Ref<IInventory> m_inventory;
    Ref<ITinkrelGameMasterTemplates> m_tinkrelTemplates;
};

} // namespace Tavro
