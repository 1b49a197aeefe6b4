/*
 * Fills the view from one cartridge and its region, then counts the remaining time down frame by
 * frame. Prepare stores the cartridge and the region's POI, and both the countdown and the
 * codename tap read that stored state, so Prepare has to come first. A tap before it does nothing.
 */
#include "map/regions/cartridges/MapRegionCartridgeDetailsViewController.h"

#include "account/api/player/IPlayerManager.h"
#include "account/api/profile/IProfileScreen.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "inventory/api/items/IItemGameMasterTemplates.h"
#include "map/api/regions/poi/IMapRegionPOI.h"
#include "map/regions/details/MapRegionDetailsViewController.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void MapRegionCartridgeDetailsViewController::Describe(TypeBuilder<MapRegionCartridgeDetailsViewController>& type)
{
    type.Field<&MapRegionCartridgeDetailsViewController::m_cartridgeIconImage>(Optional)
        .Field<&MapRegionCartridgeDetailsViewController::m_cartridgeNameTextView>()
        .Field<&MapRegionCartridgeDetailsViewController::m_cartridgeDescriptionTextView>()
        .Field<&MapRegionCartridgeDetailsViewController::m_installedByTextView>()
        .Field<&MapRegionCartridgeDetailsViewController::m_countdownTextView>()
        .Field<&MapRegionCartridgeDetailsViewController::m_installedByStringTemplateID>(Optional)
        .Inject(&MapRegionCartridgeDetailsViewController::m_itemGameMasterTemplates)
        .Inject(&MapRegionCartridgeDetailsViewController::m_playerManager)
        .Inject(&MapRegionCartridgeDetailsViewController::m_poiManager, Optional)
        .Method<&MapRegionCartridgeDetailsViewController::OnCodenameDidTap>();
}

void MapRegionCartridgeDetailsViewController::Prepare(const MapRegionCartridge& cartridge, const std::string& regionID)
{
    m_cartridge = cartridge;
    // The POI manager is an optional injection and may not know the region. Either way m_poi ends
    // up empty, which also clears the POI of an earlier Prepare.
    const Ref<IMapRegionPOI> poi = m_poiManager ? m_poiManager->TryGetPOI(regionID) : nullptr;
    m_poi = poi ? std::optional(poi->Info()) : std::nullopt;
    // An item without a template leaves the name and description texts as they were.
    if (const ItemData* item = m_itemGameMasterTemplates->TryGetItem(cartridge.Origin.Item)) {
        m_cartridgeNameTextView->SetText(Localized(item->Name));
        m_cartridgeDescriptionTextView->SetText(item->Description());
    }
    m_installedByTextView->SetText(Localized(m_installedByStringTemplateID, {cartridge.PlayerCodename}));
    // The routine is started only for a live cartridge on an active object.
    if (cartridge.IsLive() && GetSceneObject().IsActiveInHierarchy())
        StartRoutine(Countdown());
    if (GetSceneObject().IsActiveInHierarchy())
        Relayout();
}

void MapRegionCartridgeDetailsViewController::OnCodenameDidTap()
{
    if (!m_poi || !m_cartridge)
        return;
    // The player's own cartridge is recognised by codename alone, and the profile then opens
    // without a Prepare call.
    if (m_cartridge->PlayerCodename == m_playerManager->Codename()) {
        Present<IProfileScreen>(true);
        return;
    }
    Present<IProfileScreen>(true,
                            {this, [codename = m_cartridge->PlayerCodename, poi = *m_poi](IProfileScreen& profile) {
                                 profile.Prepare(codename, poi.Coordinates, poi.RegionID);
                             }});
}

Routine MapRegionCartridgeDetailsViewController::Countdown()
{
    while (m_countdownTextView && m_cartridge) {
        m_countdownTextView->SetText(RegionCountdown::HoursMinutesAndSeconds(m_cartridge->RemainingTime()));
        // Checked after the text is written, so the time at expiry is still shown before the
        // routine ends.
        if (m_cartridge->IsExpired())
            co_return;
        co_await NextFrame();
    }
}

} // namespace Tavro
