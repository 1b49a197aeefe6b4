#pragma once

#include "engine/content/bundles/BundleArchive.h"
#include "engine/content/bundles/BundleCache.h"

namespace Engine {

namespace Detail {
struct BundleFetch;
}

enum class BundleResult {
    InProgress,
    Success,
    ConnectionError,     ///< No whole answer came: also a time-out or an abort.
    ProtocolError,       ///< The status is 400 or more.
    DataProcessingError, ///< The bytes are not the bundle that was asked for, or its name is unsafe.
};

/// The fetch of one bundle from an http, https or file address. It ends in a later frame, and goes on whether or not
/// this is kept. `co_await` it for its end. Main thread only.
class BundleRequest {
public:
    /// Past the cache. Only the bundle's own checksum vouches for the bytes. A download larger than `maxBytes`, where
    /// that is given, is given up.
    static BundleRequest Send(std::string url, uint64_t maxBytes = 0);
    /// From the current cache if it holds that version; otherwise fetched, checked against the hash, and stored.
    static BundleRequest Send(std::string url, BundleKey key, uint64_t maxBytes = 0);

    const std::string& Url() const;
    BundleResult Result() const;
    bool IsDone() const { return Result() != BundleResult::InProgress; }
    /// Empty unless it failed.
    const std::string& ErrorText() const;
    /// 0 to 1.
    float Progress() const;
    /// Zero for a bundle that came from the cache.
    uint64_t DownloadedBytes() const;
    void Abort() const;

    /// Opens the bundle at the first call. Empty unless the request has succeeded.
    Ref<BundleArchive> Archive() const;

    Task<> ToTask() const { return m_task; }

private:
    BundleRequest(std::string url, std::optional<BundleKey> key, uint64_t maxBytes);

    std::shared_ptr<Detail::BundleFetch> m_fetch;
    Task<> m_task;
};

} // namespace Engine
