/*
 * Keeps the data of a navigation screen, marks its icon as active and writes its header. Taps on
 * the icons arrive through the icon controller's event, connected in ViewWillLoad.
 */
#include "ui/navigation/BaseNavigationViewController.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/kit/UITextView.h"
#include "ui/navigation/IconViewController.h"

namespace Tavro {

void BaseNavigationViewController::Describe(TypeBuilder<BaseNavigationViewController>& type)
{
    using Self = BaseNavigationViewController;
    type.Field<&Self::m_iconViewController>()
        .Field<&Self::m_menuNameContainer>(Optional)
        .Field<&Self::m_menuNameText>(Optional)
        .Field<&Self::m_menuNameDescriptionText>(Optional);
}

void BaseNavigationViewController::Prepare(NavigationUIData data)
{
    // Stored before ConfigureViews is called, so that an override of it finds the new data.
    m_data = std::move(data);
    m_iconViewController->SetActiveIcon(m_data.MenuIndex);
    ConfigureViews();
}

void BaseNavigationViewController::ViewWillLoad()
{
    m_iconViewController->OnDidTapNavigationIcon += {this, &BaseNavigationViewController::OnDidTapNavigationIcon};
    UIViewController::ViewWillLoad();
}

// Reads m_data, so Prepare must have run for the header to show its texts. A template may lack any
// of the three parts, and each is tested separately.
void BaseNavigationViewController::SetNavigationHeader()
{
    if (m_menuNameContainer)
        m_menuNameContainer->SetActive(true);
    if (m_menuNameText)
        m_menuNameText->SetFormattedText(m_data.MenuName, {});
    if (m_menuNameDescriptionText)
        m_menuNameDescriptionText->SetFormattedText(m_data.MenuDescription, {});
}

void GenericNavigationViewController::Describe(TypeBuilder<GenericNavigationViewController>& type)
{
    type.NoMembers();
}

} // namespace Tavro
