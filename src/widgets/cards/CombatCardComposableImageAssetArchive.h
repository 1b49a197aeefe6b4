#pragma once

#include "assets/api/archives/IAssetArchive.h"
#include "combat/api/core/CombatCardDisplay.h"
#include "engine/graphics/Sprite.h"

namespace Tavro {

class IAssetBundleManager;

/// Loads a card's whole picture from the atlas of its bundle. It waits for no context: the card bundles are open
/// while the card icons' archive is active.
class CombatCardComposableImageAssetArchive final : public IAsyncAssetArchive<CombatCardDisplay, Sprite> {
public:
    static void Describe(TypeBuilder<CombatCardComposableImageAssetArchive>& type);

    Task<Ref<Sprite>> GetAsync(CombatCardDisplay display) override;

private:
    Ref<IAssetBundleManager> m_assetBundleManager;
};

} // namespace Tavro
