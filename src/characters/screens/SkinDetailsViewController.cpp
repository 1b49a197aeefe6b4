#include "characters/screens/SkinDetailsViewController.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

void SkinDetailsViewController::Describe(TypeBuilder<SkinDetailsViewController>& type)
{
    type.Field<&SkinDetailsViewController::m_equipButton>();
}

void SkinDetailsViewController::ConfigureViews()
{
    m_equipButton->OnTap().RemoveAllOf(*this);
    m_equipButton->OnTap() += {this, &SkinDetailsViewController::OnEquipTapped};
}

void SkinDetailsViewController::ViewWillUnload()
{
    m_equipButton->OnTap().RemoveAllOf(*this);
    UIViewController::ViewWillUnload();
}

void SkinDetailsViewController::OnEquipTapped()
{
    // No server call equips a skin: the tap is taken and nothing changes.
}

} // namespace Tavro
