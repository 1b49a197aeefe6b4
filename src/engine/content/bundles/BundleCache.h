#pragma once

#include "engine/content/bundles/Hash128.h"

#include <filesystem>
#include <optional>

namespace Engine {

/// One version of one bundle.
struct BundleKey {
    std::string name;
    Hash128 hash;
};

/// A folder of downloaded bundles, as <name>/<hash>.bundle. Copies stand for the same folder; any thread may use one.
class BundleCache {
public:
    /// No cache: it is never ready and holds nothing.
    BundleCache() = default;
    explicit BundleCache(std::filesystem::path folder)
        : m_folder(std::move(folder))
    {
    }

    /// The one that requests go through. Main thread only.
    static const BundleCache& Current();
    static void SetCurrent(BundleCache cache);

    bool IsReady() const { return !m_folder.empty(); }
    const std::filesystem::path& Folder() const { return m_folder; }

    /// The versions held under the name.
    std::vector<Hash128> Versions(std::string_view name) const;
    /// Nothing if that version is not held. A file that no longer matches its hash is removed.
    std::optional<Bytes> Read(const BundleKey& key) const;
    /// Throws IoError, also for a name that would lead out of the folder.
    void Store(const BundleKey& key, ByteView bytes) const;

private:
    std::filesystem::path PathOf(const BundleKey& key) const;

    std::filesystem::path m_folder;
};

} // namespace Engine
