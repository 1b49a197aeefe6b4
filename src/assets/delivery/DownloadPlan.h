#pragma once

#include "assets/api/delivery/IAssetBundleHistoryManager.h"
#include "assets/delivery/AssetBundleDeliveryConfig.h"

namespace Tavro {

/// The server's addresses by bundle name, in the order of their first coming.
using BundleAddresses = OrderedMap<std::string, AssetUrlProto>;

/// What one download pass has to do.
struct DownloadPlan {
    /// What the pass knows when it begins.
    struct Facts {
        const BundleManifest& manifest;
        const BundleAddresses& addresses;
        const BundleRecords& available;
        const BundleRecords& cached;
        const AssetBundleDeliveryConfig& config;
    };

    /// Throws ArgumentError for an unknown mode.
    static DownloadPlan Make(const Facts& facts, AssetBundleDeliveryMode deliveryMode);

    std::vector<AssetBundleCacheData> located;   ///< Of any wave: the cache holds them in their current version.
    std::vector<AssetBundleCacheData> transfers; ///< The rest of this wave, in the digest's order.
};

} // namespace Tavro
