/*
 * Builds a button for each tab that is not disabled and keeps the selection as an index into the
 * tab data. Buttons have positions of their own, and m_tabViewVirtualIndexes maps a position back
 * to its tab index, so it must stay parallel to m_tabViews. A tap goes through OnTabDidSelect,
 * which may refuse it, and otherwise recolours the buttons and reports the choice through
 * OnSelect.
 */
#include "ui/tabs/UITabsView.h"

#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/api/util/UIUtility.h"
#include "ui/menu/MenuTabIconAssetArchive.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/screens/UIWindow.h"
#include "ui/tabs/MenuTabButton.h"

namespace Tavro {

void UITabsView::TabColor::Describe(TypeBuilder<TabColor>& type)
{
    type.Field<&UITabsView::TabColor::BackgroundColor>().Field<&UITabsView::TabColor::TextColor>();
}

void UITabsView::Describe(TypeBuilder<UITabsView>& type)
{
    type.Field<&UITabsView::m_inactiveColor>()
        .Field<&UITabsView::m_activeColor>()
        .Field<&UITabsView::m_tabPrefab>()
        .Field<&UITabsView::m_tabsData>()
        .Field<&UITabsView::m_tabsIconData>()
        .Field<&UITabsView::m_socialDisabledTitle>()
        .Field<&UITabsView::m_socialDisabledDescription>()
        .Field<&UITabsView::m_useIconColor>()
        .AfterLoad(&UITabsView::MatchIconsToTitles)
        .Inject(&UITabsView::m_menuTabIconAssetArchive)
        .Inject(&UITabsView::m_gameFeatureGateSettings)
        .Inject(&UITabsView::m_uiWindow);
}

void UITabsView::OnStart()
{
    UIView::OnStart();
    GenerateTabs();
}

void UITabsView::SetTabs(std::vector<std::string> tabs, std::vector<MenuTabIcon> tabIcons)
{
    m_tabsData = std::move(tabs);
    m_tabsIconData = std::move(tabIcons);
    MatchIconsToTitles();
}

void UITabsView::MatchIconsToTitles()
{
    // Icons are read with title indexes, so both lists must be equally long: three titles with one
    // icon get two default icons, and surplus icons are dropped.
    m_tabsIconData.resize(m_tabsData.size(), MenuTabIcon::MENU_TAB_ICON_DEFAULT);
}

std::string UITabsView::SelectedValue() const
{
    return HasTab(m_selectedIndex) ? At(m_tabsData, m_selectedIndex) : "";
}

UITabsView::MenuTabIcon UITabsView::SelectedIconValue() const
{
    return HasTab(m_selectedIndex) ? At(m_tabsIconData, m_selectedIndex) : MenuTabIcon::MENU_TAB_ICON_UNSET;
}

void UITabsView::Select(int index)
{
    // Moves the index only: OnSelect is not raised, and the buttons keep their colours until
    // ConfigureTabViews next runs.
    if (HasTab(index) && !m_disabledTabs.contains(index))
        m_selectedIndex = index;
}

void UITabsView::SetIndexEnabled(int index, bool isEnabled)
{
    // erase and insert both report whether the set changed, so repeating a call does not rebuild
    // the buttons.
    const bool hasChanged = isEnabled ? m_disabledTabs.erase(index) > 0 : m_disabledTabs.insert(index).second;
    if (!hasChanged)
        return;
    GenerateTabs();
    // A disabled tab that was selected passes the selection to the first shown one: with tabs 0,
    // 1, 2 and 1 selected, disabling 1 leaves indexes 0 and 2, and 0 is tried.
    if (!isEnabled && index == m_selectedIndex && !m_tabViewVirtualIndexes.empty())
        OnTabDidSelect(m_tabViewVirtualIndexes.front());
}

void UITabsView::SetTabPip(int position, bool isEnabled)
{
    // The position counts shown buttons, not tabs: with tab 1 of three disabled, position 1 is tab
    // 2.
    if (position >= 0 && position < std::ssize(m_tabViews))
        At(m_tabViews, position)->SetPipViewEnabled(isEnabled);
}

void UITabsView::GenerateTabs()
{
    UIUtility::ResetViews<UIButton>(*this);
    m_tabViews.clear();
    m_tabViewVirtualIndexes.clear();
    for (int index = 0; HasTab(index); ++index) {
        if (m_disabledTabs.contains(index))
            continue;
        const Ref<MenuTabButton> button = Instantiate(m_tabPrefab, Ref(&GetTransform()));
        button->SetText(At(m_tabsData, index));
        LoadIcon(button, At(m_tabsIconData, index));
        // Captures the tab index rather than the button's position, as the two differ once an
        // earlier tab is disabled.
        button->OnTap() += {this, [this, index] { OnTabDidSelect(index); }};
        m_tabViews.push_back(button);
        m_tabViewVirtualIndexes.push_back(index);
    }
    ConfigureTabViews();
}

Task<> UITabsView::LoadIcon(Ref<MenuTabButton> button, MenuTabIcon icon)
{
    const Ref<Sprite> sprite = co_await m_menuTabIconAssetArchive->GetAsync(icon);
    // GenerateTabs may have replaced the buttons while the icon was loading, so the button is
    // checked again after the wait.
    if (button)
        button->SetSprite(sprite);
}

void UITabsView::ConfigureTabViews()
{
    for (size_t i = 0; i < m_tabViews.size(); ++i) {
        const TabColor& colors = m_tabViewVirtualIndexes[i] == m_selectedIndex ? m_activeColor : m_inactiveColor;
        MenuTabButton& button = *m_tabViews[i];
        button.TextView()->SetColor(colors.TextColor);
        button.TargetGraphic()->SetColor(colors.BackgroundColor);
        if (m_useIconColor)
            button.IconImage->SetColor(colors.TextColor);
    }
}

void UITabsView::OnTabDidSelect(int index)
{
    if (index == m_selectedIndex)
        return;
    // The friends tab is known by its icon, not its index. Returning here leaves the old selection
    // and colours in place, and OnSelect is not raised.
    if (At(m_tabsIconData, index) == MenuTabIcon::MENU_TAB_ICON_PROFILE_FRIENDS
        && m_gameFeatureGateSettings->IsSocialAndFriendsFeatureDisabled()) {
        m_uiWindow->Present<AlertModalViewController>(
            true, AlertModalViewController::ForDisabledFeature(m_socialDisabledTitle, m_socialDisabledDescription));
        return;
    }
    // Set before OnSelect, so that a handler reading SelectedValue gets the new tab.
    m_selectedIndex = index;
    ConfigureTabViews();
    OnSelect(index);
}

} // namespace Tavro
