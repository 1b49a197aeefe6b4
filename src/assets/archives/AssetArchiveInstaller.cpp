/*
 * Offers the authored archives to the rest of the program through the container. Describe ties
 * each reference to its name in the stored data, and InstallBindings then binds the loaded
 * references. Ten of them go through a helper that tolerates a missing one, and three are bound
 * directly with options of their own. Two more services are bound by type, as no reference to them
 * is stored here.
 */
#include "assets/archives/AssetArchiveInstaller.h"

#include "assets/archives/ArtworkArchives.h"
#include "assets/archives/IconArchives.h"
#include "assets/archives/TavroBundledSpriteAtlasManager.h"
#include "di/Container.h"
#include "engine/base/Log.h"
#include "raid/emotes/RaidEmoteAssetArchive.h"

namespace Tavro {

namespace {

// A missing reference costs only its own binding: the error is logged and the installation goes on
// with the next archive.
template <class TArchive>
void BindArchiveInstance(Container& container, const Ref<TArchive>& instance)
{
    if (instance)
        container.BindInstance(instance).WithInterfaces().Queued();
    else
        LogError("Unable to bind archive: TArchive is null");
}

} // namespace

void AssetArchiveInstaller::Describe(TypeBuilder<AssetArchiveInstaller>& type)
{
    // The strings are the keys of the stored references. If a member is renamed, its string must
    // stay as the data has it, or the reference is no longer found.
    type.Field("m_narrativeStoryArchive", &AssetArchiveInstaller::m_narrativeStoryArchive)
        .Field("m_rewardIconAssetArchive", &AssetArchiveInstaller::m_rewardIconAssetArchive)
        .Field("m_xpIconArchive", &AssetArchiveInstaller::m_xpIconArchive)
        .Field("m_botOrvanisNameArchive", &AssetArchiveInstaller::m_botOrvanisNameArchive)
        .Field("m_uiFTUEAssetArchive", &AssetArchiveInstaller::m_uiFTUEAssetArchive)
        .Field("m_bountyBoardFrameArchive", &AssetArchiveInstaller::m_bountyBoardFrameArchive)
        .Field("m_bountyBoardCharacterIconArchive", &AssetArchiveInstaller::m_bountyBoardCharacterIconArchive)
        .Field("m_bountyBoardMissionIconArchive", &AssetArchiveInstaller::m_bountyBoardMissionIconArchive)
        .Field("m_currencyIconArchive", &AssetArchiveInstaller::m_currencyIconArchive)
        .Field("m_characterUnlockRewardIconArchive", &AssetArchiveInstaller::m_characterUnlockRewardIconArchive)
        .Field("m_splashImageArchive", &AssetArchiveInstaller::m_splashImageArchive)
        .Field("m_characterPortraitAssetArchive", &AssetArchiveInstaller::m_characterPortraitAssetArchive)
        .Field("m_bundledSpriteAtlasArchive", &AssetArchiveInstaller::m_bundledSpriteAtlasArchive);
}

void AssetArchiveInstaller::InstallBindings(Container& container)
{
    container.Bind<RaidEmoteAssetArchive>().As<IAsyncAssetArchive<Protos::Emote::EmoteType, Sprite>>();
    // These three differ from the helper's bindings: the stories are bound by their interfaces
    // only, the reward icons are not queued, and the experience icons are bound without their
    // interfaces.
    container.BindInstance(m_narrativeStoryArchive).InterfacesOnly().Queued();
    container.BindInstance(m_rewardIconAssetArchive).WithInterfaces();
    container.BindInstance(m_xpIconArchive).Queued();

    BindArchiveInstance(container, m_botOrvanisNameArchive);
    BindArchiveInstance(container, m_uiFTUEAssetArchive);
    BindArchiveInstance(container, m_bountyBoardFrameArchive);
    BindArchiveInstance(container, m_bountyBoardCharacterIconArchive);
    BindArchiveInstance(container, m_bountyBoardMissionIconArchive);
    BindArchiveInstance(container, m_currencyIconArchive);
    BindArchiveInstance(container, m_characterUnlockRewardIconArchive);
    BindArchiveInstance(container, m_splashImageArchive);
    BindArchiveInstance(container, m_characterPortraitAssetArchive);
    BindArchiveInstance(container, m_bundledSpriteAtlasArchive);

    // Marked eager, unlike the other bindings here.
    container.Bind<TavroBundledSpriteAtlasManager>().WithInterfaces().Eager();
}

} // namespace Tavro
