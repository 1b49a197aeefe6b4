/*
 * Loads robots' models and portraits from asset bundles. A request waits for the archive's context
 * to become active, looks up the robot's asset data, and then asks the bundle manager for the
 * asset that data names. The shared base supplies scope, activation and bundle rules from an
 * injected configuration, while the derived archives decide which bundles the context covers and
 * which asset is picked.
 */
#include "robots/art/CharacterPrefabArchives.h"

#include "assets/api/bundles/IAssetBundleManager.h"
#include "assets/contexts/SerializableAssetContextConfiguration.h"
#include "characters/api/models/ICharacterSettings.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "protocol/common/Character.h"
#include "robots/models/CharacterModel.h"

namespace Tavro {

void CharacterAssetContextBase::Describe(TypeBuilder<CharacterAssetContextBase>& type)
{
    type.Inject(&CharacterAssetContextBase::m_assetContextConfiguration)
        .Inject(&CharacterAssetContextBase::m_assetBundleManager)
        .Inject(&CharacterAssetContextBase::m_assetTemplates);
}

GameState CharacterAssetContextBase::Scope() const
{
    return m_assetContextConfiguration->Scope();
}

bool CharacterAssetContextBase::ActivateImmediately() const
{
    return m_assetContextConfiguration->ActivateImmediately();
}

bool CharacterAssetContextBase::RequiresAllBundlesLoaded() const
{
    return m_assetContextConfiguration->RequiresAllBundlesLoaded();
}

Task<AssetList<>> CharacterAssetContextBase::NoSubAssetsOnceActivated()
{
    // The outcome of the wait is not looked at: the list is empty either way.
    co_await UntilContextActivatedAsync();
    co_return AssetList<>{};
}

Task<Ref<CharacterModel>> CharacterPrefabArchiveBase::GetAsync(Protos::Common::Character character)
{
    return Load(this, character);
}

// Static, with the archive passed as a Ref, so that the coroutine can test after a wait whether
// the archive is still there; a bare this could not be tested.
Task<Ref<CharacterModel>> CharacterPrefabArchiveBase::Load(Ref<CharacterPrefabArchiveBase> archive,
                                                           Protos::Common::Character character)
{
    // The order matters: the wait comes first, and the reference is tested only once it is over,
    // before the archive is used again.
    if (!co_await archive->UntilContextActivatedAsync() || !archive)
        co_return nullptr;
    const CharacterAssetData* assetData = archive->AssetTemplates()->TryGetCharacterAssetData(character);
    if (!assetData) {
        LogError("Failed loading {0} prefab: No asset template exists", Engine::EnumName(character));
        co_return nullptr;
    }
    // The virtual call is what makes the archives differ: each returns another name from the same
    // asset data. The name is kept because the error below needs it after the load.
    const std::string prefabName = archive->GetPrefabName(*assetData);
    const Ref<CharacterModel> prefab = co_await archive->AssetBundleManager()->TryLoadAssetAsync<CharacterModel>(
        assetData->AssetBundleName, prefabName);
    if (!prefab)
        LogError("Failed loading {0} prefab: Couldn't find prefab with name `{1}`", Engine::EnumName(character),
                 prefabName);
    co_return prefab;
}

BundleNames CharacterPrefabArchiveBase::GetUpdatedBundles()
{
    BundleNames names;
    for (const CharacterAssetData* assetData : AssetTemplates()->CharacterAssets()) {
        // Robots that are not enabled add no bundle to the context.
        if (assetData->IsEnabled)
            names.push_back(assetData->AssetBundleName);
    }
    return names;
}

Task<AssetList<>> CharacterPrefabArchiveBase::GetSubAssetsOfTypeAsync(Protos::Common::Character, const Type&)
{
    return NoSubAssetsOnceActivated();
}

void CharacterPortraitArchive::Describe(TypeBuilder<CharacterPortraitArchive>& type)
{
    type.Inject(&CharacterPortraitArchive::m_characterSettings);
}

std::string CharacterPortraitArchive::CreatePortraitBundleName(const CharacterAssetData& assetData)
{
    // Both "robot_ftue" and "robot" become "robot-portrait": the five characters of the suffix are
    // cut first, then the hyphen and portrait suffix are added.
    std::string name = assetData.AssetBundleName;
    if (name.ends_with(AssetBundleCharacterFtueSuffix)) {
        // The end test is exact; the place to cut is found ignoring case, which at the end finds the same place.
        name.erase(name.size() - AssetBundleCharacterFtueSuffix.size());
    }
    return name + "-" + std::string(AssetBundlePortraitSuffix);
}

BundleNames CharacterPortraitArchive::GetUpdatedBundles()
{
    BundleNames names;
    for (const CharacterAssetData* assetData : AssetTemplates()->CharacterAssets()) {
        // Uses the same helper as Load, so the bundles listed and the bundles asked for are named
        // alike. Two entries that differ only in the first-time suffix list the same name twice.
        if (assetData->IsEnabled)
            names.push_back(CreatePortraitBundleName(*assetData));
    }
    return names;
}

Task<AssetList<>> CharacterPortraitArchive::GetSubAssetsOfTypeAsync(Protos::Common::Character, const Type&)
{
    return NoSubAssetsOnceActivated();
}

Task<Ref<Engine::Sprite>> CharacterPortraitArchive::GetAsync(Protos::Common::Character character)
{
    return Load(this, character);
}

Task<Ref<Engine::Sprite>> CharacterPortraitArchive::Load(Ref<CharacterPortraitArchive> archive,
                                                         Protos::Common::Character character)
{
    if (!co_await archive->UntilContextActivatedAsync() || !archive)
        co_return nullptr;
    const CharacterAssetData* assetData = archive->AssetTemplates()->TryGetCharacterAssetData(character);
    // Only missing asset data leads to the default portrait, and no error is logged. The result of
    // the load below is passed on as it is.
    if (!assetData)
        co_return archive->m_characterSettings->DefaultPortraitImage();
    co_return co_await archive->AssetBundleManager()->TryLoadAssetAsync<Engine::Sprite>(
        CreatePortraitBundleName(*assetData), assetData->AssetSmallIcon);
}

} // namespace Tavro
