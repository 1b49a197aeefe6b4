#pragma once

#include "debug/api/location/ITeleportScreen.h"
#include "engine/math/Color.h"
#include "map/tiles/kit/LatLng.h"
#include "ui/api/lists/StandardScrollViewContext.h"
#include "ui/lists/AnimatedDriftelCell.h"
#include "ui/lists/UIScrollView.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class RoundedImage;
}

namespace Nerin {
class UITextView;
}

namespace Tavro {

using VeltrixLabs::Client::LatLng;

class DebugTeleportLocations;
class IDebugTeleportManager;
class UIButton;

struct TeleportLocationViewModel {
    std::string Name;
    LatLng LatLng;
};

/// One place of the teleporter's list: its name, on the chosen or the plain background. The list slides it.
class TeleportLocationCell final : public AnimatedDriftelCell<TeleportLocationViewModel, StandardScrollViewContext> {
public:
    static void Describe(TypeBuilder<TeleportLocationCell>& type);

    void UpdateContent(const TeleportLocationViewModel& item) override;

private:
    Ref<Nerin::UITextView> m_nameText;
    Ref<Engine::RoundedImage> m_background;
    Color m_selectedColor = {0.21f, 0.82f, 0.73f};
    Color m_unselectedColor = {0.16f, 0.21f, 0.31f};
};

class TeleportLocationScrollView final : public UIScrollView<TeleportLocationViewModel> {
public:
    static void Describe(TypeBuilder<TeleportLocationScrollView>& type) { type.NoMembers(); }
};

/// The named places that a tester can jump to: the list snaps to the chosen one, and the teleport button moves the
/// simulated position there.
class TeleportViewController final : public UIViewController, public ITeleportScreen {
public:
    static void Describe(TypeBuilder<TeleportViewController>& type);

    int SelectedLocationIndex() const { return m_selectedLocationIndex; }
    void Teleport();

private:
    void ViewDidLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnSelectionChanged(int index) { m_selectedLocationIndex = index; }

    Ref<TeleportLocationScrollView> m_list;
    Ref<UIButton> m_teleportButton;

    std::vector<TeleportLocationViewModel> m_locations;
    int m_selectedLocationIndex = 0;
    Ref<IDebugTeleportManager> m_teleportManager;
    Ref<DebugTeleportLocations> m_teleportLocations;
};

} // namespace Tavro
