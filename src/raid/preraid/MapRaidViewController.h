#pragma once

#include "map/api/space/MapObjectInfo.h"
#include "raid/api/records/MapRaidData.h"
#include "ui/screens/UIViewController.h"

#include <optional>

namespace Nerin {
class UITextView;
}

namespace Tavro {

class ICharacterLoadoutManager;
class IMapRegionPOI;
class UIButton;

/// A plain card of a raid: its difficulty in stars and how many enemies and bosses it holds. It starts nothing.
class MapRaidViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<MapRaidViewController>& type);

    void Prepare(const IMapRegionPOI* poi, const MapRaidData& raidData);

protected:
    void ConfigureViews() override {}
    void ViewDidLoad() override;
    void ViewWillDisappear() override;

private:
    Ref<Nerin::UITextView> m_descriptionText;
    Ref<UIButton> m_startButton;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    MapObjectInfo m_poiInfo{{}, {}};
    std::optional<MapRaidData> m_raidData;
};

} // namespace Tavro
