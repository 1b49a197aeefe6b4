/*
 * Passes text, icon and taps straight through to the cell's child views. No second copy of the
 * text or icon is kept, so the purchase confirmation, which reads them back from the cell, shows
 * what the row shows.
 */
#include "store/screens/ShopItemCell.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void ShopItemCell::Describe(TypeBuilder<ShopItemCell>& type)
{
    type.Field<&ShopItemCell::m_iconImage>()
        .Field<&ShopItemCell::m_purchaseButton>()
        .Field<&ShopItemCell::m_itemTextView>()
        .Field<&ShopItemCell::m_costTextView>();
}

std::string ShopItemCell::ItemText() const
{
    return m_itemTextView->GetText();
}

void ShopItemCell::SetItemText(const std::string& text)
{
    m_itemTextView->SetText(text);
}

std::string ShopItemCell::CostText() const
{
    return m_costTextView->GetText();
}

void ShopItemCell::SetCostText(const std::string& text)
{
    m_costTextView->SetText(text);
}

// Null until an icon has been set, unless the image already came with a sprite.
Ref<Sprite> ShopItemCell::Icon() const
{
    return m_iconImage->GetSprite();
}

void ShopItemCell::SetIcon(const Ref<Sprite>& icon)
{
    m_iconImage->SetSprite(icon);
    m_iconImage->SetEnabled(bool(icon)); // an image without a sprite would draw a blank square
}

// Hands out the button's own event, so callers subscribe and unsubscribe on it directly.
Event<>& ShopItemCell::OnPurchaseTap()
{
    return m_purchaseButton->OnTap();
}

} // namespace Tavro
