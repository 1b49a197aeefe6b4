/*
 * Builds the record of one bundle version from a name, a server entry or a manifest, and restores
 * it from stored data. The constructors delegate to one another: name, address and expiry are set
 * first, then the server's short name and checksum, and the hash last, since the manifest is asked
 * for it by name. A record built without a manifest keeps the default hash. The hash is held both
 * as a value and as text, and only the text is stored.
 */
#include "assets/api/delivery/AssetBundleCacheData.h"

#include "assets/api/bundles/AssetBundleConstants.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/content/bundles/BundleManifest.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "protocol/asset/Asset.h"

#include <algorithm>

namespace Tavro {

namespace {

constexpr std::string_view PLATFORM_PATH_TOKEN = "/android/";

char AsciiLower(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

} // namespace

void AssetBundleCacheData::Describe(TypeBuilder<AssetBundleCacheData>& type)
{
    // BundleHash itself is not described. Its text is stored under that name, and ParseHash must
    // run after loading to bring the value back.
    type.Field<&AssetBundleCacheData::Name>()
        .Field<&AssetBundleCacheData::ShortName>()
        .Field<&AssetBundleCacheData::RawBundleHash>("BundleHash")
        .Field<&AssetBundleCacheData::ServerChecksum>()
        .Field<&AssetBundleCacheData::Uri>()
        .Field<&AssetBundleCacheData::Expiry>()
        .AfterLoad(&AssetBundleCacheData::ParseHash);
}

std::string AssetBundleCacheData::GetAssetBundleName(const AssetUrlProto& proto)
{
    const std::string& source = proto.AssetPath.empty() ? proto.Url : proto.AssetPath;
    // Only the source is lowered, so the token must stay in lower case. The last match counts:
    // "x/Android/y/android/ui/icons" gives "ui/icons".
    const auto token = std::ranges::find_end(source, PLATFORM_PATH_TOKEN, {}, AsciiLower);
    if (token.empty()) {
        LogError("[AssetBundleCacheData] Provided AssetBundle URL with short-name {0} does not follow expected "
                 "convention defined by editor-script GenerateAssetBundleCSV, used for preparing AssetBundles for CDN "
                 "upload.",
                 proto.AssetName.empty() ? "INVALID_NAME" : proto.AssetName);
        return {};
    }
    std::string name(token.end(), source.end());
    if (!Files::StaysInside(name)) {
        LogError("[AssetBundleCacheData] Refused the bundle name '{}', which leaves its folder.", name);
        return {};
    }
    return name;
}

// ShortName copies the member, not the parameter, which has been moved from by then. This relies
// on Name being declared first.
AssetBundleCacheData::AssetBundleCacheData(std::string assetBundleName, std::string bundleUri)
    : Name(std::move(assetBundleName))
    , ShortName(Name)
    , Uri(std::move(bundleUri))
    , Expiry(Time::UtcNow() + Duration::FromMinutes(EXPIRE_AFTER_MINUTES))
{
}

AssetBundleCacheData::AssetBundleCacheData(const BundleManifest& manifest, std::string assetBundleName,
                                           std::string bundleUri)
    : AssetBundleCacheData(std::move(assetBundleName), std::move(bundleUri))
{
    TakeHashFrom(manifest);
}

// An entry without a usable name still gives a record, whose Name is empty.
AssetBundleCacheData::AssetBundleCacheData(const AssetUrlProto& manifestUrlProto)
    : AssetBundleCacheData(GetAssetBundleName(manifestUrlProto), manifestUrlProto.Url)
{
    ShortName = manifestUrlProto.AssetName;
    ServerChecksum = manifestUrlProto.Checksum;
}

AssetBundleCacheData::AssetBundleCacheData(const BundleManifest& manifest, const AssetUrlProto& urlProto)
    : AssetBundleCacheData(urlProto)
{
    TakeHashFrom(manifest);
}

bool AssetBundleCacheData::HasExpired() const
{
    // The limit itself counts as expired: a record made at 12:00 expires at 12:05 sharp.
    return Time::UtcNow() >= Expiry;
}

bool AssetBundleCacheData::IsAssetManifest() const
{
    return Name == AssetBundleConstants::MANIFEST_BUNDLE_NAME;
}

void AssetBundleCacheData::TakeHashFrom(const BundleManifest& manifest)
{
    // The manifest bundle is not looked up in the manifest and gets the default hash. The text is
    // renewed with the value so that both agree.
    BundleHash = IsAssetManifest() ? Hash128() : manifest.HashOf(Name);
    RawBundleHash = BundleHash.ToString();
}

} // namespace Tavro
