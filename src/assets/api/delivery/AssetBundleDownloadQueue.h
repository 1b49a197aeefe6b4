#pragma once

#include "assets/api/delivery/AssetBundleCacheData.h"

#include <map>
#include <ranges>

namespace Tavro {

/// The bundles that wait for a transfer. Smaller priorities leave first, equal ones in the order of their coming.
class AssetBundleDownloadQueue {
public:
    size_t Count() const { return m_queue.size(); }
    void Enqueue(AssetBundleCacheData cacheData, int32_t priority) { m_queue.emplace(priority, std::move(cacheData)); }
    /// Throws InvalidOperationError when it is empty.
    AssetBundleCacheData Dequeue();
    /// Moves the first record of that name; false if there is none.
    bool TryUpdatePriority(std::string_view bundleName, int32_t priority);
    /// Front to back, leaving them queued. The queue must not change meanwhile.
    auto Records() const { return std::views::values(m_queue); }

private:
    std::multimap<int32_t, AssetBundleCacheData> m_queue;
};

} // namespace Tavro
