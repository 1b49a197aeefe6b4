#pragma once

#include "assets/archives/BundledSpriteArchiveBase.h"
#include "combat/api/core/CombatCardDisplay.h"

namespace Tavro {

/// The icons of combat cards, cut from the atlas of each card's bundle. Only the listed card bundles are loaded.
class CombatCardComposableIconImageAssetArchive final : public ListedSpriteArchiveBase,
                                                        public IAsyncAssetArchive<CombatCardDisplay, Sprite> {
public:
    static constexpr const char* ATLAS_PREFIX = "Atlas_";

    static void Describe(TypeBuilder<CombatCardComposableIconImageAssetArchive>& type);

    using BundledSpriteArchiveBase::GetAsync;
    Task<Ref<Sprite>> GetAsync(CombatCardDisplay display) override;

    /// "Atlas_" and the card's bundle name without its slashes.
    static std::string AtlasNameOf(const CombatCardDisplay& display);
};

} // namespace Tavro
