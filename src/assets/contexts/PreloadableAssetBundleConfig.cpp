/*
 * Decides by exact name or by pattern whether AlwaysLoadedAssetContext includes a bundle. The
 * patterns are compiled once after loading, since that context tests every available bundle each
 * time it is asked for its names.
 */
#include "assets/contexts/PreloadableAssetBundleConfig.h"

#include "assets/api/bundles/AssetBundleConstants.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void PreloadableAssetBundleConfig::Describe(TypeBuilder<PreloadableAssetBundleConfig>& type)
{
    type.Field<&PreloadableAssetBundleConfig::m_preloadableAssetBundles>()
        .Field<&PreloadableAssetBundleConfig::m_namePatterns>()
        .AfterLoad(&PreloadableAssetBundleConfig::CompilePatterns);
}

bool PreloadableAssetBundleConfig::IsPreloadable(const std::string& assetBundleName) const
{
    // Tested first, so that neither the list nor a broad pattern can let the manifest bundle in.
    if (assetBundleName == AssetBundleConstants::MANIFEST_BUNDLE_NAME)
        return false;
    return m_preloadableAssetBundles.contains(assetBundleName)
           || std::ranges::any_of(m_compiledPatterns,
                                  [&](const Pattern& pattern) { return pattern.IsFoundIn(assetBundleName); });
}

void PreloadableAssetBundleConfig::CompilePatterns()
{
    // Replaces the whole list, so loading the asset again does not pile up patterns.
    m_compiledPatterns = std::vector<Pattern>(m_namePatterns.begin(), m_namePatterns.end());
}

} // namespace Tavro
