/*
 * Finds a guild picture in two steps: the portrait leads to a template, and the template's icon
 * name leads to a sprite in one fixed asset bundle. TryGet does this at once, while GetAsync waits
 * for the asset. Both give null for a portrait without a template.
 */
#include "social/guilds/GuildProfilePictureAssetArchive.h"

#include "assets/api/bundles/IAssetBundleManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/guild/GuildAvatar.h"
#include "social/api/guilds/IGuildPortraitTemplates.h"

namespace Tavro {

void GuildProfilePictureAssetArchive::Describe(TypeBuilder<GuildProfilePictureAssetArchive>& type)
{
    // OpenBundle uses the injected bundle manager, so it is registered to run after injection and
    // not from a constructor.
    type.Inject(&GuildProfilePictureAssetArchive::m_assetBundleManager)
        .Inject(&GuildProfilePictureAssetArchive::m_portraitTemplates)
        .AfterInject(&GuildProfilePictureAssetArchive::OpenBundle);
}

void GuildProfilePictureAssetArchive::OpenBundle()
{
    // The screens ask for pictures at once, so the bundle is opened ahead of them.
    m_assetBundleManager->LoadAssetBundle(c_assetBundleName);
}

Ref<Sprite> GuildProfilePictureAssetArchive::TryGet(Protos::Guild::GuildPortrait portrait) const
{
    const GuildPortraitTemplate* found = m_portraitTemplates->TryGetTemplate(portrait);
    if (!found)
        return nullptr;
    return m_assetBundleManager->TryLoadAsset<Sprite>(c_assetBundleName, found->Icon);
}

Task<Ref<Sprite>> GuildProfilePictureAssetArchive::GetAsync(Protos::Guild::GuildPortrait portrait)
{
    // Passing this as a Ref gives the coroutine its own reference to the archive, which a member
    // coroutine would not hold.
    return Load(this, portrait);
}

Task<Ref<Sprite>> GuildProfilePictureAssetArchive::Load(Ref<GuildProfilePictureAssetArchive> archive,
                                                        Protos::Guild::GuildPortrait portrait)
{
    const GuildPortraitTemplate* found = archive->m_portraitTemplates->TryGetTemplate(portrait);
    if (!found) {
        // Unlike TryGet, the asynchronous path logs the missing template before it returns null.
        LogError("Failed loading {0} sprite: No asset template exists", portrait);
        co_return nullptr;
    }
    const Ref<IAssetBundleManager> bundles = archive->m_assetBundleManager;
    co_return co_await bundles->TryLoadAssetAsync<Sprite>(c_assetBundleName, found->Icon);
}

} // namespace Tavro
