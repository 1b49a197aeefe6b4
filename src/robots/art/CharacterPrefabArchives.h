#pragma once

#include "assets/api/archives/IAssetArchive.h"
#include "assets/api/archives/IAssetGameMasterTemplates.h"
#include "assets/contexts/AssetContextWithGMTBundleBase.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/common/CharacterFwd.h"

namespace Engine {
class Sprite;
}

namespace Tavro {

class CharacterModel;
class IAssetBundleManager;
class ICharacterSettings;
class SerializableAssetContextConfiguration;

/// A context whose bundles are the robots' own, as their asset templates name them, with an authored scope.
class CharacterAssetContextBase : public AssetContextWithGMTBundleBase<IAssetGameMasterTemplates> {
public:
    static void Describe(TypeBuilder<CharacterAssetContextBase>& type);

    GameState Scope() const override;
    bool ActivateImmediately() const override;
    bool RequiresAllBundlesLoaded() const override;

    const Ref<IAssetBundleManager>& AssetBundleManager() const { return m_assetBundleManager; }
    const Ref<IAssetGameMasterTemplates>& AssetTemplates() const { return m_assetTemplates; }

protected:
    /// What a look-up with sub-assets finds, once the context is active: nothing, as the robots' assets have none.
    Task<AssetList<>> NoSubAssetsOnceActivated();

private:
    Ref<SerializableAssetContextConfiguration> m_assetContextConfiguration;
    Ref<IAssetBundleManager> m_assetBundleManager;
    Ref<IAssetGameMasterTemplates> m_assetTemplates;
};

/// The model templates of one use of the robots: each subclass names which template of a robot's asset data.
class CharacterPrefabArchiveBase : public CharacterAssetContextBase,
                                   public IAsyncAssetArchive<Protos::Common::Character, CharacterModel> {
public:
    static void Describe(TypeBuilder<CharacterPrefabArchiveBase>& type) { type.NoMembers(); }

    /// The template, not an instance; empty, with an error, when the robot has none.
    Task<Ref<CharacterModel>> GetAsync(Protos::Common::Character character) override;
    virtual std::string GetPrefabName(const CharacterAssetData& assetData) const = 0;

protected:
    BundleNames GetUpdatedBundles() override;
    Task<AssetList<>> GetSubAssetsOfTypeAsync(Protos::Common::Character, const Type&) override;

private:
    static Task<Ref<CharacterModel>> Load(Ref<CharacterPrefabArchiveBase> archive, Protos::Common::Character character);
};

/// The robots' models in combat.
class CombatCharacterPrefabArchive final : public CharacterPrefabArchiveBase {
public:
    static void Describe(TypeBuilder<CombatCharacterPrefabArchive>& type) { type.NoMembers(); }
    std::string GetPrefabName(const CharacterAssetData& assetData) const override { return assetData.CombatPrefabName; }
};

/// The robots' models on the map.
class MapCharacterPrefabArchive final : public CharacterPrefabArchiveBase {
public:
    static void Describe(TypeBuilder<MapCharacterPrefabArchive>& type) { type.NoMembers(); }
    std::string GetPrefabName(const CharacterAssetData& assetData) const override { return assetData.MapPrefabName; }
};

/// The robots' models at a raid's point of interest.
class RaidPOICharacterPrefabArchive final : public CharacterPrefabArchiveBase {
public:
    static void Describe(TypeBuilder<RaidPOICharacterPrefabArchive>& type) { type.NoMembers(); }
    std::string GetPrefabName(const CharacterAssetData& assetData) const override
    {
        return assetData.RaidPOIPrefabName;
    }
};

/// The robots' models inside screens.
class UICharacterPrefabArchive final : public CharacterPrefabArchiveBase {
public:
    static void Describe(TypeBuilder<UICharacterPrefabArchive>& type) { type.NoMembers(); }
    std::string GetPrefabName(const CharacterAssetData& assetData) const override { return assetData.UIPrefabName; }
};

/// The robots' models behind a raid.
class RaidBackgroundCharacterPrefabArchive final : public CharacterPrefabArchiveBase {
public:
    static void Describe(TypeBuilder<RaidBackgroundCharacterPrefabArchive>& type) { type.NoMembers(); }
    std::string GetPrefabName(const CharacterAssetData& assetData) const override
    {
        return assetData.RaidBackgroundPrefabName;
    }
};

/// Each robot's small portrait, from its own portrait bundle; the default portrait for a robot with no asset data.
class CharacterPortraitArchive final : public CharacterAssetContextBase,
                                       public IAsyncAssetArchive<Protos::Common::Character, Engine::Sprite> {
public:
    static constexpr std::string_view AssetBundleCharacterFtueSuffix = "_ftue";
    static constexpr std::string_view AssetBundlePortraitSuffix = "portrait";

    static void Describe(TypeBuilder<CharacterPortraitArchive>& type);

    Task<Ref<Engine::Sprite>> GetAsync(Protos::Common::Character character) override;
    /// The first-time bundle's portraits are the main bundle's.
    static std::string CreatePortraitBundleName(const CharacterAssetData& assetData);

protected:
    BundleNames GetUpdatedBundles() override;
    Task<AssetList<>> GetSubAssetsOfTypeAsync(Protos::Common::Character, const Type&) override;

private:
    static Task<Ref<Engine::Sprite>> Load(Ref<CharacterPortraitArchive> archive, Protos::Common::Character character);

    Ref<ICharacterSettings> m_characterSettings;
};

} // namespace Tavro
