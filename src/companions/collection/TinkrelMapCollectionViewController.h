/*
 * Holds one geode's collect, reveal and level-up sequence in a single screen controller, so the
 * steps share its members. Prepare brings in the geode, the relic spawn data, the spawned map
 * object and a callback; later input arrives as taps, as two signals and as replies to requests.
 * What a later step needs, such as the record, the cards before and after an upgrade and its cost,
 * stays in members between those calls.
 */
#pragma once

#include "combat/api/core/CombatCard.h"
#include "companions/api/TinkrelInventoryRecord.h"
#include "companions/api/TinkrelTemplate.h"
#include "companions/api/collection/ITinkrelCollectionScreen.h"
#include "companions/reveal/TinkrelRevealObjects.h"
#include "engine/routine/Task.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/api/costs/Cost.h"
#include "map/api/regions/geodes/MapGeodeData.h"
#include "protocol/tinkrel/TinkrelV3RpcFwd.h"
#include "signals/ISignalListener.h"
#include "signals/MapSignals.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class Halvorn;
class UITextView;
class UIView;
} // namespace Nerin

namespace Tavro {

class AudioAssetManager;
class CombatCardView;
class ICurrencyHeader;
class ICharacterLoadoutManager;
class ICostTemplates;
class IDynamicStringTemplateManager;
class IInventory;
class IMapRegionGeodesManager;
class ITinkrelGameMasterTemplates;
class IMapCameraController;
class IMapRegionGeode;
class UIButton;
class UIProgressBarView_V2;
struct ClientRelicSpawnData;
struct GetTinkrelCombatCardDetailsResult;
struct OpenGeodeResult;

/// A priced geode with a companion inside: the companion in its cartridge, its shards toward the next level and the
/// collect button, which opens the geode; then the shards received, the reveal, its card and the level-up.
class TinkrelMapCollectionViewController final : public UIViewController,
                                                 public ITinkrelCollectionScreen,
                                                 public ISignalListener<TinkrelRecordDidUpdateSignal>,
                                                 public ISignalListener<TinkrelCollectionAnimationDidFinishSignal> {
public:
    static void Describe(TypeBuilder<TinkrelMapCollectionViewController>& type);

    // The default for onCollect goes by the static type at the call: a call through a base class
    // uses the default declared there, not this one.
    void Prepare(const MapGeodeData& geodeData, const ClientRelicSpawnData& relicSpawnData,
                 Ref<IMapRegionGeode> spawnedGeode, Callback<> onCollect = {}) override;

    // The reference points into the controller, so a later SetGeodeData changes what it shows;
    // copy the data if it has to outlast the screen.
    const MapGeodeData& GeodeData() const { return m_geodeData; }
    // Replaces the stored data and nothing else: views that are already filled are not refreshed
    // by this call.
    void SetGeodeData(MapGeodeData geodeData) { m_geodeData = std::move(geodeData); }
    const Callback<>& OnCollect() const { return m_onCollect; }
    // Replaces the callback held so far instead of adding a second one.
    void SetOnCollect(Callback<> onCollect) { m_onCollect = std::move(onCollect); }
    bool HasCollectedTinkrel() const { return m_hasCollectedTinkrel; }
    float ShardCountRatio() const { return m_shardCountRatio; }

    // The listener base appears once per signal type, and the type of the signal picks the
    // overload. Listening to a further signal takes both another base and another overload.
    void OnSignalFired(const TinkrelRecordDidUpdateSignal& signal) override;
    void OnSignalFired(const TinkrelCollectionAnimationDidFinishSignal& signal) override;
    using UIViewController::Dismiss;
    // Declaring Dismiss here would hide the overloads inherited from UIViewController; the
    // using-declaration above keeps them callable on this type.
    void Dismiss() override;

private:
    using Self = TinkrelMapCollectionViewController;

    void ViewWillLoad() override;
    void ViewDidLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

    void DisplayVisuals();
    void InitializeHalvornDispaly();
    // Static, with the controller passed as a Ref by value: the coroutine frame keeps its
    // parameters across suspension, while a member coroutine would hold only a bare this pointer.
    // The message is by value for the same reason, as a reference could dangle once the caller has
    // moved on.
    static Task<> SpawnRevealCartridgeAsync(Ref<Self> self, Protos::Relic::Relic relic);
    static Task<> SpawnRevealTinkrelModelAsync(Ref<Self> self, Protos::Tinkrel::Tinkrel tinkrel);
    void ShowRevealObject(SceneObject& object, const Ref<Engine::Camera>& camera);
    // Three bools in a row: a call with two of them swapped still compiles, so check the order at
    // the call.
    void ConfigureTinkrelDetails(bool reload, bool animate, bool preview);
    void ReloadRecordTemplate();
    int32_t Level() const;
    int32_t RequiredShards(int32_t level) const;
    void CalculateShardCount(int32_t shards, int32_t required);
    void ConfigureActiveStates();
    void ConfigureUpgradeButton(int32_t level);
    // Here preview comes before animate, the reverse of ConfigureTinkrelDetails and of the method
    // with this name in TinkrelDetailsViewController.
    void ConfigureProgressBar(bool preview, bool animate, Callback<> completion = {});
    void GetTinkrelCardDetails();
    void OnCardDetails(const std::optional<GetTinkrelCombatCardDetailsResult>& result);
    void RevealTinkrelCard();
    void SetCollectedCardViews(const CombatCard& card, int32_t level);

    void CollectDidTap();
    void CollectTinkrel();
    void OnGeodeOpened(const OpenGeodeResult& result);
    void OnCollectionPreviewed();
    /// From the record, once a collection has made or changed it.
    void RecountCollectedShards();
    void UpgradeDidTap();
    void OnLevelUp(const Protos::Tinkrel::LevelUpTinkrelOutProto& reply);
    void OnUpgradeModalDismissed(bool didUpgrade);
    void EquipDidTap();

    Ref<Nerin::Halvorn> m_revealHalvorn;
    Ref<Nerin::UIView> m_tinkrelBackgroundImage;
    Ref<Nerin::UITextView> m_tinkrelTitleText;
    Ref<Nerin::UITextView> m_tinkrelDescriptionText;
    Ref<Nerin::UITextView> m_tinkrelCurrentShardText;
    Ref<Nerin::UITextView> m_tinkrelMaxShardText;
    Ref<UIButton> m_collectButton;
    Ref<UIButton> m_equipButton;
    Ref<UIButton> m_upgradeButton;
    Ref<Nerin::UITextView> m_upgradeCostText;
    Ref<UIProgressBarView_V2> m_progressBar;
    Ref<SceneObject> m_progressBarMaxed;
    Ref<SceneObject> m_newCollection;
    Ref<SceneObject> m_Description;
    std::vector<Ref<CombatCardView>> m_tinkrelsCollectedCardViews;
    Ref<CombatCardView> m_tinkrelUpgradedCardView;
    Ref<SceneObject> m_tinkrelCollectedCapsuleCount;
    Ref<Nerin::UITextView> m_tinkrelCollectedCountText;
    Ref<ICurrencyHeader> m_currencyViewController;
    float m_ShardProgressFillTime = 1;

    Ref<IDynamicStringTemplateManager> m_dynamicStringTemplateManager;
    Ref<ITinkrelGameMasterTemplates> m_tinkrelTemplates;
    Ref<IInventory> m_inventory;
    Ref<IMapCameraController> m_mapCameraController;
    Ref<IMapRegionGeodesManager> m_geodesManager;
    // Factory is nested in its class and so cannot be forward-declared, which is why this header
    // includes the reveal objects in full.
    Ref<TinkrelRevealCartridge::Factory> m_cartridgeFactory;
    Ref<TinkrelRevealModel::Factory> m_modelFactory;
    Ref<AudioAssetManager> m_audioAssetManager;
    Ref<ICostTemplates> m_costTemplates;
    Ref<ICharacterLoadoutManager> m_characterLoadoutManager;

    MapGeodeData m_geodeData;
    Callback<> m_onCollect;
    Ref<IMapRegionGeode> m_spawnedGeode;
    bool m_useCartridgeVisual = true;
    Protos::Tinkrel::TinkrelV3Type m_tinkrelV3Type{};
    Protos::Tinkrel::Tinkrel m_tinkrelType{};
    /// The record and a copy of its template: a template update must not pull the levels from under the screen.
    std::optional<TinkrelInventoryRecord> m_record;
    std::optional<TinkrelTemplate> m_template;
    bool m_hasCollectedTinkrel = false;
    bool m_isCollectionPreviewed = false;
    int32_t m_collectedTinkrelCount = 0;
    // Optional, so that no collected type differs from the enum's zero value, at which
    // m_tinkrelV3Type starts.
    std::optional<Protos::Tinkrel::TinkrelV3Type> m_collectedTinkrelType;
    float m_shardCountRatio = 0;
    // Test both cards before reading them, as either can be empty.
    std::optional<CombatCard> m_cardDetailsBefore;
    std::optional<CombatCard> m_cardDetailsAfter;
    std::vector<CostItem> m_upgradeCost;
    int32_t m_levelBeforeUpgrade = 0;
    Ref<TinkrelRevealCartridge> m_cartridge;
    Ref<TinkrelRevealModel> m_model;
};

} // namespace Tavro
