#pragma once

#include "engine/content/bundles/BundleFile.h"

#include <filesystem>

/// Turns authored files into the bundles and the manifest that a content server hands out.
namespace Engine::BundlePacker {

inline constexpr std::string_view FILE_ENDING = ".assetbundle";

/// The ending of a drawing, a texture of shapes that is packed as a PNG picture: "Coin.png.json" becomes "Coin.png".
inline constexpr std::string_view DRAWING_ENDING = ".png.json";

/// Each folder that holds files is one bundle, named by its path.
std::vector<BundleFile> ReadFolders(const std::filesystem::path& folder);

/// The manifest bundle. A bundle depends on every other that its references lead to, however indirectly, because a
/// client opens only one level of dependencies. Throws ContentError for malformed JSON or a reference to no file.
BundleFile MakeManifest(std::string name, std::span<const BundleFile> bundles);

/// Makes the folder hold the bundles and their manifest as <name>.assetbundle, and no other bundle.
void Write(const std::filesystem::path& folder, std::string manifestName, std::span<const BundleFile> bundles);

} // namespace Engine::BundlePacker
