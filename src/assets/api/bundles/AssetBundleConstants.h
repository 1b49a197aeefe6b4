#pragma once

#include "engine/base/Namespaces.h"

#include <filesystem>
#include <string>

/// Where bundles lie, in the project and in the application's package.
namespace Tavro::AssetBundleConstants {

inline constexpr std::string_view PLATFORM_NAME = "android";
inline constexpr std::string_view MANIFEST_BUNDLE_NAME = PLATFORM_NAME;
inline constexpr std::string_view ASSET_BUNDLE_PATH = "Assets/AssetBundles";
inline constexpr std::string_view ASSET_BUNDLE_PLATFORM_PATH = "Assets/AssetBundles/android";
inline constexpr std::string_view MANIFEST_BUNDLE_PATH = "Assets/AssetBundles/android/android";
inline constexpr std::string_view STREAMING_ASSETS_BUNDLE_EXTENSION = "assetbundle";

std::filesystem::path StreamingAssetsPath();
std::filesystem::path StreamingAssetsPlatformPath();
/// Throws IoError for a name that leaves the folder.
std::filesystem::path StreamingAssetsBundlePath(std::string_view assetBundleName);

/// For authoring tools: a path inside their data folder, relative to the project. Any other stays as it is.
std::string ToProjectAssetPath(std::string_view input, std::string_view dataPath);

} // namespace Tavro::AssetBundleConstants
