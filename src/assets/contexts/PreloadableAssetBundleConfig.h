#pragma once

#include "assets/api/bundles/AssetLoading.h"
#include "engine/base/Pattern.h"
#include "engine/scene/Asset.h"

namespace Tavro {

/// Says which bundles stay open all the time: by name, or by regular expressions that are searched in the name.
class PreloadableAssetBundleConfig final : public Asset {
public:
    static void Describe(TypeBuilder<PreloadableAssetBundleConfig>& type);

    bool IsPreloadable(const std::string& assetBundleName) const;

private:
    void CompilePatterns();

    BundleNameSet m_preloadableAssetBundles;
    std::vector<std::string> m_namePatterns;
    std::vector<Pattern> m_compiledPatterns;
};

} // namespace Tavro
