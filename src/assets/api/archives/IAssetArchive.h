#pragma once

#include "assets/api/bundles/AssetLoading.h"
#include "engine/base/Error.h"
#include "engine/reflect/Type.h"

#include <optional>

namespace Tavro {

/// Gives the asset that belongs to a game key, at once.
template <class TAssetID, class TAsset>
class IAssetArchive : public virtual Object {
public:
    /// A key may be bound to no asset on purpose: that is an empty Ref, and an unknown key is nothing.
    virtual std::optional<Ref<TAsset>> TryGet(const TAssetID& id) const = 0;
    Ref<TAsset> Get(const TAssetID& id) const { return TryGet(id).value_or(nullptr); }
};

/// Loads the asset that belongs to a game key from its bundle. The result is empty when there is none.
template <class TAssetID, class TAsset>
class IAsyncAssetArchive : public virtual Object {
public:
    virtual Task<Ref<TAsset>> GetAsync(TAssetID id) = 0;

    /// Throws NotSupportedError unless the archive offers it.
    template <class TSubAsset>
    Task<AssetList<TSubAsset>> GetAssetsWithSubAssetsAsync(TAssetID id)
    {
        return CastAssets<TSubAsset>(GetSubAssetsOfTypeAsync(std::move(id), TypeOf<TSubAsset>()));
    }

protected:
    virtual Task<AssetList<>> GetSubAssetsOfTypeAsync(TAssetID, const Type&)
    {
        throw NotSupportedError("{} does not load sub-assets", TypeOf(static_cast<const Object&>(*this)).Name());
    }
};

} // namespace Tavro
