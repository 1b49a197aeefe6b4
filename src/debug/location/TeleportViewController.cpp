/*
 * Lists the named places and passes the chosen one's name to the teleport manager when the button
 * is tapped. ConfigureViews copies the places into rows and selects the stored one; after that the
 * list reports each selection as an index. Choosing a row only changes that index, and the
 * position moves when Teleport runs.
 */
#include "debug/location/TeleportViewController.h"

#include "debug/location/DebugTeleportManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/RoundedImage.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

namespace {

using Self = TeleportViewController;

} // namespace

void TeleportLocationCell::Describe(TypeBuilder<TeleportLocationCell>& type)
{
    type.Field<&TeleportLocationCell::m_nameText>()
        .Field<&TeleportLocationCell::m_background>()
        .Field<&TeleportLocationCell::m_selectedColor>(Optional)
        .Field<&TeleportLocationCell::m_unselectedColor>(Optional);
}

void TeleportLocationCell::UpdateContent(const TeleportLocationViewModel& item)
{
    m_nameText->SetText(item.Name);
    // A cell that has no context is drawn as not selected.
    const bool isSelected = m_context && m_context->SelectedIndex == Index;
    m_background->SetColor(isSelected ? m_selectedColor : m_unselectedColor);
}

void TeleportViewController::Describe(TypeBuilder<TeleportViewController>& type)
{
    type.Field<&Self::m_list>()
        .Field<&Self::m_teleportButton>()
        .Inject(&Self::m_teleportManager)
        .Inject(&Self::m_teleportLocations)
        .Method<&Self::Teleport>();
}

void TeleportViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    m_teleportButton->OnTap() += {this, &Self::Teleport};
    m_list->OnSelectionChanged += {this, &Self::OnSelectionChanged};
}

void TeleportViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    // Takes off both handlers that ViewDidLoad added, so a screen that loads again does not answer
    // one tap twice.
    m_teleportButton->OnTap() -= {this, &Self::Teleport};
    m_list->OnSelectionChanged -= {this, &Self::OnSelectionChanged};
}

void TeleportViewController::ConfigureViews()
{
    // Emptied first, so that configuring again does not list the places twice. A row's number is
    // also its index in m_locations.
    m_locations.clear();
    for (const auto& [name, position] : m_teleportLocations->AvailableLocations())
        m_locations.push_back({name, position});
    m_list->UpdateData(m_locations);
    // The stored place is shown chosen; a name that is no longer a place shows none.
    const std::string selected = m_teleportManager->SelectedLocation().first;
    const auto found = std::ranges::find(m_locations, selected, &TeleportLocationViewModel::Name);
    // If the stored place is third in the list, this gives 2; -1 stands for no choice.
    m_selectedLocationIndex = found == m_locations.end() ? -1 : static_cast<int>(found - m_locations.begin());
    m_list->SelectCell(m_selectedLocationIndex, 0, Tarrow::EaseType::LinearInOut);
}

void TeleportViewController::Teleport()
{
    // Keeps out -1 and an index past the last row; the cast makes the comparison a signed one.
    if (m_selectedLocationIndex >= 0 && m_selectedLocationIndex < static_cast<int>(m_locations.size()))
        m_teleportManager->ChangeLocation(m_locations[m_selectedLocationIndex].Name);
}

} // namespace Tavro
