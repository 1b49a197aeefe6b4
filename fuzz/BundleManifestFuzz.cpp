/*
 * Loads arbitrary bytes as the manifest of a one-file bundle and follows each listed bundle's
 * dependencies to their hashes. A ContentError is an accepted refusal; another exception would
 * escape and end the run.
 */
#include "engine/content/bundles/BundleArchive.h"
#include "engine/content/bundles/BundleManifest.h"
#include "engine/runtime/Runtime.h"

using namespace Engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Runtime runtime;
    const auto archive = BundleArchive::Open({"android", {{"AssetBundleManifest.json", {data, data + size}}}});
    try {
        const auto manifest = archive->Load<BundleManifest>(BundleManifest::ASSET_NAME);
        // A null manifest yields an empty list, so the body never dereferences it.
        for (const std::string& name : manifest ? manifest->BundleNames() : std::vector<std::string>()) {
            for (const std::string& dependency : manifest->DirectDependencies(name))
                manifest->HashOf(dependency);
        }
    } catch (const ContentError&) {
    }
    return 0;
}
