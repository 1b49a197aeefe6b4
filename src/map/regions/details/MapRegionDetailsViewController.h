/*
 * Declares the screen for one map region, a modal for a point of interest's picture, and two
 * formatters for countdowns. A region ID enters through Prepare, while the region's details, the
 * four signals and the results of collecting, streaks and cartridges each have a method of their
 * own to arrive by. Region state, reward availability, interactability and the current cartridge
 * are kept as members, so an update that carries one of them can be read together with the last
 * known values of the others.
 */
#pragma once

#include "engine/math/Color.h"
#include "map/api/regions/RegionState.h"
#include "map/api/regions/details/IMapRegionDetailsScreen.h"
#include "protocol/item/ItemFwd.h"
#include "signals/ISignalListener.h"
#include "widgets/regions/MapRegionDetailsViewControllerBase.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Tavro {

// The declarations below use these types only behind Ref, pointers, references or template
// arguments, so their names are enough here. Code that calls into them needs the full headers.
class AudioAssetManager;
class IGlobalMapSettings;
class IItemGameMasterTemplates;
class IMapRegionCartridgesManager;
class IMapRegionPOIManager;
class IPlayerAvatarInfo;
class IStreaksManager;
class ItemImageView;
class MapRegionRewardsManager;
class RawImageView;
class RegionStateManager;
class UIButton;
class UIWindow;
class LootBoxRewards;
class Reward;
struct CollectRegionRewardResult;
// Enough for PresentRewards, which takes an optional of it by value, because that is only declared
// here. Defining or calling the method needs the complete type.
struct MissionDetails;
struct MapPOIInteractabilityDidChangeSignal;
struct MapRegionBlockedStatusDidChangeSignal;
struct MapRegionRewardsAvailabilityDidChangeSignal;
struct MapRegionStateDidChangeSignal;
struct SetCartridgeResult;

/// The details of a point of interest's region: its title, description and picture, its class, the button that
/// collects its rewards with the countdown to the next, and its cartridge slot.
class MapRegionDetailsViewController final : public MapRegionDetailsViewControllerBase,
                                             public IMapRegionDetailsScreen,
                                             public ISignalListener<MapRegionStateDidChangeSignal>,
                                             public ISignalListener<MapRegionRewardsAvailabilityDidChangeSignal>,
                                             public ISignalListener<MapPOIInteractabilityDidChangeSignal>,
                                             public ISignalListener<MapRegionBlockedStatusDidChangeSignal> {
public:
    static void Describe(TypeBuilder<MapRegionDetailsViewController>& type);

    // The base is named in the call on purpose: an unqualified Prepare would find this override
    // again and recurse without end.
    void Prepare(const std::string& regionID) override { MapRegionDetailsViewControllerBase::Prepare(regionID); }

    // The signal's type picks the overload. Listening to a further signal takes both another
    // ISignalListener base and an overload to match, or the class stays abstract or the handler is
    // not reached through the listener.
    void OnSignalFired(const MapRegionStateDidChangeSignal& signal) override;
    void OnSignalFired(const MapRegionRewardsAvailabilityDidChangeSignal& signal) override;
    void OnSignalFired(const MapPOIInteractabilityDidChangeSignal& signal) override;
    void OnSignalFired(const MapRegionBlockedStatusDidChangeSignal& signal) override;

    void ShowPOIModal();
    void OverrideCollectButtonState(bool isActive);
    // This method and the three after it take the plain value instead of a signal, so a value
    // obtained in another way, such as a first query, can be passed in as well.
    void OnRegionStateUpdated(RegionState state);
    void OnRegionRewardsAvailabilityUpdated(bool areRewardsAvailable);
    void OnPOIInteractabilityUpdated(bool poiIsInteractable);
    void OnRegionBlockedStatusChanged(bool isBlocked);
    void OnCollectRewardsButtonTapped();
    void OnCartridgeDidTap();
    /// Installs the item picked for the region's empty slot.
    void OnItemDidSelectForCartridge(Corvane::SharedProtos::Item::ItemType itemType);

    /// What the help view shows: the countdown to the next collection, "" or the too-far text.
    std::string HelpText() const;

protected:
    // From here on come overrides of the base's hooks. They are protected, so outside code starts
    // the screen through Prepare and does not call them itself.
    void ConfigureViews() override;
    void ViewWillUnload() override;
    void OnPrepare(const std::string& regionID) override;
    void OnRegionDetailsReceived(const GetRegionDetailsResult& result) override;
    void OnUpdate() override;

private:
    void ConfigureButtons();
    void ConfigureCartridges();
    void ShowCartridge(const MapRegionCartridge& cartridge);
    void UpdateHelpText();
    void UpdateCartridgeTime();
    void OnRewardsCollected(const CollectRegionRewardResult& result);
    // The collected rewards are a reference and so must exist, while streakRewards is a pointer
    // and can be null. Test it before reading, whatever streakApplies says.
    void OnStreakChecked(const std::vector<Reward>& collected, const std::vector<Reward>* streakRewards,
                         bool streakApplies);
    void OnStreakTurnedIn(const std::optional<MissionDetails>& missionDetails);
    // Taking the shared_ptr by value gives the call its own share in the groups, so they stay
    // alive even if the caller drops its share while they are being presented.
    void PresentRewards(std::shared_ptr<std::vector<LootBoxRewards>> groups,
                        std::optional<MissionDetails> missionDetails);
    void OnCartridgeInstalled(const SetCartridgeResult& result);
    // Being const, this cannot update m_poiIsInteractable; a caller that wants the answer
    // remembered has to store it.
    bool IsPOIInteractable(const std::string& regionID) const;

    Ref<UIButton> m_collectRewardsButton;
    Color m_collectButtonActiveColor = Color::White();
    // Half of full strength in each colour channel with an alpha of 1, so a mid grey that is still
    // opaque.
    Color m_collectButtonInactiveColor{0.5F, 0.5F, 0.5F, 1};
    Ref<Nerin::UITextView> m_interactivityHelpText;
    Ref<UIButton> m_cartridgeButton;
    Ref<Nerin::UITextView> m_cartridgeNameTextView;
    Ref<Nerin::UITextView> m_cartridgeTimeTextView;
    Ref<Nerin::UITextView> m_cartridgeDeployerTextView;
    std::vector<Ref<SceneObject>> m_cartridgeToggleableObjects;
    std::vector<Ref<SceneObject>> m_cartridgeToggleableAmpOn;
    Ref<ItemImageView> m_cartridgeImage;
    // This ID has a default, whereas the three string IDs further down start as empty strings
    // until something sets them.
    std::string m_cartridgeTimeLeftStringID = "ID_CARTRIDGE_TIME_LEFT";
    std::vector<Ref<Engine::Sprite>> m_regionClassSprites;
    Ref<Engine::Image> m_regionClassBadge;
    Ref<Nerin::UITextView> m_regionDescriptionTextView;
    Ref<Nerin::UITextView> m_regionClassNameTextView;
    std::string m_cartridgeEmptyListTextID;
    std::string m_regionTooFarStringID;
    std::string m_regionRewardsCountdownFormatStringID;
    std::string m_missionTemplateID = "MISSION_STREAKS_DAILY_COLLECT_SIGNAL_POST";

    Ref<IMapRegionPOIManager> m_mapRegionPOIManager;
    Ref<IPlayerAvatarInfo> m_avatarInfo;
    Ref<IItemGameMasterTemplates> m_itemTemplates;
    Ref<RegionStateManager> m_regionStateManager;
    Ref<MapRegionRewardsManager> m_rewardsManager;
    Ref<IMapRegionCartridgesManager> m_cartridgesManager;
    Ref<IGlobalMapSettings> m_mapSettings;
    Ref<IStreaksManager> m_streaksManager;
    Ref<AudioAssetManager> m_audioAssetManager;
    Ref<UIWindow> m_uiWindow;

    // Until a first update arrives, the screen counts as having no region state, no rewards to
    // collect and a point of interest out of reach.
    RegionState m_regionState = RegionState::None;
    bool m_areRewardsAvailable = false;
    bool m_poiIsInteractable = false;
    // Empty means no cartridge, which is different from a cartridge with blank fields. It is held
    // by value, so the full type must be known here, and a newer cartridge shows only once it is
    // assigned.
    std::optional<MapRegionCartridge> m_currentCartridge;
    bool m_firstHelpTextRelayoutComplete = false;
};

/// A point of interest's picture, large, with its name and description.
class MapRegionPOIModalViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<MapRegionPOIModalViewController>& type);

    void Prepare(const std::string& name, const std::string& description, const Ref<Engine::Texture>& picture);

protected:
    // Empty because the modal adds no setup of its own; a body in the base, if it has one, is not
    // run either.
    void ConfigureViews() override {}

private:
    Ref<Nerin::UITextView> m_nameTextView;
    Ref<Nerin::UITextView> m_descriptionTextView;
    Ref<RawImageView> m_poiImage;
};

namespace RegionCountdown {
/// The whole minutes and the seconds, "65:00" for an hour and five minutes; nothing is dropped.
std::string MinutesAndSeconds(Duration remaining);
/// The whole hours, minutes and seconds, "26:00:00" for a day and two hours.
std::string HoursMinutesAndSeconds(Duration remaining);
} // namespace RegionCountdown

} // namespace Tavro
