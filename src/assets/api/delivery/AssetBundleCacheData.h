#pragma once

#include "engine/base/DateTime.h"
#include "engine/content/bundles/BundleCache.h"
#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/asset/AssetFwd.h"

namespace Engine {
class BundleManifest;
}

namespace Tavro {

using Protos::Asset::AssetUrlProto;

/// One version of one bundle, and where it is read from.
struct AssetBundleCacheData {
    static constexpr double EXPIRE_AFTER_MINUTES = 5;

    static void Describe(TypeBuilder<AssetBundleCacheData>& type);
    /// What follows the platform folder in the entry's path. Logs an error, and gives the empty text, if there is
    /// no such folder or the name would lead out of one.
    static std::string GetAssetBundleName(const AssetUrlProto& proto);

    AssetBundleCacheData() = default;
    AssetBundleCacheData(std::string assetBundleName, std::string bundleUri);
    AssetBundleCacheData(const BundleManifest& manifest, std::string assetBundleName, std::string bundleUri);
    explicit AssetBundleCacheData(const AssetUrlProto& manifestUrlProto);
    AssetBundleCacheData(const BundleManifest& manifest, const AssetUrlProto& urlProto);

    bool HasExpired() const;
    bool IsAssetManifest() const;
    /// It lies in the application's package.
    bool IsStreamingAsset() const { return Uri.starts_with("file:") || Uri.starts_with("jar:file:"); }
    operator BundleKey() const { return {Name, BundleHash}; }

    /// The expiry counts, so each transfer's record is a key of its own.
    bool operator==(const AssetBundleCacheData& other) const
    {
        return Name == other.Name && BundleHash == other.BundleHash && Expiry == other.Expiry;
    }

    std::string Name;
    std::string ShortName; ///< What the server's digest calls it.
    std::string RawBundleHash;
    Hash128 BundleHash;
    std::optional<std::string> ServerChecksum;
    std::string Uri;
    DateTime Expiry;

private:
    void TakeHashFrom(const BundleManifest& manifest);
    void ParseHash() { BundleHash = Hash128::Parse(RawBundleHash); }
};

} // namespace Tavro

template <>
struct std::hash<Tavro::AssetBundleCacheData> {
    size_t operator()(const Tavro::AssetBundleCacheData& data) const noexcept
    {
        return std::hash<std::string>()(data.Name) * 397 ^ std::hash<Engine::Hash128>()(data.BundleHash);
    }
};
