/*
 * Keeps two maps in step: the open bundles by name, and for each dependency the names of the open
 * bundles that need it. AddBundle and RemoveBundle update both, and the queries read them without
 * changing anything.
 */
#include "assets/api/bundles/AssetBundleDependencyGraph.h"

#include "assets/api/bundles/AssetBundle.h"
#include "engine/base/Log.h"

namespace Tavro {

std::shared_ptr<AssetBundle> AssetBundleDependencyGraph::TryGetBundle(const std::string& assetBundleName) const
{
    const auto* bundle = m_bundles.TryGet(assetBundleName);
    return bundle ? *bundle : nullptr;
}

void AssetBundleDependencyGraph::AddBundle(std::shared_ptr<AssetBundle> assetBundle)
{
    // If the name is taken, try_emplace leaves the stored bundle in place and returns it, so the
    // comparison detects a different one. The throw comes before any dependents are recorded.
    if (m_bundles.try_emplace(assetBundle->Name(), assetBundle).first->second != assetBundle)
        throw InvalidOperationError("Found node with matching bundle name, but asset bundle didn't match!");
    for (const std::string& dependency : assetBundle->Dependencies())
        m_dependents[dependency].insert(assetBundle->Name());
}

void AssetBundleDependencyGraph::RemoveBundle(const std::string& assetBundleName)
{
    // This shared pointer keeps the bundle, and the name used below, alive while its map entry is
    // erased.
    const auto bundle = TryGetBundle(assetBundleName);
    if (!bundle)
        return;
    // Only its own needs are withdrawn. Bundles that depend on it stay recorded, so they count
    // again if it is reopened.
    for (const std::string& dependency : bundle->Dependencies())
        m_dependents[dependency].erase(bundle->Name());
    m_bundles.erase(bundle->Name());
}

bool AssetBundleDependencyGraph::HasLoadedDependents(const std::string& assetBundleName) const
{
    const auto dependents = m_dependents.find(assetBundleName);
    // Dependents may be recorded for a bundle that is not open yet, hence the separate check that
    // it is.
    return m_bundles.contains(assetBundleName) && dependents != m_dependents.end() && !dependents->second.empty();
}

bool AssetBundleDependencyGraph::HasResolvedAllDependencies(const std::string& assetBundleName) const
{
    const auto bundle = TryGetBundle(assetBundleName);
    if (!bundle)
        return false;
    // Works on a copy of the direct dependencies: if A needs B and C and only B is open, C remains
    // and the result is false. A bundle without dependencies is resolved at once.
    BundleNames missing = bundle->Dependencies();
    std::erase_if(missing, [&](const std::string& name) { return m_bundles.contains(name); });
    if (!missing.empty()) {
        LogInfo("[AssetBundleDependencyGraph] Missing dependencies for <color=orange>{}</color>: (Click to see all)\n"
                "<color=orange>{}</color>",
                assetBundleName, fmt::join(missing, "\n"));
    }
    return missing.empty();
}

} // namespace Tavro
