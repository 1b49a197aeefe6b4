#pragma once

#include "assets/archives/BundledAssetArchiveBase.h"
#include "core/animation/AnimationControllerBase.h"
#include "di/Factory.h"
#include "map/regions/poi/MapRegionPOIBase.h"
#include "raid/api/records/MapRaidData.h"

#include <optional>

namespace Tavro {

class CharacterFactory;
class CharacterModel;
class IGlobalMapSettings;
class MapSettings;
class RaidPOIInfoView;

enum class RaidPOICharacterAnimationID : int32_t { None = 0, Spawn = 1, Despawn = 2, Emote = 3, Pending = 4 };

/// One animation of the raid's boss preview: its id and the parameter that starts it.
struct RaidPOICharacterAnimationMetadata {
    static void Describe(TypeBuilder<RaidPOICharacterAnimationMetadata>& type);

    std::vector<RaidPOICharacterAnimationID> IDs() const { return {m_id}; }
    std::vector<AnimationOption> Options() const { return {m_option}; }

    RaidPOICharacterAnimationID m_id = RaidPOICharacterAnimationID::None;
    AnimationOption m_option;
};

/// Plays the boss preview that stands at a raid's point of interest: it rises, sinks, waits or stands done.
class RaidPOICharacterAnimationController final
    : public AnimationControllerBase<RaidPOICharacterAnimationMetadata, RaidPOICharacterAnimationID> {
public:
    static void Describe(TypeBuilder<RaidPOICharacterAnimationController>& type);

    RaidPOICharacterAnimationController();

    void SetRaidDifficulty(int32_t difficulty);
    void SetPending(bool active);
    void SetComplete(bool active);

protected:
    void OnAwake() override;

private:
    std::string m_raidDifficultyAnimParameterName = "RaidDifficulty";
    int32_t m_raidDifficultyAnimParameterHash = 0;
    std::string m_pendingParameterName = "IsPending";
    std::string m_completeParameterName = "IsComplete";
};

/// The ornament of a raid that belongs to a local story's dropship.
class RaidHat final : public Component {
public:
    static void Describe(TypeBuilder<RaidHat>& type);

private:
    Ref<Engine::Animator> m_animator;
};

class RaidHatAssetArchive final : public BundledAssetArchiveBase<RaidHatType, RaidHat> {
public:
    static void Describe(TypeBuilder<RaidHatAssetArchive>& type) { type.NoMembers(); }
};

/// A region's point of interest while a raid is on it: its animator follows the raid's state by the server's clock,
/// it is usable within the raid's reach unless the raid is not open, and the last floor's enemy stands on it while
/// the player is near.
class MapRegionRaidPOI final : public MapRegionPOIBase {
public:
    static constexpr uint32_t TickFrequency = 30;

    static void Describe(TypeBuilder<MapRegionRaidPOI>& type);

    void SetRaidData(const MapRaidData& raidData);
    const std::optional<MapRaidData>& RaidData() const { return m_raidData; }
    bool PoiIsActive() const { return m_raidData.has_value(); }
    MapRaidState RaidStatus() const { return m_raidStatus; }
    const Ref<CharacterModel>& PreviewCharacter() const { return m_previewCharacter; }
    const Ref<RaidHat>& Hat() const { return m_instantiatedHat; }
    bool IsBossAssetActive() const { return m_bossAssetActive; }

    void TriggerBossPreviewSpawnAnimation() { SetBossSpawnAnimation(true); }
    void TriggerBossPreviewDespawnAnimation() { SetBossSpawnAnimation(false); }

    void OnDespawned() override;
    POICategory Category() const override { return POICategory::Raid; }
    Length MaxInteractionDistance() const override;

protected:
    void OnInteractabilityChanged(bool isInteractable) override;
    void OnPlayerAvatarDistanceUpdated(float sqDistToAvatar) override;
    void OnUpdate() override;

private:
    static Task<> LoadHat(Ref<MapRegionRaidPOI> poi, RaidHatType hatType);
    static Task<> LoadPreview(Ref<MapRegionRaidPOI> poi, Protos::Common::Character character);
    void UpdateState(const MapRaidData& raidData);
    void ApplyVisualState(bool force);
    void TryBossPreview();
    void SetBossPreview(bool active);
    void SetBossSpawnAnimation(bool on);
    void SetAnimatorBool(const std::string& name, bool value);

    std::optional<MapRaidData> m_raidData;
    Ref<IGlobalMapSettings> m_globalMapSettings;
    Ref<MapSettings> m_mapSettings;
    Ref<CharacterFactory> m_characterFactory;
    Ref<RaidHatAssetArchive> m_raidHatAssetArchive;
    Ref<Container> m_container;
    MapRaidState m_raidStatus = MapRaidState::None;
    Ref<Engine::Animator> m_animator;
    std::string m_isPreviewActiveAnimParamName = "IsBossPreviewActive";
    std::string m_isInteractableAnimParamName = "IsInteractable";
    std::string m_raidDifficultyAnimParamName = "RaidDifficulty";
    std::string m_isPendingAnimParamName = "IsPending";
    std::string m_isActiveAnimParamName = "IsActive";
    std::string m_isCompleteAnimParamName = "IsComplete";
    Ref<Engine::Transform> m_previewCharacterParentTransform;
    Ref<Engine::Transform> m_hatTransform;
    Ref<RaidPOIInfoView> m_raidInfoView;
    Ref<CharacterModel> m_previewCharacter;
    Ref<RaidPOICharacterAnimationController> m_previewCharacterAnimController;
    Ref<RaidHat> m_instantiatedHat;
    bool m_raidStatusChanged = false;
    bool m_inRangePrevious = false;
    bool m_inRangeCurrent = false;
    bool m_hasLocalStory = false;
    bool m_bossAssetActive = false;
    bool m_isLoadingHat = false;
    bool m_isLoadingPreview = false;
    uint32_t m_tick = 0;
};

} // namespace Tavro
