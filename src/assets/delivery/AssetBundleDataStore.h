#pragma once

#include "assets/api/delivery/AssetBundleCacheData.h"
#include "core/storage/PersistentDataStoreBehavior.h"

namespace Tavro {

/// The bundle history as it is stored.
struct AssetBundleHistoryData {
    static void Describe(TypeBuilder<AssetBundleHistoryData>& type);

    std::vector<AssetBundleCacheData> CachedData;
};

/// The file of the bundle history.
class AssetBundleDataStore final : public PersistentDataStoreBehavior<AssetBundleHistoryData> {
public:
    static void Describe(TypeBuilder<AssetBundleDataStore>& type);

    std::string_view Filename() const override { return "AssetBundleCaches.json"; }
};

} // namespace Tavro
