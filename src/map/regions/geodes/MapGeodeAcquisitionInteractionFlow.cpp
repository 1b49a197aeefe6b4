/*
 * Takes a geode from the player's tap towards its rewards. EntryPoint looks up the relic's row and
 * picks one of three ways: the priced one ends here by firing a tutorial signal, the manual one by
 * changing the game state, and direct collection comes back through OnGeodeOpened, which shows a
 * loot box or fires signals. The members are services only; the geode's data travels in arguments,
 * captures and results, so nothing about one tap is left over for the next.
 */
#include "map/regions/geodes/MapGeodeAcquisitionInteractionFlow.h"

#include "account/api/ftue/PlayerTutorial.h"
#include "companions/api/collection/ITinkrelCollectionScreen.h"
#include "core/api/state/IGameStateManager.h"
#include "core/audio/AudioAssetManager.h"
#include "di/Container.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/geodes/IGeodeContext.h"
#include "inventory/api/relics/IClientRelicSpawnTemplates.h"
#include "map/regions/geodes/MapRegionGeode.h"
#include "map/regions/geodes/MapRegionGeodesManager.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/screens/UIWindow.h"
#include "widgets/lootbox/LootBoxViewController.h"

namespace Tavro {

void MapGeodeAcquisitionInteractionFlow::Describe(TypeBuilder<MapGeodeAcquisitionInteractionFlow>& type)
{
    // Audio alone is optional, which is why EntryPoint tests it before playing the sound.
    type.Inject(&MapGeodeAcquisitionInteractionFlow::m_audioAssetManager, Optional)
        .Inject(&MapGeodeAcquisitionInteractionFlow::m_clientRelicSpawnTemplates)
        .Inject(&MapGeodeAcquisitionInteractionFlow::m_geodesManager)
        .Inject(&MapGeodeAcquisitionInteractionFlow::m_geodeContext)
        .Inject(&MapGeodeAcquisitionInteractionFlow::m_gameStateManager)
        .Inject(&MapGeodeAcquisitionInteractionFlow::m_signalBus)
        .Inject(&MapGeodeAcquisitionInteractionFlow::m_uiWindow)
        .Inject(&MapGeodeAcquisitionInteractionFlow::m_container);
}

void MapGeodeAcquisitionInteractionFlow::EntryPoint(const MapGeodeData& geodeData)
{
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(TavroAudioEventName::MapSelectGeode);
    const ClientRelicSpawnData* row = m_clientRelicSpawnTemplates->TryGetClientRelic(geodeData.Relic);
    // Without a row the price is unknown, so the tap ends here with the geode untouched, though
    // its sound has already played.
    if (!row) {
        LogWarning("[MapGeodeAcquistionInteractionFlow] Fail to retrieve relic: {}", Engine::EnumName(geodeData.Relic));
        return;
    }
    // Price is tested before type, so a QuoriteBundle with a cost takes the priced way and is not
    // opened by hand.
    if (row->CollectCost.HasCost()) {
        RunPricedFlow(geodeData, *row);
        return;
    }
    if (geodeData.Type == RelicType::QuoriteBundle) {
        OpenByHand(geodeData);
        return;
    }
    m_geodesManager->CollectAndOpenGeode(geodeData, {this, &MapGeodeAcquisitionInteractionFlow::OnGeodeOpened});
}

void MapGeodeAcquisitionInteractionFlow::RunPricedFlow(const MapGeodeData& geodeData,
                                                       const ClientRelicSpawnData& relicSpawnData)
{
    // Looked up before the prompt, so that a geode no longer on the map stops the flow before the
    // player is asked anything.
    const Ref<MapRegionGeode> spawnedGeode = m_geodesManager->TryGetSpawnedGeode(geodeData);
    if (!spawnedGeode) {
        LogError("MapGeodeAcquisitionInteractionFlow: Failed to get Spawned Geode");
        return;
    }
    // The prompt comes first; confirming it shows the companion with its price. The screen reaches the map's
    // camera and geodes through the map's container.
    Callback<> present{this, [this, geodeData, relicSpawnData, spawnedGeode] {
                           // This runs on confirmation, after RunPricedFlow may have returned. The
                           // captures are therefore copies of the geode's data and row, and the
                           // window is tested at that moment.
                           if (!m_uiWindow)
                               return;
                           m_uiWindow->PresentWith<ITinkrelCollectionScreen>(
                               *m_container, true, {this, [=](ITinkrelCollectionScreen& screen) {
                                                        // Copies once more, so the screen can be prepared
                                                        // even after the outer callback is gone.
                                                        screen.Prepare(geodeData, relicSpawnData, spawnedGeode);
                                                    }});
                       }};
    m_signalBus->Fire(PlayerDidTriggerTutorialModalSignal{.PlayerTutorialType = PlayerTutorialType::FirstTinkrelJit,
                                                          .OnConfirm = std::move(present)});
}

void MapGeodeAcquisitionInteractionFlow::OpenByHand(const MapGeodeData& geodeData)
{
    // The opening scene collects and opens it; what it holds comes with the next delta of the inventory.
    m_geodeContext->PrepareGeode(geodeData);
    // The context must hold the geode before the state changes; in the other order the new state
    // could begin with no geode to open.
    m_gameStateManager->SetState(GameState::GeodeInteraction);
}

void MapGeodeAcquisitionInteractionFlow::OnGeodeOpened(const OpenGeodeResult& result)
{
    // A failed opening ends quietly, with neither a screen nor a signal.
    if (!result.DidSucceed())
        return;
    // Null when the result carries no relic item; such a result is handled like one that is not a
    // chest.
    const auto* item = result.RelicItemProto ? &*result.RelicItemProto : nullptr;
    if (item && item->TypeCase() == Protos::Relic::RelicItemProto::TypeOneofCase::Chest) {
        // A missing list becomes an empty one, so a chest opens its loot box even without rewards.
        const std::vector<Reward> rewards = result.Rewards.value_or(std::vector<Reward>());
        LootBoxViewControllerOptions options(rewards, LootBoxID(result.GeodeData.Relic),
                                             {this, [this] { m_signalBus->Fire(OpenMapLootBoxDidFinishSignal{}); }},
                                             std::nullopt, LootBoxRewardType::Map);
        // The options are a local, so the callback captures them by value.
        m_uiWindow->Present<LootBoxViewController>(
            true, {this, [options](LootBoxViewController& screen) { screen.Prepare(options); }});
        // Leaving here keeps a chest's companions out of the loop below, so they raise no
        // TinkrelDidCollectSignal from this method.
        return;
    }
    for (const Reward& reward : result.Rewards.value_or(std::vector<Reward>())) {
        const bool isCompanion =
            reward.Type() == Reward::Case::TinkrelV2 || reward.Type() == Reward::Case::TinkrelV3Loot;
        // One signal goes out for each companion that has TinkrelV3 data: two such companions and
        // one other reward fire two. Without the data there is no type to report, so the reward is
        // passed over.
        if (isCompanion && reward.TinkrelV3())
            m_signalBus->Fire(TinkrelDidCollectSignal{reward.TinkrelV3()->Type});
    }
}

} // namespace Tavro
