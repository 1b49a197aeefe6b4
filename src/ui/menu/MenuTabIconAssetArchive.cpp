/*
 * Finds the template for an icon and loads the sprite it names from one fixed asset bundle.
 */
#include "ui/menu/MenuTabIconAssetArchive.h"

#include "assets/api/bundles/IAssetBundleManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void MenuTabIconAssetArchive::Describe(TypeBuilder<MenuTabIconAssetArchive>& type)
{
    type.Inject(&MenuTabIconAssetArchive::m_assetBundleManager)
        .Inject(&MenuTabIconAssetArchive::m_menuTabIconTemplates);
}

Task<Ref<Sprite>> MenuTabIconAssetArchive::GetAsync(Protos::UI::MenuTabIcon portrait)
{
    const MenuTabIconTemplate* icon = m_menuTabIconTemplates->TryGetTemplate(portrait);
    // Without a template there is no sprite name to load, so the error is logged and the result is
    // null, which callers have to expect.
    if (!icon) {
        LogError("Failed loading {} sprite: No asset template exists", portrait);
        co_return nullptr;
    }
    co_return co_await m_assetBundleManager->TryLoadAssetAsync<Sprite>(ASSET_BUNDLE_NAME, icon->Icon);
}

} // namespace Tavro
