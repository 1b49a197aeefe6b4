#pragma once

#include "assets/api/archives/IAssetArchive.h"
#include "engine/graphics/Sprite.h"
#include "ui/api/menu/IMenuTabIconTemplates.h"

namespace Tavro {

class IAssetBundleManager;

/// Loads the sprite that the server's template names for a tab's icon.
class MenuTabIconAssetArchive final : public IAsyncAssetArchive<Protos::UI::MenuTabIcon, Sprite> {
public:
    static constexpr const char* ASSET_BUNDLE_NAME = "ui/ui_menu_tab_icons";

    static void Describe(TypeBuilder<MenuTabIconAssetArchive>& type);

    Task<Ref<Sprite>> GetAsync(Protos::UI::MenuTabIcon portrait) override;

private:
    Ref<IAssetBundleManager> m_assetBundleManager;
    Ref<IMenuTabIconTemplates> m_menuTabIconTemplates;
};

} // namespace Tavro
