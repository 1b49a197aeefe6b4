#include "debug/location/TeleportViewController.h"

#include "debug/location/DebugTeleportManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/RoundedImage.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

namespace {

using Self = TeleportViewController;

} // namespace

void TeleportViewController::Describe(TypeBuilder<TeleportViewController>& type)
{
    type.Field<&Self::m_cellTemplate>()
        .Field<&Self::m_list>()
        .Field<&Self::m_teleportButton>()
        .Field<&Self::m_selectedColor>(Optional)
        .Field<&Self::m_unselectedColor>(Optional)
        .Inject(&Self::m_teleportManager)
        .Inject(&Self::m_teleportLocations)
        .Method<&Self::Teleport>();
}

void TeleportViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    m_teleportButton->OnTap() += {this, &Self::Teleport};
}

void TeleportViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_teleportButton->OnTap() -= {this, &Self::Teleport};
}

void TeleportViewController::ConfigureViews()
{
    m_cellTemplate->GetSceneObject().SetActive(false);
    for (const Ref<UIButton>& cell : m_cells)
        Destroy(cell->GetSceneObject());
    m_cells.clear();
    m_locations.clear();
    for (const auto& [name, position] : m_teleportLocations->AvailableLocations())
        m_locations.push_back({name, position});
    for (size_t i = 0; i < m_locations.size(); ++i) {
        const Ref<UIButton> cell = Instantiate(m_cellTemplate, m_list);
        cell->GetSceneObject().SetActive(true);
        cell->SetText(m_locations[i].Name);
        cell->OnTap() += {this, [this, i] { SelectLocation(static_cast<int>(i)); }};
        m_cells.push_back(cell);
    }
    // The stored place is shown chosen; a name that is no longer a place shows none.
    const std::string selected = m_teleportManager->SelectedLocation().first;
    const auto found = std::ranges::find(m_locations, selected, &TeleportLocationViewModel::Name);
    m_selectedLocationIndex = found == m_locations.end() ? -1 : static_cast<int>(found - m_locations.begin());
    ShowSelection();
}

void TeleportViewController::SelectLocation(int index)
{
    m_selectedLocationIndex = index;
    ShowSelection();
}

void TeleportViewController::ShowSelection()
{
    for (size_t i = 0; i < m_cells.size(); ++i)
        if (const Ref<RoundedImage> face = m_cells[i]->GetComponent<RoundedImage>())
            face->SetColor(static_cast<int>(i) == m_selectedLocationIndex ? m_selectedColor : m_unselectedColor);
}

void TeleportViewController::Teleport()
{
    if (m_selectedLocationIndex >= 0 && m_selectedLocationIndex < static_cast<int>(m_locations.size()))
        m_teleportManager->ChangeLocation(m_locations[m_selectedLocationIndex].Name);
}

} // namespace Tavro
