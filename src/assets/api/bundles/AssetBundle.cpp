/*
 * Wraps an opened archive, taking its name and direct dependencies once at construction, so both
 * stay readable without the manifest.
 */
#include "assets/api/bundles/AssetBundle.h"

#include "engine/content/bundles/BundleManifest.h"

namespace Tavro {

// The archive must not be null. The members rely on their declaration order: the name is read from
// the stored archive, then used to look up the dependencies.
AssetBundle::AssetBundle(Ref<BundleArchive> archive, const BundleManifest& manifest)
    : m_archive(std::move(archive))
    , m_name(m_archive->Name())
    , m_dependencies(manifest.DirectDependencies(m_name))
{
}

void AssetBundle::UnloadBundle()
{
    if (m_archive)
        m_archive->Unload(true);
}

} // namespace Tavro
