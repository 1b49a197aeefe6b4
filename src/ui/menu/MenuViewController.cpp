/*
 * Runs the main menu: it pairs authored entries with buttons by name, opens the tapped section,
 * and closes itself at once or after a delay. ViewDidLoad caches the entries by name, and
 * ConfigureViews, the item taps and the offer button look them up there. Feature settings are read
 * when the buttons are set up, to hide some of them, and again on a tap, to show a message in
 * place of the section.
 */
#include "ui/menu/MenuViewController.h"

#include "account/api/news/INewsManager.h"
#include "account/api/news/INewsScreens.h"
#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "social/api/ISocialWebManager.h"
#include "ui/menu/MenuItemView.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void MenuViewController::Describe(TypeBuilder<MenuViewController>& type)
{
    type.Field<&MenuViewController::m_menuItemViews>()
        .Field<&MenuViewController::m_offerButton>()
        .Field<&MenuViewController::m_animator>(Optional)
        .Field<&MenuViewController::m_closeAnimationTrigger>()
        .Field<&MenuViewController::m_dismissDelaySeconds>()
        .Field<&MenuViewController::m_newsBodyTextView>(Optional)
        .Field<&MenuViewController::m_newsArticleProvider>(Optional)
        .Field<&MenuViewController::m_guildsDisabledTitle>()
        .Field<&MenuViewController::m_guildsDisabledDescription>()
        .Field<&MenuViewController::m_shopDisabledTitle>()
        .Field<&MenuViewController::m_shopDisabledDescription>()
        .Field<&MenuViewController::m_tollakDisabledTitle>()
        .Field<&MenuViewController::m_tollakDisabledDescription>()
        .Field<&MenuViewController::m_menuSettings>()
        .Inject(&MenuViewController::m_featureGateSettings)
        .Inject(&MenuViewController::m_newsManager)
        // The social application is a service of its own; without it the entry is hidden by its gate or opens nothing.
        .Inject(&MenuViewController::m_socialWebManager, Optional)
        .Method<&MenuViewController::PresentNewsFeed>();
}

void MenuViewController::ViewDidLoad()
{
    if (m_signalBus)
        m_signalBus->Fire<NotificationsShouldHideSignal>();
    // Cleared first, so that a repeated load leaves no entry that the settings no longer hold.
    // Where two entries share a name, the later one wins.
    m_cachedMenuItems.clear();
    for (const UIMenuItem& item : m_menuSettings->MenuItems())
        m_cachedMenuItems.insert_or_assign(item.Name, item);
    // Comes last, so that the cache which ConfigureViews reads is complete before the base class
    // goes on.
    UIViewController::ViewDidLoad();
}

void MenuViewController::ConfigureViews()
{
    for (const Ref<MenuItemView>& view : m_menuItemViews) {
        const auto cached = m_cachedMenuItems.find(view->MenuName());
        // A button without an authored entry is left as it is: it gets no text and no tap handler,
        // and its active state does not change.
        if (cached == m_cachedMenuItems.end())
            continue;
        // Only the Guilds and Tollak buttons can be hidden here. The shop's button stays in view
        // when its feature is disabled, and a tap on it brings up the message from IsViewDisabled.
        const bool isHidden =
            (view->MenuName() == UIMenuName::Guilds && !m_featureGateSettings->IsFeatureAvailable(FeatureGate::Guilds))
            || (view->MenuName() == UIMenuName::Tollak && m_featureGateSettings->IsTollakDisabled());
        if (isHidden) {
            view->GetSceneObject().SetActive(false);
            continue;
        }
        view->ConfigureView(cached->second);
        // The handler captures its own copy of the reference, because the loop variable only
        // refers to an element of m_menuItemViews.
        view->OnTap() += {this, [this, view] { OnItemDidTap(view); }};
        view->GetSceneObject().SetActive(true);
    }
    m_offerButton->OnTap() += {this, &MenuViewController::OnOfferDidTap};
    m_newsManager->GetLatestArticle({this, [this](const NewsArticlePtr& article) {
                                         if (!m_newsArticleProvider)
                                             return;
                                         m_newsArticleProvider->ShowArticle(article);
                                         // Laid out again, because the article may arrive after
                                         // the Relayout at the end of ConfigureViews.
                                         Relayout();
                                     }});
    Relayout();
}

void MenuViewController::Dismiss()
{
    if (m_animator && !m_closeAnimationTrigger.empty())
        m_animator->SetTrigger(m_closeAnimationTrigger);
    // The delay gives the closing animation time to play before the view goes. It applies even
    // where no animator is set; at 0 or less the view closes at once.
    if (m_dismissDelaySeconds > 0)
        StartRoutine(DismissAfterDelay());
    else
        UIViewController::Dismiss();
}

Routine MenuViewController::DismissAfterDelay()
{
    co_await WaitRealSeconds(m_dismissDelaySeconds);
    UIViewController::Dismiss();
}

// More than a query: by the time it returns true it has already called up the message, so it
// belongs in the answer to a tap and not in layout code.
bool MenuViewController::IsViewDisabled(UIMenuName name)
{
    const auto alert = [this](const std::string& title, const std::string& description) {
        OnAccessingDisabledFeatureModal(title, description);
        return true;
    };
    if (name == UIMenuName::Shop && m_featureGateSettings->IsShopFeatureDisabled())
        return alert(m_shopDisabledTitle, m_shopDisabledDescription);
    if (name == UIMenuName::Guilds && m_featureGateSettings->IsGuildsFeatureDisabled())
        return alert(m_guildsDisabledTitle, m_guildsDisabledDescription);
    // Checked here although ConfigureViews hides the button of a disabled Tollak, as the setting
    // may have changed since then.
    if (name == UIMenuName::Tollak && m_featureGateSettings->IsTollakDisabled())
        return alert(m_tollakDisabledTitle, m_tollakDisabledDescription);
    return false;
}

void MenuViewController::OnItemDidTap(const Ref<MenuItemView>& view)
{
    const UIMenuName name = view->MenuName();
    if (IsViewDisabled(name))
        return;
    // This section opens through the social service and not through a view controller, so the
    // method returns before the cached entry is looked up. The service is injected as optional,
    // hence the check.
    if (name == UIMenuName::Tollak) {
        if (m_socialWebManager)
            m_socialWebManager->Open("");
        else
            LogWarning("The social application is not available");
        return;
    }
    if (const auto cached = m_cachedMenuItems.find(name); cached != m_cachedMenuItems.end())
        Present(cached->second);
}

void MenuViewController::OnOfferDidTap()
{
    // The offers are the shop's screen, which is the menu's own shop entry.
    if (const auto shop = m_cachedMenuItems.find(UIMenuName::Shop); shop != m_cachedMenuItems.end())
        Present(shop->second);
}

void MenuViewController::Present(const UIMenuItem& item)
{
    if (!item.ViewController)
        return;
    // Through the container that injected the menu, so that a screen opened over the map reaches the map's services.
    if (Di::Container* injector = Injector())
        Window()->PresentWith(*injector, item.ViewController);
    else
        Window()->Present(item.ViewController, true);
}

// Reached through its Method entry in Describe; no other method of this class calls it.
void MenuViewController::PresentNewsFeed()
{
    Window()->Present<INewsFeedScreen>(true);
}

} // namespace Tavro
