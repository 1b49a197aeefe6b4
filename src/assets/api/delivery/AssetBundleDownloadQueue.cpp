/*
 * Takes waiting records out of the queue, from the front or to give them a new priority.
 */
#include "assets/api/delivery/AssetBundleDownloadQueue.h"

#include "engine/base/Error.h"

#include <algorithm>

namespace Tavro {

AssetBundleCacheData AssetBundleDownloadQueue::Dequeue()
{
    if (m_queue.empty())
        throw InvalidOperationError("Dequeue failed: The queue is empty");
    return std::move(m_queue.extract(m_queue.begin()).mapped());
}

bool AssetBundleDownloadQueue::TryUpdatePriority(std::string_view bundleName, int32_t priority)
{
    const auto found = std::ranges::find_if(m_queue, [&](const auto& node) { return node.second.Name == bundleName; });
    if (found == m_queue.end())
        return false;
    // A key cannot change in place, so the record is inserted anew, behind those already waiting
    // at that priority.
    Enqueue(std::move(m_queue.extract(found).mapped()), priority);
    return true;
}

} // namespace Tavro
