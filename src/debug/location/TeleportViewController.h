#pragma once

#include "engine/math/Color.h"
#include "map/tiles/kit/LatLng.h"
#include "ui/screens/UIViewController.h"

namespace Tavro {

using VeltrixLabs::Client::LatLng;

class DebugTeleportLocations;
class IDebugTeleportManager;
class UIButton;

struct TeleportLocationViewModel {
    std::string Name;
    LatLng LatLng;
};

/// The named places that a tester can jump to: one is chosen, and the teleport button moves the simulated position
/// there.
class TeleportViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<TeleportViewController>& type);

    int SelectedLocationIndex() const { return m_selectedLocationIndex; }
    void SelectLocation(int index);
    void Teleport();

private:
    void ViewDidLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void ShowSelection();

    Ref<UIButton> m_cellTemplate;
    Ref<Transform> m_list;
    Ref<UIButton> m_teleportButton;
    Color m_selectedColor = {0.21f, 0.82f, 0.73f};
    Color m_unselectedColor = {0.16f, 0.21f, 0.31f};

    std::vector<TeleportLocationViewModel> m_locations;
    std::vector<Ref<UIButton>> m_cells;
    int m_selectedLocationIndex = 0;
    Ref<IDebugTeleportManager> m_teleportManager;
    Ref<DebugTeleportLocations> m_teleportLocations;
};

} // namespace Tavro
