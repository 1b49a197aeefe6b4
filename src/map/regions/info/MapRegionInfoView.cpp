/*
 * Turns map signals into what the strip shows. Entering a region records its id and requests its
 * details; the answer fills in the texts, class icon and amplifier, sets the visibility from the
 * region's state and starts the photo's download. The other handlers adjust the visibility, the
 * amplifier nodes or the recorded id, which the tap handler reads too. The photo routine works on
 * two maps, one of kept textures and one of failed addresses, and a single handle holds the
 * running download so that the next region can replace it.
 */
#include "map/regions/info/MapRegionInfoView.h"

#include "assets/archives/IconArchives.h"
#include "core/localization/StringExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "inventory/api/items/IItemGameMasterTemplates.h"
#include "map/api/regions/details/POIImageDownload.h"
#include "map/api/regions/service/MapRegionServiceResults.h"
#include "map/regions/details/MapRegionDetailsManager.h"
#include "map/regions/state/RegionStateManager.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"
#include "ui/controls/UIButton.h"
#include "ui/images/RawImageView.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

namespace {

// Compares the numeric values, so the order of the enumerators in RegionState decides which
// regions get the strip: Visited itself gives false, the next value up gives true.
bool IsAboveVisited(RegionState state)
{
    return static_cast<int32_t>(state) > static_cast<int32_t>(RegionState::Visited);
}

void SetActive(const Ref<Nerin::UITextView>& view, bool isActive)
{
    if (view)
        view->GetSceneObject().SetActive(isActive);
}

} // namespace

// The title, the tap target, the signal bus and the details manager are used without a null check
// and so are not Optional; the Optional animator, icon archive and placeholder are tested before
// each use.
void MapRegionInfoView::Describe(TypeBuilder<MapRegionInfoView>& type)
{
    type.Field<&MapRegionInfoView::m_collapsedView>()
        .Field<&MapRegionInfoView::m_collapsedViewAnimator>(Optional)
        .Field<&MapRegionInfoView::m_collapsedViewToggleAnimationTrigger>(Optional)
        .Field<&MapRegionInfoView::m_titleTextView>()
        .Field<&MapRegionInfoView::m_deployableTextView>()
        .Field<&MapRegionInfoView::m_installedByTextView>()
        .Field<&MapRegionInfoView::m_amplifierSceneNodes>(Optional)
        .Field<&MapRegionInfoView::m_installedByStringTemplateID>(Optional)
        .Field<&MapRegionInfoView::m_regionClassImages>(Optional)
        .Field<&MapRegionInfoView::m_poiImages>(Optional)
        .Field<&MapRegionInfoView::m_poiPlaceholderImage>(Optional)
        .Inject(&MapRegionInfoView::m_signalBus)
        .Inject(&MapRegionInfoView::m_regionDetailsManager)
        .Inject(&MapRegionInfoView::m_regionStateManager)
        .Inject(&MapRegionInfoView::m_itemTemplates)
        .Inject(&MapRegionInfoView::m_regionClassIcons, Optional)
        .Method<&MapRegionInfoView::ShowRegionDetails>();
}

void MapRegionInfoView::OnStart()
{
    ToggleCollapsedView(false);
    m_collapsedView->OnTap() += {this, &MapRegionInfoView::ShowRegionDetails};
}

void MapRegionInfoView::OnDestroy()
{
    if (m_collapsedView)
        m_collapsedView->OnTap() -= {this, &MapRegionInfoView::ShowRegionDetails};
}

// While the view is inactive, Show(details) hides the strip and returns, so enabling the view has
// to bring it back for a region whose state is above Visited.
void MapRegionInfoView::OnEnable()
{
    RegionState state = RegionState::None;
    if (TryGetState(m_currentRegionID, state) && IsAboveVisited(state))
        ToggleCollapsedView(true);
}

// False leaves the state as the caller set it. Callers treat an unknown state differently: the
// signal handlers leave the strip as it is, while Show(details) hides it.
bool MapRegionInfoView::TryGetState(const std::string& regionID, RegionState& state) const
{
    return m_regionStateManager && m_regionStateManager->TryGetRegionState(regionID, state);
}

void MapRegionInfoView::OnSignalFired(const PlayerAvatarDidEnterRegionSignal& signal)
{
    RegionState state = RegionState::None;
    // Hides the strip at once instead of waiting for the details to arrive. The id is set before
    // the request, so that signals coming in meanwhile are matched against the new region.
    if (TryGetState(signal.RegionID, state) && !IsAboveVisited(state))
        ToggleCollapsedView(false);
    m_currentRegionID = signal.RegionID;
    Show(signal.RegionID);
}

void MapRegionInfoView::OnSignalFired(const PlayerAvatarDidExitRegionSignal& /*signal*/)
{
    // Clears whichever id is current without comparing, so the exit from the old region has to
    // come before the entry into the next. With the id empty, a tap fires nothing.
    m_currentRegionID.clear();
}

void MapRegionInfoView::OnSignalFired(const MapRegionStateDidChangeSignal& signal)
{
    // Only a step out of Covered or Visited opens the strip here. A change between two states
    // above Visited returns early, so it does not reopen a strip hidden behind the details screen.
    const bool wasHidden = signal.PreviousState == RegionState::Covered || signal.PreviousState == RegionState::Visited;
    if (signal.RegionID != m_currentRegionID || !wasHidden || !IsAboveVisited(signal.CurrentState))
        return;
    m_regionDetailsManager->GetRegionDetails(signal.RegionID, {this, [this](const GetRegionDetailsResult& result) {
                                                                   if (result.DidSucceed() && result.Details
                                                                       && !result.Details->IsDisabled)
                                                                       ToggleCollapsedView(true);
                                                               }});
}

void MapRegionInfoView::OnSignalFired(const DidShowMapRegionDetailsUISignal& /*signal*/)
{
    ToggleCollapsedView(false);
}

void MapRegionInfoView::OnSignalFired(const DidCloseMapRegionDetailsUISignal& signal)
{
    RegionState state = RegionState::None;
    if (TryGetState(signal.RegionID, state) && IsAboveVisited(state))
        ToggleCollapsedView(true);
}

void MapRegionInfoView::OnSignalFired(const MapRegionCartridgeAvailabilityDidChangeSignal& signal)
{
    if (signal.RegionID == m_currentRegionID)
        ToggleAmplifierSceneNodes(signal.IsCartridgeInstalled);
}

void MapRegionInfoView::Show(const std::string& regionID)
{
    m_regionDetailsManager->GetRegionDetails(regionID, {this, [this](const GetRegionDetailsResult& result) {
                                                            if (result.DidSucceed() && result.Details)
                                                                Show(*result.Details);
                                                        }});
}

void MapRegionInfoView::Show(const RegionDetails& details)
{
    RegionState state = RegionState::None;
    // Returning here leaves the texts, the images and a running download as they were; only the
    // visibility changes.
    if (!GetSceneObject().IsActiveInHierarchy() || !TryGetState(details.RegionID, state) || details.IsDisabled) {
        ToggleCollapsedView(false);
        return;
    }
    m_titleTextView->SetText(details.Name);
    bool isShown = false;
    // An empty slot ends at the epoch, which is not yet past before the server's time arrives: only a live
    // cartridge, as the details screen reads it, shows the amplifier and its installer.
    if (!details.Cartridges.empty() && details.Cartridges.front().IsLive()) {
        const MapRegionCartridge& cartridge = details.Cartridges.front();
        if (const ItemData* item = m_itemTemplates->TryGetItem(cartridge.Origin.Item))
            m_deployableTextView->SetText(Localized(item->Name)); // the item's name is a text key
        m_installedByTextView->SetText(Localized(m_installedByStringTemplateID, {cartridge.PlayerCodename}));
        isShown = true;
    }
    SetActive(m_deployableTextView, isShown);
    SetActive(m_installedByTextView, isShown);
    ToggleAmplifierSceneNodes(isShown);
    Ref<Engine::Sprite> classIcon;
    if (m_regionClassIcons) {
        if (const auto sprite = m_regionClassIcons->TryGet(details.Class))
            classIcon = *sprite;
    }
    AssignClassIcon(classIcon);
    ToggleCollapsedView(IsAboveVisited(state));
    // The order matters. The placeholder goes up first, so that the previous region's photo does
    // not stand under the new title while the download runs or after it fails. The old routine is
    // stopped before the new one starts, or a slow download for the previous region could finish
    // last and put its photo here.
    SetPOIImage({});
    m_downloadImageRoutine.Stop();
    m_downloadImageRoutine = StartRoutine(DownloadPOIImage(details.ImageURL));
}

void MapRegionInfoView::ToggleCollapsedView(bool isShown)
{
    if (m_collapsedViewAnimator)
        m_collapsedViewAnimator->SetBool(m_collapsedViewToggleAnimationTrigger, isShown);
}

void MapRegionInfoView::ToggleAmplifierSceneNodes(bool isShown)
{
    for (const Ref<SceneObject>& node : m_amplifierSceneNodes) {
        if (node)
            node->SetActive(isShown);
    }
}

void MapRegionInfoView::AssignClassIcon(const Ref<Engine::Sprite>& sprite)
{
    for (const Ref<Engine::Image>& image : m_regionClassImages) {
        if (image)
            image->SetOverrideSprite(sprite);
    }
}

void MapRegionInfoView::SetPOIImage(const Ref<Engine::Texture>& texture)
{
    for (const Ref<RawImageView>& view : m_poiImages) {
        if (!view)
            continue;
        // An empty texture asks for the placeholder. Without one the view is cleared, with one
        // warning per view: three views give three warnings for a single call.
        if (texture) {
            view->SetTexture(texture, true);
        } else if (m_poiPlaceholderImage) {
            view->SetTexture(m_poiPlaceholderImage->GetTexture(), true);
        } else {
            LogWarning("Cannot set placeholder POI image (m_poiPlaceholderImage is null)! MapRegionInfoView - {}",
                       GetSceneObject().Name());
            view->SetTexture({});
        }
    }
}

// Takes the address by value because the routine outlives the details it was started from: the
// copy is read again after the download resumes. Each early exit without a photo leaves the
// placeholder that Show(details) put up.
Routine MapRegionInfoView::DownloadPOIImage(std::string url)
{
    if (url.empty())
        co_return;
    // The strip keeps the photos it downloaded for the last regions, so that a walk along their border does not
    // download them again on every entry.
    if (const Ref<Engine::Texture>* kept = m_keptPOIImages.TryGet(url); kept && *kept) {
        KeepPOIImage(url, *kept);
        co_return;
    }
    // A photo that failed to come is not downloaded again on every entry into its region, until its wait ends.
    if (const RetryWait* failed = m_failedPOIImages.TryGet(url); failed && failed->IsWaiting())
        co_return;
    const Ref<Engine::Texture> texture = co_await POIImageDownload::DownloadAsync(url);
    if (!texture) {
        // Stale records are dropped whenever a new failure is added, which keeps the map from
        // growing with every address that ever failed. A later success removes the address's own
        // record.
        m_failedPOIImages.EraseIf([](const auto& entry) { return entry.second.IsStale(); });
        m_failedPOIImages[url].Failed(Time::UtcNow());
        co_return;
    }
    m_failedPOIImages.erase(url);
    KeepPOIImage(url, texture);
}

void MapRegionInfoView::KeepPOIImage(const std::string& url, Ref<Engine::Texture> texture)
{
    // Erasing first moves a photo that is already kept to the newest end. With A and B kept,
    // showing A again gives B, A, so that C then pushes out B and not A. The texture comes in by
    // value because the caller may pass the very entry erased here.
    m_keptPOIImages.erase(url);
    m_keptPOIImages.insert_or_assign(url, texture);
    // Only the strip's own downloads are kept here, and the oldest goes now, not at the next clean-up of unused
    // assets, which a walk on the map never reaches, so that a long walk through many regions keeps a few pictures.
    while (m_keptPOIImages.size() > KEPT_POI_IMAGES) {
        // Copied out of the map, since erasing the entry would end a reference into it before the
        // release. The comparison below spares a texture kept under two addresses when it is the
        // one about to be shown.
        const Ref<Engine::Texture> oldest = m_keptPOIImages.begin()->second;
        m_keptPOIImages.erase(m_keptPOIImages.begin());
        if (oldest && oldest.Get() != texture.Get())
            Engine::Assets::Release(*oldest);
    }
    m_downloadedPOIImageTexture = texture;
    SetPOIImage(texture);
}

void MapRegionInfoView::ShowRegionDetails()
{
    if (!m_currentRegionID.empty())
        m_signalBus->Fire(DidSelectPOISignal{m_currentRegionID});
}

} // namespace Tavro
