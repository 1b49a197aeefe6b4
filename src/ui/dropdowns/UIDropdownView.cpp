/*
 * Shows the selected text on a button and opens or closes a panel of entries when tapped.
 * Configure stores the texts, OnStart builds one entry for each, and a picked entry comes back
 * through DidSelectItem, which updates the label and the toggles before telling listeners. The
 * order of m_itemCells must match that of m_items, since an index is used for both.
 */
#include "ui/dropdowns/UIDropdownView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/RoundedImage.h"
#include "engine/ui/layout/Layouts.h"
#include "ui/api/util/UIUtility.h"
#include "ui/dropdowns/UIDropdownItemView.h"

namespace Tavro {

void UIDropdownView::Describe(TypeBuilder<UIDropdownView>& type)
{
    type.Field<&UIDropdownView::m_itemPrefab>()
        .Field<&UIDropdownView::m_roundedImage>()
        .Field<&UIDropdownView::m_roundedRadius>()
        .Field<&UIDropdownView::m_dropdownListView>()
        .Field<&UIDropdownView::m_dropdownListRootRectTransform>()
        .Field<&UIDropdownView::m_items>();
}

void UIDropdownView::OnAwake()
{
    UIButton::OnAwake();
    // Not always 0: the screen around it wakes first, and may have configured it.
    SetSelectedIndex(m_selectedIndex);
    OnTap() += {this, &UIDropdownView::DidTap};
}

void UIDropdownView::OnStart()
{
    UIButton::OnStart();
    // Hidden first, because the corners are worked out from the panel's visibility.
    m_dropdownListView->SetHidden(true);
    ConfigureRoundedCorners();
    GenerateItems();
}

void UIDropdownView::Configure(std::vector<std::string> items, int selected, bool regenerate)
{
    m_items = std::move(items);
    SetSelectedIndex(selected);
    // Before OnStart this can be left out, as the entries are built there. Afterwards, without it,
    // the panel keeps its old entries.
    if (regenerate)
        GenerateItems();
}

void UIDropdownView::SetSelectedIndex(int index)
{
    m_selectedIndex = index;
    // An empty list leaves the label as it was.
    if (!m_items.empty())
        SetText(At(m_items, index));
}

std::optional<std::string> UIDropdownView::SelectedValue() const
{
    // An empty list with index 0 ends here too, since 0 >= 0, and gives no value.
    if (m_selectedIndex < 0 || m_selectedIndex >= std::ssize(m_items))
        return {};
    return At(m_items, m_selectedIndex);
}

void UIDropdownView::DidTap()
{
    const Callback<> onFaded(this, &UIDropdownView::ConfigureRoundedCorners);
    if (m_dropdownListView->Hidden())
        m_dropdownListView->FadeIn(DEFAULT_FADE_SECONDS, onFaded);
    else
        m_dropdownListView->FadeOut(DEFAULT_FADE_SECONDS, onFaded);
}

void UIDropdownView::DidSelectItem(int index)
{
    DidTap();
    // The index must change before ToggleItems, which would otherwise turn the old entry back on
    // and report it as a pick. Listeners come last, so they already see the new selection.
    SetSelectedIndex(index);
    ToggleItems();
    DidSelect(index);
}

void UIDropdownView::ConfigureRoundedCorners()
{
    // With a radius of 15, a hidden panel gives 15 on all four corners, and a visible one gives
    // 15, 15, 0, 0, which squares the lower edge.
    const float lower = m_dropdownListView->Hidden() ? m_roundedRadius : 0;
    m_roundedImage->SetRadii({m_roundedRadius, m_roundedRadius, lower, lower});
    Layouts::RebuildNow(GetRectTransform());
}

void UIDropdownView::GenerateItems()
{
    UIUtility::ResetViews(*m_dropdownListRootRectTransform, m_itemCells);
    for (int index = 0; const std::string& text : m_items) {
        const auto item = Instantiate(m_itemPrefab, Ref(&m_dropdownListRootRectTransform->GetTransform()));
        item->Configure(index++, text);
        // Subscribed before ToggleItems runs, so an entry that this turns on is reported as a
        // pick.
        item->DidSelect += {this, &UIDropdownView::DidSelectItem};
        m_itemCells.push_back(item);
    }
    ToggleItems();
}

void UIDropdownView::ToggleItems()
{
    // A copy, as a listener may configure the dropdown anew.
    for (int index = 0; const Ref<UIDropdownItemView>& item : std::vector(m_itemCells))
        item->SetSelected(index++ == m_selectedIndex);
}

} // namespace Tavro
