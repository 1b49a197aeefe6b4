/*
 * Assembles the UI side of a container: scene objects are bound as they are, while the permanent
 * screens and the emoji manager are copied from templates. Message handling, the view and
 * character factories and the UI signals join them in the same pass. Permanent screens are bound
 * last, under two roots, one belonging to the window and one separate. Two small installers serve
 * contexts that need just the prefab pool or the UI camera.
 */
#include "startup/UISystemInstaller.h"

#include "account/messages/QueuedMessageManager.h"
#include "characters/screens/CharacterGridView.h"
#include "companions/reveal/TinkrelRevealObjects.h"
#include "di/Container.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "flows/ftue/FTUEModalManager.h"
#include "flows/ftue/JITOptionsArchive.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/art/TinkrelPrefabArchives.h"
#include "robots/models/CharacterFactory.h"
#include "robots/tinkrels/TinkrelFactoryImpl.h"
#include "signals/AssetSignals.h"
#include "signals/LocalizationSignals.h"
#include "signals/SceneSignals.h"
#include "signals/SignalBusInstaller.h"
#include "signals/UISignals.h"
#include "social/chat/EmojiManager.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UIRootView.h"
#include "ui/kit/UIView.h"
#include "ui/kit/halvorn/HalvornParts.h"
#include "ui/menu/MenuSettings.h"
#include "ui/screens/UIManager.h"
#include "ui/screens/UIPrefabPool.h"
#include "ui/screens/UIViewController.h"
#include "ui/screens/UIViewFactory.h"
#include "ui/screens/UIWindow.h"
#include "ui/screens/UIWindowProxy.h"
#include "ui/views/UIProps.h"

namespace Tavro {

namespace {

void DeclareUISignals(Container& container)
{
    DeclareSignals<ViewControllerDidLoadSignal, ViewControllerWillLoadSignal, ViewControllerWillDisappearSignal,
                   ViewControllerWillUnloadSignal, ViewControllerDidUnloadSignal, LanguageDidChangeSignal,
                   LocalizationStringBundlesDidUpdateSignal, ShowUIToastSignal, NotificationToastDidShow,
                   NotificationsShouldHideSignal, NewsEpisodeInfoDidTapSignal, PlayerDidTriggerTutorialModalSignal,
                   PlayerDidClickHelpButtonSignal, BountyBoardCharacterUnlockSequenceDidFinishSignal,
                   SceneStateDidChangeSignal, XpAcceleratorsDidApplySignal>(container);
}

// Each template yields one live copy under the given root, bound by its own class so that other
// code can inject that screen directly. Two entries of the same class would leave two bindings for
// it, so a class should appear once across both lists. With three global templates and one top
// template, four screens are built: three under the window's root and one under the top root.
void BindPermanentScreens(Container& container, const ReorderableViewControllers& screens,
                          const Ref<Nerin::UIRootView>& root)
{
    for (const Ref<UIViewController>& screen : screens)
        container.BindCopyOf(screen, root->GetTransform()).AsOwnClass().Eager();
}

} // namespace

// The two Optional fields are the ones InstallBindings tests for null. The rest are used
// unchecked, and m_window is even dereferenced for its root view, so they must be authored.
void UISystemInstaller::Describe(TypeBuilder<UISystemInstaller>& type)
{
    type.Field<&UISystemInstaller::m_window>()
        .Field<&UISystemInstaller::m_topRootView>()
        .Field<&UISystemInstaller::m_halvornSceneManager>()
        .Field<&UISystemInstaller::m_prefabPool>()
        .Field<&UISystemInstaller::m_menuSettings>()
        .Field<&UISystemInstaller::m_viewControllerDismissalThrottleSecond>()
        .Field<&UISystemInstaller::m_globalViewControllers>()
        .Field<&UISystemInstaller::m_topViewControllers>()
        .Field<&UISystemInstaller::m_messagePriorities>()
        .Field<&UISystemInstaller::m_jitOptions>()
        .Field<&UISystemInstaller::m_ftueModalManager>(Optional)
        .Field<&UISystemInstaller::m_emojiManagerPrefab>(Optional);
}

void UISystemInstaller::InstallBindings(Container& container)
{
    container.Bind<UIManager>().WithInterfaces().Eager();
    container.BindInstance(m_halvornSceneManager).Eager();
    container.BindInstance(m_window).Eager();
    container.BindInstance(m_prefabPool).WithInterfaces().Eager();
    container.BindInstance(m_menuSettings).WithInterfaces().Eager();
    // The value is a bare float, so without OnlyFor it would answer any injected float in this
    // container. It stays at 1 unless authored otherwise.
    container.BindValue(m_viewControllerDismissalThrottleSecond).OnlyFor<IUIManager>();
    container.Bind<UIWindowProxy>().WithInterfaces().Eager();
    container.BindInstance(m_jitOptions);
    // Null in a context where the player is not signed in; nothing is bound then, so consumers
    // there must treat it as optional.
    if (m_ftueModalManager)
        container.BindInstance(m_ftueModalManager).WithInterfaces().AsOwnClass();
    container.Bind<UIViewFactory>().WithInterfaces();
    container.Bind<QueuedMessageManager>().WithInterfaces().AsOwnClass().Eager();
    // Unlike the permanent screens, this copy is given no parent transform.
    if (m_emojiManagerPrefab)
        container.BindCopyOf(m_emojiManagerPrefab).WithInterfaces().Eager();
    container.BindInstance(m_messagePriorities).OnlyFor<QueuedMessageManager>();
    container.Bind<UIProps::FactoryImpl>().As<UIProps::Factory>();
    container.Bind<CharacterGridView::FactoryImpl>().As<CharacterGridView::Factory>();
    // Limited to UI consumers because this factory draws on the UI's own prefab archive. Code
    // outside these types needs another CharacterFactory binding, which can then coexist with this
    // one.
    container.Bind<CharacterFactoryImpl<UICharacterPrefabArchive>>()
        .As<CharacterFactory>()
        .OnlyFor<Tavro::UIViewController, Nerin::UIView, Tavro::UIButton>();
    // Screens show the companion models authored for them, which the UI archive loads.
    container.Bind<TinkrelFactoryImpl<UITinkrelPrefabArchive>>()
        .As<TinkrelFactory>()
        .OnlyFor<Tavro::UIViewController, Nerin::UIView, Tavro::UIButton, TinkrelRevealCartridge>();
    DeclareUISignals(container);
    // The message queue waits for the content; a second declaration beside the asset installer's changes nothing.
    DeclareSignals<BaseAssetBundlesDidDownloadSignal, FTUEAssetBundlesDidDownloadSignal>(container);
    BindPermanentScreens(container, m_globalViewControllers, m_window->RootView());
    BindPermanentScreens(container, m_topViewControllers, m_topRootView);
}

void UIPrefabPoolInstaller::Describe(TypeBuilder<UIPrefabPoolInstaller>& type)
{
    type.Field<&UIPrefabPoolInstaller::m_prefabPool>();
}

// Binds the pool just as UISystemInstaller does, so a context should use one of the two
// installers; with both, the pool would be bound twice.
void UIPrefabPoolInstaller::InstallBindings(Container& container)
{
    container.BindInstance(m_prefabPool).WithInterfaces().Eager();
}

void UICameraInstaller::Describe(TypeBuilder<UICameraInstaller>& type)
{
    type.Field<&UICameraInstaller::m_uiCamera>();
}

// No OnlyFor here: whatever asks this container for a Camera gets the UI camera.
void UICameraInstaller::InstallBindings(Container& container)
{
    container.BindInstance(m_uiCamera);
}

} // namespace Tavro
