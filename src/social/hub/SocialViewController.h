/*
 * Declares a screen whose tabs are authored data and whose state is one selected mode. A caller
 * sets the mode through Prepare, the view callbacks then build the tabs from it, and later tab
 * selections replace it. The gift signal does not touch the mode; it starts the request chain that
 * ends by updating the pip flag.
 */
#pragma once

#include "protocol/Protos.h"
#include "protocol/ui/MenuIconFwd.h"
#include "signals/ISignalListener.h"
#include "social/api/SocialSignals.h"
#include "social/api/hub/ISocialScreen.h"
#include "ui/screens/UIViewController.h"

#include <memory>
#include <vector>

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace Tavro {

class IFriend;
class IGiftingManager;
class IProfileScreen;
class ISocialService;
class UILocalizedTextView;
struct GetFriendsGiftDataResult;
class UITabsView;

/// The social hub: the player's own profile and the friends list, as two tabs.
class SocialViewController final : public UIViewController,
                                   public ISocialScreen,
                                   public ISignalListener<DidOpenGiftSignal> {
public:
    /// One tab: its button and the child screen it shows.
    struct SocialTabViewModel {
        static void Describe(TypeBuilder<SocialTabViewModel>& type);

        std::string Title;
        // Ties a tab to the hub's selected mode. Lookups take the first match, so two tabs with
        // one mode would share visibility but not selection.
        SocialViewController::Mode Mode = SocialViewController::Mode::Me;
        Ref<UIViewController> VC;
        Ref<Engine::CanvasGroup> CanvasGroup;
        Protos::UI::MenuTabIcon MenuTabIcon{};
    };

    static void Describe(TypeBuilder<SocialViewController>& type);

    // Stores the mode without refreshing any view, so it must come before the views load and are
    // configured.
    void Prepare(Mode mode) override { m_selectedMode = mode; }
    Mode SelectedMode() const { return m_selectedMode; }
    /// A friend holds an unopened gift for the player.
    bool ShowsFriendsPip() const { return m_showsFriendsPip; }

    void DismissSocialScreen() override { Dismiss(); }
    void OnSignalFired(const DidOpenGiftSignal& signal) override;

protected:
    void ViewWillLoad() override;
    void ConfigureViews() override;
    void ViewWillUnload() override;

private:
    void OnTabSelected(int index);
    void ShowSelectedTitle();
    void ShowSelectedChild();
    void RefreshFriendsPip();
    void OnFriendsList(const std::vector<std::shared_ptr<IFriend>>& friends);
    void OnFriendsGiftData(const GetFriendsGiftDataResult& result);

    Ref<UITabsView> m_tabsView;
    Ref<UILocalizedTextView> m_selectedTabTitle;
    std::string m_selectedTabSelfID = "ID_SOCIAL_PROFILE_TAB_SELF";
    std::string m_selectedTabFriendsID = "ID_SOCIAL_PROFILE_TAB_FRIENDS";
    // The order matters: the position here is the index that the tab view reports.
    std::vector<SocialTabViewModel> m_socialTabViewModels;
    Ref<IProfileScreen> m_profileViewController;
    Ref<IGiftingManager> m_giftingManager;
    Ref<ISocialService> m_socialService;
    Mode m_selectedMode = Mode::Me;
    // Stays false until gift data has arrived successfully.
    bool m_showsFriendsPip = false;
};

} // namespace Tavro
