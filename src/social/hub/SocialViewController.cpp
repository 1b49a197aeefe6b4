/*
 * Shows one of several child screens according to the selected mode and marks the friends tab when
 * a friend's gift is waiting. The list of tab models drives everything: tab buttons are built in
 * its order, so a button's index is also an index into the list. The selected mode is the shared
 * state, and the title, the profile hero and the visible child are derived from it. The mark comes
 * from a chain of two requests, friends first and then their gift data, which starts on
 * configuration and again after a gift is opened.
 */
#include "social/hub/SocialViewController.h"

#include "account/api/ftue/PlayerTutorial.h"
#include "account/api/profile/IProfileScreen.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "protocol/ui/MenuIcon.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "social/api/ISocialService.h"
#include "social/api/friends/IFriend.h"
#include "social/api/gifting/GiftBox.h"
#include "social/api/gifting/GiftingResults.h"
#include "social/api/gifting/IGiftingManager.h"
#include "ui/tabs/UITabsView.h"
#include "ui/views/UILocalizedTextView.h"

#include <algorithm>

namespace Tavro {

using Self = SocialViewController;

void SocialViewController::SocialTabViewModel::Describe(TypeBuilder<SocialTabViewModel>& type)
{
    type.Field<&SocialTabViewModel::Title>()
        .Field<&SocialTabViewModel::Mode>()
        .Field<&SocialTabViewModel::VC>()
        .Field<&SocialTabViewModel::CanvasGroup>()
        .Field<&SocialTabViewModel::MenuTabIcon>();
}

void SocialViewController::Describe(TypeBuilder<SocialViewController>& type)
{
    type.Field<&Self::m_tabsView>()
        .Field<&Self::m_selectedTabTitle>()
        .Field<&Self::m_selectedTabSelfID>()
        .Field<&Self::m_selectedTabFriendsID>()
        .Field<&Self::m_socialTabViewModels>()
        .Field<&Self::m_profileViewController>()
        .Inject(&Self::m_giftingManager)
        .Inject(&Self::m_socialService);
}

void SocialViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_tabsView->OnSelect += {this, &Self::OnTabSelected};
    ShowSelectedTitle();
    m_signalBus->Fire(NotificationsShouldHideSignal{});
}

void SocialViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    // The same object and method pair as in ViewWillLoad must be named here, or the tab view would
    // keep a handler to an unloaded hub.
    m_tabsView->OnSelect -= {this, &Self::OnTabSelected};
}

void SocialViewController::ConfigureViews()
{
    std::vector<std::string> titles;
    std::vector<Protos::UI::MenuTabIcon> icons;
    for (const SocialTabViewModel& tab : m_socialTabViewModels) {
        titles.push_back(tab.Title);
        icons.push_back(tab.MenuTabIcon);
    }
    m_tabsView->SetTabs(std::move(titles), std::move(icons));
    const auto selected = std::ranges::find(m_socialTabViewModels, m_selectedMode, &SocialTabViewModel::Mode);
    // When no tab has the prepared mode, -1 is passed, so no tab is selected.
    m_tabsView->Select(
        selected == m_socialTabViewModels.end() ? -1 : static_cast<int>(selected - m_socialTabViewModels.begin()));
    // Children learn their parent before ShowSelectedChild switches their scene objects on or off.
    for (const SocialTabViewModel& tab : m_socialTabViewModels)
        if (tab.VC)
            tab.VC->SetParentViewController(Ref<Nerin::UIViewController>(this));
    ShowSelectedChild();
    // ConfigureHero is reached only through OnTabSelected, so a hub opened on another mode than Me
    // calls it directly. Opening on Me fires the profile tutorial instead.
    if (m_selectedMode != Mode::Me)
        OnTabSelected(m_tabsView->SelectedIndex());
    else
        m_signalBus->Fire(
            PlayerDidTriggerTutorialModalSignal{.PlayerTutorialType = PlayerTutorialType::FirstPlayerProfileMenuJit});
    RefreshFriendsPip();
}

void SocialViewController::OnSignalFired(const DidOpenGiftSignal&)
{
    RefreshFriendsPip();
}

void SocialViewController::RefreshFriendsPip()
{
    m_socialService->GetFriendsList(true, {this, &Self::OnFriendsList});
}

void SocialViewController::OnFriendsList(const std::vector<std::shared_ptr<IFriend>>& friends)
{
    m_giftingManager->GetFriendsGiftData(friends, {this, &Self::OnFriendsGiftData});
}

void SocialViewController::OnFriendsGiftData(const GetFriendsGiftDataResult& result)
{
    // A failed reply leaves the pip as it was.
    if (result.Status != GetFriendsGiftDataResultStatus::Success)
        return;
    // One unopened box of one friend is enough. Boxes may be null: a friend with a null and an
    // opened box adds no pip, while an opened and an unopened box do.
    m_showsFriendsPip = std::ranges::any_of(result.FriendsData, [](const std::shared_ptr<IFriend>& entry) {
        return std::ranges::any_of(entry->GiftBoxes(), [](const auto& box) { return box && !box->HasOpened(); });
    });
    const auto friendsTab = std::ranges::find(m_socialTabViewModels, Mode::Friends, &SocialTabViewModel::Mode);
    m_tabsView->SetTabPip(static_cast<int>(friendsTab - m_socialTabViewModels.begin()), m_showsFriendsPip);
    Relayout();
}

void SocialViewController::OnTabSelected(int index)
{
    if (index < 0 || index >= std::ssize(m_socialTabViewModels))
        return;
    // The mode is stored first, because the title and the children below are chosen from it.
    m_selectedMode = m_socialTabViewModels[static_cast<size_t>(index)].Mode;
    ShowSelectedTitle();
    m_profileViewController->ConfigureHero(m_selectedMode == Mode::Friends);
    ShowSelectedChild();
}

void SocialViewController::ShowSelectedTitle()
{
    m_selectedTabTitle->SetText(m_selectedMode == Mode::Friends ? m_selectedTabFriendsID : m_selectedTabSelfID);
}

// A tab may have a screen, a canvas group, both or neither. A hidden group also stops taking
// input, since zero alpha alone would leave it able to catch touches meant for the visible tab.
void SocialViewController::ShowSelectedChild()
{
    for (const SocialTabViewModel& tab : m_socialTabViewModels) {
        const bool isActive = tab.Mode == m_selectedMode;
        if (tab.VC)
            tab.VC->GetSceneObject().SetActive(isActive);
        if (!tab.CanvasGroup)
            continue;
        tab.CanvasGroup->SetAlpha(isActive ? 1 : 0);
        tab.CanvasGroup->SetInteractable(isActive);
        tab.CanvasGroup->SetBlocksInput(isActive);
    }
}

} // namespace Tavro
