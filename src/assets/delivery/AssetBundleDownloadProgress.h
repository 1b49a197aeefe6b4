/*
 * Stores download snapshots in two levels, first by kind of download and then by bundle record,
 * and derives the overall progress from them on request. A kind has to be initialized before its
 * updates are accepted. There is no locking here, so calls from several threads would need their
 * own.
 */
#pragma once

#include "assets/api/delivery/AssetBundleCacheData.h"
#include "assets/api/delivery/IAssetBundleDownloadProgress.h"
#include "engine/base/OrderedMap.h"

namespace Tavro {

/// Keeps the last snapshot of every transfer, by kind.
class AssetBundleDownloadProgress final : public IAssetBundleDownloadProgress {
public:
    std::vector<AssetBundleDownloadProgressType> ActiveDownloadTypes() const override;
    // A fraction from 0 to 1, in spite of its name; 0 for a kind that is unknown or has no
    // snapshots.
    float GetCurrentProgressPercent(AssetBundleDownloadProgressType progressType) const override;
    void Initialize(AssetBundleDownloadProgressType progressType, int estimatedCount, bool preventClear) override;
    void UpdateDownload(AssetBundleDownloadProgressType progressType, const AssetBundleCacheData& data,
                        const BundleRequest& request) override;
    std::optional<AssetBundleDownloadInfo> TryGetDownloadProgress(AssetBundleDownloadProgressType progressType,
                                                                  const AssetBundleCacheData& data) const override;

    // Aids for development, which nothing in the client calls.
    static void Log(std::string_view message);
    /// The line that describes a transfer's progress.
    static std::string LogBundleDownloadUpdate(AssetBundleDownloadProgressType progressType,
                                               const AssetBundleCacheData& bundleData,
                                               const AssetBundleDownloadInfo& downloadInfo);

private:
    struct Downloads {
        std::unordered_map<AssetBundleCacheData, AssetBundleDownloadInfo> infos;
        // Zero holds the progress at 0, and a negative number stands for an open-ended count.
        int expectedCount = 0;
    };

    // Only Initialize adds a kind; the other methods look it up without creating it.
    OrderedMap<AssetBundleDownloadProgressType, Downloads> m_downloads;
};

} // namespace Tavro
