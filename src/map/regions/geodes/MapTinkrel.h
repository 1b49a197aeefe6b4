#pragma once

#include "assets/archives/BundledAssetArchiveBase.h"
#include "map/regions/geodes/MapRegionGeode.h"
#include "protocol/tinkrel/TinkrelCommonFwd.h"

namespace Tavro {

class CharacterModel;
class IPlayerAvatarInfo;
class MapTinkrelFactory;

/// The look of a geode that holds a companion: the companion itself, standing hidden behind the unknown proxy until
/// the geode is revealed, then spawning and turning to face the player.
class MapTinkrel final : public GeodeVisualsBase {
public:
    static void Describe(TypeBuilder<MapTinkrel>& type);

    Protos::Tinkrel::Tinkrel Tinkrel() const { return m_tinkrel; }
    const Ref<Tavro::CharacterModel>& CharacterModel() const { return m_characterModel; }

    /// Loads the companion's model, configured and hidden; empty when the companion has none.
    Task<Ref<Tavro::CharacterModel>> InitializeAsync(Protos::Tinkrel::Tinkrel tinkrel);
    bool IsInitialized() const { return bool(m_characterModel); }

    void SetRevealedModelActive(bool isActive) override;
    void SetRenderersActive(bool isActive) override;
    Ref<Engine::Animator> GetAnimator() override;
    void ActivateCharacter();
    void PlayDespawnAnimation();
    void ShowCharacter();
    void HideCharacter();

private:
    void OnAwake() override;
    void OnDestroy() override;
    void PlaySpawnAnimation();
    static Task<Ref<Tavro::CharacterModel>> Load(Ref<MapTinkrel> self, Protos::Tinkrel::Tinkrel tinkrel);
    void ConfigureModel(const Ref<Tavro::CharacterModel>& model);

    Ref<MapTinkrelFactory> m_mapTinkrelFactory;
    Ref<IPlayerAvatarInfo> m_avatarInfo;
    std::string m_spawnTriggerAnimName = "ShouldSpawn";
    std::string m_despawnTriggerAnimName = "ShouldDespawn";
    std::string m_isFollowerBoolName = "IsFollower";
    bool m_isFollower = false;
    Ref<Transform> m_tinkrelContainer;
    float m_localScaleMultiplier = 2;

    Protos::Tinkrel::Tinkrel m_tinkrel{};
    Ref<Tavro::CharacterModel> m_characterModel;
};

/// The map model of each companion that a geode can hold.
class TinkrelRelicPrefabAssetArchive final : public BundledAssetArchiveBase<Protos::Tinkrel::Tinkrel, MapTinkrel> {
public:
    static void Describe(TypeBuilder<TinkrelRelicPrefabAssetArchive>& type) { type.NoMembers(); }
};

} // namespace Tavro
