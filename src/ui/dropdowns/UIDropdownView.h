#pragma once

#include "ui/controls/UIButton.h"

namespace Engine {
class RoundedImage;
}

namespace Tavro {

class UIDropdownItemView;

/// A button that shows the chosen one of a list of texts, and opens a panel with them all.
class UIDropdownView : public UIButton {
public:
    static void Describe(TypeBuilder<UIDropdownView>& type);

    /// Throws OutOfRangeError if the list is not empty and lacks the index, as SetSelectedIndex does.
    void Configure(std::vector<std::string> items, int selected = 0, bool regenerate = false);

    int SelectedIndex() const { return m_selectedIndex; }
    /// Changes only the button's text.
    void SetSelectedIndex(int index);
    std::optional<std::string> SelectedValue() const;

    Event<int> DidSelect;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void DidTap();
    void DidSelectItem(int index);
    void ConfigureRoundedCorners();
    void GenerateItems();
    void ToggleItems();

    Ref<UIDropdownItemView> m_itemPrefab;
    Ref<RoundedImage> m_roundedImage;
    float m_roundedRadius = 15;
    Ref<Nerin::UIView> m_dropdownListView;
    Ref<RectTransform> m_dropdownListRootRectTransform;
    std::vector<std::string> m_items;
    int m_selectedIndex = 0;
    std::vector<Ref<UIDropdownItemView>> m_itemCells;
};

} // namespace Tavro
