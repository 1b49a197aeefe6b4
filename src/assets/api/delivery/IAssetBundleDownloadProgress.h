#pragma once

#include "engine/object/Object.h"

#include <optional>
#include <string>

namespace Engine {
class BundleRequest;
}

namespace Tavro {

struct AssetBundleCacheData;

enum class AssetBundleDownloadProgressType : int32_t {
    None,
    LocalManifest,
    RemoteManifest,
    FromLocal, ///< From the application's package.
    FromRemote,
    FromLocalCache,
};

/// A transfer at one moment.
struct AssetBundleDownloadInfo {
    bool HasError() const { return !Error.empty(); }

    std::string Uri;
    float DownloadProgress = 0;
    uint64_t DownloadedBytes = 0;
    std::string Error;
    bool IsDone = false;
    bool IsValid = false; ///< False in an empty one; true in every snapshot of a request.
};

/// Sums transfers up into one fraction for each kind of download.
class IAssetBundleDownloadProgress : public virtual Object {
public:
    /// The kinds that have a transfer, in the order of their first use.
    virtual std::vector<AssetBundleDownloadProgressType> ActiveDownloadTypes() const = 0;
    /// 0 to 1.
    virtual float GetCurrentProgressPercent(AssetBundleDownloadProgressType progressType) const = 0;
    /// A negative count is open-ended.
    virtual void Initialize(AssetBundleDownloadProgressType progressType, int estimatedCount, bool preventClear) = 0;
    virtual void UpdateDownload(AssetBundleDownloadProgressType progressType, const AssetBundleCacheData& data,
                                const BundleRequest& request) = 0;
    virtual std::optional<AssetBundleDownloadInfo> TryGetDownloadProgress(AssetBundleDownloadProgressType progressType,
                                                                          const AssetBundleCacheData& data) const = 0;
};

} // namespace Tavro
