#pragma once

#include "engine/content/bundles/BundleArchive.h"

#include <filesystem>

/// The sandbox's own content, as the build left it.
namespace Sandbox::Authored {

/// Gives the running engine the built-in files and the default views.
void Mount();

/// Holds each bundle as <name>.assetbundle, and the manifest as android.assetbundle.
std::filesystem::path BundleFolder();
/// What the application ships beside its content, as the phone's streaming assets hold it.
std::filesystem::path StreamingFolder();
/// Holds a folder for each language, such as "en", of JSON files that give the texts by their ids.
std::filesystem::path TextFolder();
/// Opens every packed bundle without a download, for a test of what is in them.
std::vector<Ref<BundleArchive>> OpenAllBundles();

} // namespace Sandbox::Authored
