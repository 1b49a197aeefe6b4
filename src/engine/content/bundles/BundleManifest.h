#pragma once

#include "engine/content/bundles/Hash128.h"
#include "engine/scene/Asset.h"

#include <unordered_map>

namespace Engine {

/// Lists every bundle with its version and what must be open beside it. It is the one asset of the manifest bundle.
class BundleManifest final : public Asset {
public:
    static constexpr std::string_view ASSET_NAME = "AssetBundleManifest";

    struct Entry {
        static void Describe(TypeBuilder<Entry>& type);

        std::string name;
        Hash128 hash;
        std::vector<std::string> dependencies;
    };

    static void Describe(TypeBuilder<BundleManifest>& type);

    BundleManifest() = default;
    /// Throws FormatError for a name that stands twice.
    explicit BundleManifest(std::vector<Entry> entries);

    /// In the manifest's order.
    const std::vector<std::string>& BundleNames() const { return m_names; }
    bool Contains(const std::string& name) const { return m_indexes.contains(name); }
    /// These give nothing for a name that is not listed.
    Hash128 HashOf(const std::string& name) const { return EntryOf(name).hash; }
    const std::vector<std::string>& DirectDependencies(const std::string& name) const
    {
        return EntryOf(name).dependencies;
    }

private:
    void Index();
    const Entry& EntryOf(const std::string& name) const;

    std::vector<Entry> m_entries;
    std::vector<std::string> m_names;
    std::unordered_map<std::string, size_t> m_indexes;
};

} // namespace Engine
