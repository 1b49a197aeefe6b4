#pragma once

#include "assets/api/archives/IAssetArchive.h"
#include "protocol/tinkrel/TinkrelCommonFwd.h"
#include "robots/art/CharacterPrefabArchives.h"

namespace Tavro {

struct TinkrelAssetData;

/// The companions' model templates of one use: each subclass names which template of a companion's asset data. The
/// context's bundles are those of every enabled companion.
class TinkrelPrefabArchiveBase : public CharacterAssetContextBase,
                                 public IAsyncAssetArchive<Protos::Tinkrel::Tinkrel, CharacterModel> {
public:
    static void Describe(TypeBuilder<TinkrelPrefabArchiveBase>& type) { type.NoMembers(); }

    /// The template, not an instance; waits for the context, and is empty when the companion has no asset data.
    Task<Ref<CharacterModel>> GetAsync(Protos::Tinkrel::Tinkrel tinkrel) override;
    virtual std::string GetPrefabName(const TinkrelAssetData& assetData) const = 0;

protected:
    BundleNames GetUpdatedBundles() override;
    Task<AssetList<>> GetSubAssetsOfTypeAsync(Protos::Tinkrel::Tinkrel, const Type&) override;

private:
    static Task<Ref<CharacterModel>> Load(Ref<TinkrelPrefabArchiveBase> archive, Protos::Tinkrel::Tinkrel tinkrel);
};

/// The companions' models in scenes and reveals.
class TinkrelPrefabArchive final : public TinkrelPrefabArchiveBase {
public:
    static void Describe(TypeBuilder<TinkrelPrefabArchive>& type) { type.NoMembers(); }
    std::string GetPrefabName(const TinkrelAssetData& assetData) const override;
};

/// The companions' models inside screens.
class UITinkrelPrefabArchive final : public TinkrelPrefabArchiveBase {
public:
    static void Describe(TypeBuilder<UITinkrelPrefabArchive>& type) { type.NoMembers(); }
    std::string GetPrefabName(const TinkrelAssetData& assetData) const override;
};

/// The companions' models on the map, standing in a geode or following the buddy.
class MapTinkrelPrefabArchive final : public TinkrelPrefabArchiveBase {
public:
    static void Describe(TypeBuilder<MapTinkrelPrefabArchive>& type) { type.NoMembers(); }
    std::string GetPrefabName(const TinkrelAssetData& assetData) const override;
};

} // namespace Tavro
