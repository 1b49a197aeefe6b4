#pragma once

#include "inventory/api/items/ItemData.h"
#include "ui/kit/UIView.h"

#include <optional>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Tavro {

class UIButton;

/// One row of goods in the shop: name, price, icon and a purchase button. A premium-currency item carries its item
/// template.
class ShopItemCell final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<ShopItemCell>& type);

    std::string ItemText() const;
    void SetItemText(const std::string& text);
    std::string CostText() const;
    void SetCostText(const std::string& text);
    Ref<Sprite> Icon() const;
    void SetIcon(const Ref<Sprite>& icon);
    const std::optional<ItemData>& GetItemData() const { return m_itemData; }
    void SetItemData(std::optional<ItemData> data) { m_itemData = std::move(data); }
    Event<>& OnPurchaseTap();

    /// The SKU that the cell sells.
    const std::string& Sku() const { return m_sku; }
    void SetSku(std::string sku) { m_sku = std::move(sku); }

private:
    std::optional<ItemData> m_itemData;
    Ref<Engine::Image> m_iconImage;
    Ref<UIButton> m_purchaseButton;
    Ref<Nerin::UITextView> m_itemTextView;
    Ref<Nerin::UITextView> m_costTextView;
    std::string m_sku;
};

} // namespace Tavro
