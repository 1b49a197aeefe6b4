#pragma once

#include "assets/api/delivery/IAssetBundleHistoryManager.h"
#include "assets/delivery/AssetBundleDeliveryConfig.h"
#include "protocol/asset/Asset.h"

namespace Tavro {

/// One entry of the server's digest, and the bundle that it addresses (empty if it names none).
struct BundleAddress {
    std::string name;
    AssetUrlProto entry;
};

/// Every entry of the digests, in the order of their coming: a bundle may stand more than once.
using BundleAddresses = std::vector<BundleAddress>;

/// What one download pass has to do.
struct DownloadPlan {
    /// What the pass knows when it begins.
    struct Facts {
        const BundleManifest& manifest;
        std::span<const BundleAddress> addresses;
        const BundleRecords& available;
        const BundleRecords& cached;
        const AssetBundleDeliveryConfig& config;
    };

    /// Throws ArgumentError for an unknown mode.
    static DownloadPlan Make(const Facts& facts, AssetBundleDeliveryMode deliveryMode);

    std::vector<AssetBundleCacheData> located; ///< Of any wave: the cache holds them in their current version.
    /// The rest of this wave, one for each of its entries, in the digest's order.
    std::vector<AssetBundleCacheData> transfers;
};

} // namespace Tavro
