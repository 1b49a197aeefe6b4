/*
 * Loads companions' models in the way the robots' archives do: wait for the context, find the
 * asset data, then load the prefab whose name the subclass picks. The bundles listed for the
 * context come from the same asset data as the bundle a load asks for.
 */
#include "robots/art/TinkrelPrefabArchives.h"

#include "assets/api/archives/IAssetGameMasterTemplates.h"
#include "assets/api/bundles/IAssetBundleManager.h"
#include "protocol/tinkrel/TinkrelCommon.h"
#include "robots/models/CharacterModel.h"

namespace Tavro {

Task<Ref<CharacterModel>> TinkrelPrefabArchiveBase::GetAsync(Protos::Tinkrel::Tinkrel tinkrel)
{
    return Load(this, tinkrel);
}

Task<Ref<CharacterModel>> TinkrelPrefabArchiveBase::Load(Ref<TinkrelPrefabArchiveBase> archive,
                                                         Protos::Tinkrel::Tinkrel tinkrel)
{
    // The archive is held by Ref and tested after the wait, since it may be gone by then.
    if (!co_await archive->UntilContextActivatedAsync() || !archive)
        co_return nullptr;
    const TinkrelAssetData* assetData = archive->AssetTemplates()->TryGetTinkrelAssets(tinkrel);
    // Unlike the robots' archive, this one logs nothing when asset data is missing.
    if (!assetData)
        co_return nullptr;
    co_return co_await archive->AssetBundleManager()->TryLoadAssetAsync<CharacterModel>(
        assetData->AssetBundleName, archive->GetPrefabName(*assetData));
}

BundleNames TinkrelPrefabArchiveBase::GetUpdatedBundles()
{
    BundleNames names;
    for (const TinkrelAssetData* assetData : AssetTemplates()->TinkrelAssets()) {
        if (assetData->IsEnabled)
            names.push_back(assetData->AssetBundleName);
    }
    return names;
}

Task<AssetList<>> TinkrelPrefabArchiveBase::GetSubAssetsOfTypeAsync(Protos::Tinkrel::Tinkrel, const Type&)
{
    // Waits first, then gives an empty list whatever the wait returned.
    co_await UntilContextActivatedAsync();
    co_return AssetList<>{};
}

std::string TinkrelPrefabArchive::GetPrefabName(const TinkrelAssetData& assetData) const
{
    return assetData.PrefabName;
}

std::string UITinkrelPrefabArchive::GetPrefabName(const TinkrelAssetData& assetData) const
{
    return assetData.UIPrefabName;
}

std::string MapTinkrelPrefabArchive::GetPrefabName(const TinkrelAssetData& assetData) const
{
    return assetData.MapPrefabName;
}

} // namespace Tavro
