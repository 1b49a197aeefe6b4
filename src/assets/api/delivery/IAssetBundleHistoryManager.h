#pragma once

#include "assets/api/delivery/AssetBundleCacheData.h"
#include "engine/base/OrderedMap.h"

namespace Tavro {

/// By bundle name.
using BundleRecords = OrderedMap<std::string, AssetBundleCacheData>;

/// Remembers between runs which version of each bundle the device holds, and under which checksum it was fetched.
class IAssetBundleHistoryManager : public virtual Object {
public:
    virtual const BundleRecords& CachedInfo() const = 0;
    virtual const BundleCache& BundleCacheHandle() const = 0;
    virtual bool HasCache(const std::string& serverAssetName, std::string_view hash) const = 0;
    virtual void InvalidateCache(const std::string& serverAssetName) = 0;
};

} // namespace Tavro
