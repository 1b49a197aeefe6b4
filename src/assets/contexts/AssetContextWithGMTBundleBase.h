/*
 * Caches the bundle names that a subclass derives from its templates. A template update only sets
 * a flag, so several updates in a row cost a single rebuild at the next request.
 */
#pragma once

#include "assets/contexts/AssetContextBase.h"
#include "signals/ISignalListener.h"
#include "signals/TemplateSignals.h"

namespace Tavro {

/// A context whose bundles are named by one family of game-master templates.
template <class TTemplate>
class AssetContextWithGMTBundleBase : public AssetContextBase,
                                      public ISignalListener<GameMasterTemplateDidUpdateSignal<TTemplate>> {
public:
    const BundleNames& AssetBundleNames() override
    {
        // The exchange stands first so that the flag is cleared even when the cache is empty. An
        // empty result is not kept: the subclass is asked again on each call until it has names.
        if (!std::exchange(m_archiveIsDirty, false) && !m_cachedAssetBundleNames.empty())
            return m_cachedAssetBundleNames;
        m_cachedAssetBundleNames.clear();
        // The first occurrence keeps its place, so a, b, a becomes a, b.
        for (BundleNameSet seen; std::string & name : GetUpdatedBundles()) {
            if (seen.insert(name).second)
                m_cachedAssetBundleNames.push_back(std::move(name));
        }
        return m_cachedAssetBundleNames;
    }

    bool RequiresAllBundlesLoaded() const override { return false; }
    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<TTemplate>&) override { m_archiveIsDirty = true; }

protected:
    virtual BundleNames GetUpdatedBundles() = 0;

private:
    BundleNames m_cachedAssetBundleNames;
    bool m_archiveIsDirty = false;
};

} // namespace Tavro
