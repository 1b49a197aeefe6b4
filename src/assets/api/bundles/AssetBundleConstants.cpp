/*
 * Composes the paths of packaged bundles, each function extending the folder of the one before,
 * and converts authoring paths to project paths.
 */
#include "assets/api/bundles/AssetBundleConstants.h"

#include "engine/base/Files.h"
#include "engine/ports/Folders.h"

#include <fmt/format.h>

namespace Tavro::AssetBundleConstants {

std::filesystem::path StreamingAssetsPath()
{
    return Folders::StreamingAssets() / "AssetBundles";
}

std::filesystem::path StreamingAssetsPlatformPath()
{
    return StreamingAssetsPath() / PLATFORM_NAME;
}

// For a bundle named "ui" the path ends in AssetBundles/android/ui.assetbundle.
std::filesystem::path StreamingAssetsBundlePath(std::string_view assetBundleName)
{
    return Files::Inside(StreamingAssetsPlatformPath(),
                         fmt::format("{}.{}", assetBundleName, STREAMING_ASSETS_BUNDLE_EXTENSION));
}

// With the data path "/p/Assets", the input "/p/Assets/Art/a.png" loses its first 9 characters and
// becomes "Assets/Art/a.png".
std::string ToProjectAssetPath(std::string_view input, std::string_view dataPath)
{
    return input.starts_with(dataPath) ? fmt::format("Assets{}", input.substr(dataPath.size())) : std::string(input);
}

} // namespace Tavro::AssetBundleConstants
