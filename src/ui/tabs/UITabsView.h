#pragma once

#include "engine/math/Color.h"
#include "engine/routine/Task.h"
#include "protocol/Protos.h"
#include "protocol/ui/MenuIcon.h"
#include "ui/kit/UIView.h"

#include <set>

namespace Tavro {

class IGlobalGameFeatureGateSettings;
class MenuTabButton;
class MenuTabIconAssetArchive;
class UIWindow;

/// A row of tabs, built when the view starts. The friends tab is refused while the social feature is off.
class UITabsView final : public Nerin::UIView {
public:
    using MenuTabIcon = Protos::UI::MenuTabIcon;

    struct TabColor {
        static void Describe(TypeBuilder<TabColor>& type);

        Color BackgroundColor;
        Color TextColor = Color::White();
    };

    static void Describe(TypeBuilder<UITabsView>& type);

    /// Builds nothing. Titles without an icon get the default one.
    void SetTabs(std::vector<std::string> tabs, std::vector<MenuTabIcon> tabIcons = {});
    const std::vector<std::string>& TabsData() const { return m_tabsData; }

    int SelectedIndex() const { return m_selectedIndex; }
    // Empty and unset while there is no such tab.
    std::string SelectedValue() const;
    MenuTabIcon SelectedIconValue() const;
    /// For use before the tabs are built: it colours nothing and raises nothing.
    void Select(int index);

    /// A disabled tab is left out. If it was selected, the first that remains is.
    void SetIndexEnabled(int index, bool isEnabled);
    /// The position counts the tabs that are shown.
    void SetTabPip(int position, bool isEnabled);

    Event<int> OnSelect;

private:
    void OnStart() override;

    bool HasTab(int index) const { return index >= 0 && index < std::ssize(m_tabsData); }
    void MatchIconsToTitles();
    void GenerateTabs();
    Task<> LoadIcon(Ref<MenuTabButton> button, MenuTabIcon icon);
    void ConfigureTabViews();
    void OnTabDidSelect(int index);

    TabColor m_inactiveColor;
    TabColor m_activeColor;
    Ref<MenuTabButton> m_tabPrefab;
    std::vector<std::string> m_tabsData;
    std::vector<MenuTabIcon> m_tabsIconData;
    std::string m_socialDisabledTitle = "ID_MODAL_TITLE_DISABLE_SOCIAL";
    std::string m_socialDisabledDescription = "ID_MODAL_DESCRIPTION_DISABLE_SOCIAL";
    bool m_useIconColor = false;

    Ref<MenuTabIconAssetArchive> m_menuTabIconAssetArchive;
    Ref<IGlobalGameFeatureGateSettings> m_gameFeatureGateSettings;
    Ref<UIWindow> m_uiWindow;

    std::vector<Ref<MenuTabButton>> m_tabViews;
    std::vector<int> m_tabViewVirtualIndexes; ///< The tab of each button.
    std::set<int> m_disabledTabs;
    int m_selectedIndex = 0;
};

} // namespace Tavro
