#pragma once

#include "engine/object/Event.h"
#include "engine/routine/Routine.h"
#include "map/api/regions/details/RegionDetails.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UIView.h"

#include <optional>
#include <vector>

namespace Nerin {
class UITextView;
}

namespace Engine {
class Image;
}

namespace Tavro {

class UIViewAssetArchive;

/// One cartridge slot: the objects of a filled or an empty slot, and the time the cartridge has left.
class MapRegionCartridgeSlotView final : public UIButton {
public:
    static void Describe(TypeBuilder<MapRegionCartridgeSlotView>& type);

    void Configure(const MapRegionCartridge& cartridge);
    const std::optional<MapRegionCartridge>& Cartridge() const { return m_cartridge; }

private:
    void ShowFilled(bool isFilled);
    Routine Countdown();

    std::vector<Ref<SceneObject>> m_objectsForEmpty;
    std::vector<Ref<SceneObject>> m_objectsForNonEmpty;
    Ref<Nerin::UITextView> m_countdownTextView;
    Ref<Engine::Image> m_itemImage;
    std::optional<MapRegionCartridge> m_cartridge;
};

/// A row of cartridge slots, one for each cartridge given.
class MapRegionCartridgesView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<MapRegionCartridgesView>& type);

    void ConfigureSlots(const std::vector<MapRegionCartridge>& cartridges);
    void ResetCartridgeSlots();
    Event<const MapRegionCartridge&>& OnCartridgeTap() { return m_onCartridgeTap; }
    const std::vector<Ref<MapRegionCartridgeSlotView>>& SlotViews() const { return m_slotViews; }

private:
    Ref<UIViewAssetArchive> m_uiViewAssetArchive;
    std::vector<Ref<MapRegionCartridgeSlotView>> m_slotViews;
    Event<const MapRegionCartridge&> m_onCartridgeTap;
};

} // namespace Tavro
