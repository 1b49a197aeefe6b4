/*
 * Shows one resource by writing the caller's values straight into the bound views; nothing is
 * stored, so a changed amount needs another Prepare.
 */
#include "inventory/screens/ResourceItemDetailsViewController.h"

#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/views/UILocalizedTextView.h"

namespace Tavro {

void ResourceItemDetailsViewController::Describe(TypeBuilder<ResourceItemDetailsViewController>& type)
{
    using Self = ResourceItemDetailsViewController;
    type.Field<&Self::m_nameText>()
        .Field<&Self::m_image>()
        .Field<&Self::m_descriptionText>()
        .Field<&Self::m_countText>();
}

// quoriteType counts for Quorite alone. A type other than Rereviv and Quorite leaves the name and
// description as they were.
void ResourceItemDetailsViewController::Prepare(ResourceDrawerItemType resourceType, int32_t amount,
                                                Corvane::SharedProtos::Common::QuoriteType quoriteType)
{
    if (resourceType == ResourceDrawerItemType::Rereviv) {
        m_nameText->SetText("ID_REWARD_REREVIV");
        m_descriptionText->SetText(REREVIV_DESCRIPTION);
    } else if (resourceType == ResourceDrawerItemType::Quorite) {
        // The enum's name completes the key, so each Quorite type needs its own ID_ITEM_NAME_
        // text.
        m_nameText->SetText(Text::Format("ID_ITEM_NAME_{0}", EnumName(quoriteType)));
        m_descriptionText->SetText(QUORITE_DESCRIPTION);
    }
    m_image->SetImage(resourceType);
    m_countText->SetText(std::to_string(amount));
    Relayout();
}

} // namespace Tavro
