/*
 * Builds one slot per cartridge from a template and lets each slot switch itself from filled to
 * empty when its time runs out. ConfigureSlots replaces the whole row, and a tap on a slot is
 * passed on through the view's own event with that slot's cartridge.
 */
#include "map/regions/cartridges/MapRegionCartridgesView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "map/regions/details/MapRegionDetailsViewController.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UITemplateArchives.h"

namespace Tavro {

void MapRegionCartridgeSlotView::Describe(TypeBuilder<MapRegionCartridgeSlotView>& type)
{
    type.Field<&MapRegionCartridgeSlotView::m_objectsForEmpty>(Optional)
        .Field<&MapRegionCartridgeSlotView::m_objectsForNonEmpty>(Optional)
        .Field<&MapRegionCartridgeSlotView::m_countdownTextView>(Optional)
        .Field<&MapRegionCartridgeSlotView::m_itemImage>(Optional);
}

void MapRegionCartridgeSlotView::ShowFilled(bool isFilled)
{
    // Both lists are optional and may hold null entries, which are skipped.
    for (const Ref<SceneObject>& object : m_objectsForNonEmpty) {
        if (object)
            object->SetActive(isFilled);
    }
    for (const Ref<SceneObject>& object : m_objectsForEmpty) {
        if (object)
            object->SetActive(!isFilled);
    }
}

void MapRegionCartridgeSlotView::Configure(const MapRegionCartridge& cartridge)
{
    m_cartridge = cartridge;
    // An expired cartridge is drawn as an empty slot, though Cartridge() still returns it.
    ShowFilled(cartridge.IsLive());
    if (cartridge.IsLive() && GetSceneObject().IsActiveInHierarchy())
        StartRoutine(Countdown());
}

Routine MapRegionCartridgeSlotView::Countdown()
{
    while (m_countdownTextView && m_cartridge) {
        m_countdownTextView->SetText(RegionCountdown::HoursMinutesAndSeconds(m_cartridge->RemainingTime()));
        // The slot turns empty here without a new Configure call, after the final time has been
        // written.
        if (m_cartridge->IsExpired()) {
            ShowFilled(false);
            co_return;
        }
        co_await NextFrame();
    }
}

void MapRegionCartridgesView::Describe(TypeBuilder<MapRegionCartridgesView>& type)
{
    type.Inject(&MapRegionCartridgesView::m_uiViewAssetArchive);
}

void MapRegionCartridgesView::ResetCartridgeSlots()
{
    // Slots are searched for among the children, so one that is not in m_slotViews is removed as
    // well.
    for (const Ref<MapRegionCartridgeSlotView>& slot : GetComponentsInChildren<MapRegionCartridgeSlotView>(true))
        Destroy(slot->GetSceneObject());
    m_slotViews.clear();
}

void MapRegionCartridgesView::ConfigureSlots(const std::vector<MapRegionCartridge>& cartridges)
{
    ResetCartridgeSlots();
    const Ref<Nerin::UIView> slotTemplate =
        m_uiViewAssetArchive->TryGetViewController(TypeOf<MapRegionCartridgeSlotView>());
    const Ref<MapRegionCartridgeSlotView> prefab = slotTemplate.As<MapRegionCartridgeSlotView>();
    // The old slots are already gone here, so without a template the row stays empty.
    if (!prefab)
        return;
    for (const MapRegionCartridge& cartridge : cartridges) {
        const Ref<MapRegionCartridgeSlotView> slot = Instantiate(prefab, Ref(&GetTransform()));
        slot->Configure(cartridge);
        // The cartridge is captured by value, because the caller's vector need not outlive this
        // call.
        slot->OnTap() += {this, [this, cartridge] { m_onCartridgeTap(cartridge); }};
        m_slotViews.push_back(slot);
    }
    if (GetSceneObject().IsActiveInHierarchy())
        Relayout();
}

} // namespace Tavro
