#pragma once

#include "engine/object/Event.h"
#include "social/api/gifting/GiftItem.h"
#include "ui/cells/GenericTableCell.h"
#include "ui/cells/UITableCell.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

/// A held gift in the gift chooser: a text, an icon, and the gift that it stands for.
class SendOnlyGiftGridCell final : public GenericTableCell {
public:
    static void Describe(TypeBuilder<SendOnlyGiftGridCell>& type);

    const GiftItem& Item() const { return m_item; }
    void SetItem(GiftItem item) { m_item = std::move(item); }

private:
    GiftItem m_item;
};

/// One unopened gift box from a friend, with its open button.
class GiftTableCell final : public UITableCell {
public:
    static void Describe(TypeBuilder<GiftTableCell>& type);

    /// The authored format with the sender's codename as {0} and the gift's text as {1}.
    void SetGiftMessage(const std::string& sender, const std::string& giftItem);

    Event<> OnOpen;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnOpenTapped();

    std::string m_messageFormat = "{0} sent you a {1}";
    Ref<Nerin::UITextView> m_messageTextView;
    Ref<UIButton> m_openButton;
};

} // namespace Tavro
