#pragma once

#include "assets/api/archives/BundledSpriteInfo.h"
#include "assets/api/archives/IAssetArchive.h"
#include "assets/contexts/ScriptableAssetContextBase.h"
#include "engine/graphics/Sprite.h"

namespace Tavro {

class IAssetBundleManager;

/// Loads a sprite by the names of its bundle, its atlas and itself. A subclass says which bundles it needs.
class BundledSpriteArchiveBase : public ScriptableAssetContextBase,
                                 public IAsyncAssetArchive<BundledSpriteInfo, Sprite> {
public:
    static void Describe(TypeBuilder<BundledSpriteArchiveBase>& type);

    Task<Ref<Sprite>> GetAsync(BundledSpriteInfo spriteInfo) override;

protected:
    Ref<IAssetBundleManager> m_assetBundleManager;
};

/// A sprite archive whose bundles are simply listed.
class ListedSpriteArchiveBase : public BundledSpriteArchiveBase {
public:
    static void Describe(TypeBuilder<ListedSpriteArchiveBase>& type);

protected:
    BundleNames GetAssetBundleNames() const override { return m_assetBundleNames; }

private:
    BundleNames m_assetBundleNames;
};

} // namespace Tavro
