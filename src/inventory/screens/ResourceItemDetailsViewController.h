#pragma once

#include "protocol/common/CorvaneResources.h"
#include "ui/screens/UIViewController.h"
#include "widgets/items/ItemImageView.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class UILocalizedTextView;

/// What the player holds of one resource, Quorite or Rereviv. It has no controls of its own.
class ResourceItemDetailsViewController final : public UIViewController {
public:
    static constexpr const char* QUORITE_DESCRIPTION = "ID_RESOURCE_ITEM_QUORITE_DESCRIPTION";
    static constexpr const char* REREVIV_DESCRIPTION = "ID_RESOURCE_ITEM_REREVIV_DESCRIPTION";

    static void Describe(TypeBuilder<ResourceItemDetailsViewController>& type);

    void Prepare(ResourceDrawerItemType resourceType, int32_t amount,
                 Corvane::SharedProtos::Common::QuoriteType quoriteType);

private:
    void ConfigureViews() override {}

    Ref<UILocalizedTextView> m_nameText;
    Ref<ItemImageView> m_image;
    Ref<UILocalizedTextView> m_descriptionText;
    Ref<Nerin::UITextView> m_countText;
};

} // namespace Tavro
