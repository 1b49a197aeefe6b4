#pragma once

#include "map/api/regions/details/RegionDetails.h"
#include "map/api/regions/spawn/IMapRegionPOIManager.h"
#include "ui/screens/UIViewController.h"

#include <optional>
#include <string>

namespace Engine {
class Image;
}

namespace Nerin {
class UITextView;
}

namespace Tavro {

class IItemGameMasterTemplates;
class IPlayerManager;

/// An installed cartridge: its item, who installed it and the time it has left.
class MapRegionCartridgeDetailsViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<MapRegionCartridgeDetailsViewController>& type);

    void Prepare(const MapRegionCartridge& cartridge, const std::string& regionID);
    /// Opens the profile of whoever installed the cartridge: another player's by their codename, or the player's own.
    void OnCodenameDidTap();

    const std::optional<MapRegionCartridge>& Cartridge() const { return m_cartridge; }

protected:
    void ConfigureViews() override {}

private:
    Routine Countdown();

    Ref<Engine::Image> m_cartridgeIconImage;
    Ref<Nerin::UITextView> m_cartridgeNameTextView;
    Ref<Nerin::UITextView> m_cartridgeDescriptionTextView;
    Ref<Nerin::UITextView> m_installedByTextView;
    Ref<Nerin::UITextView> m_countdownTextView;
    std::string m_installedByStringTemplateID = "ID_CARTRIDGE_INSTALLED_BY";
    Ref<IItemGameMasterTemplates> m_itemGameMasterTemplates;
    Ref<IPlayerManager> m_playerManager;
    Ref<IMapRegionPOIManager> m_poiManager;
    std::optional<MapRegionCartridge> m_cartridge;
    std::optional<MapPOIInfo> m_poi;
};

} // namespace Tavro
