#pragma once

#include "di/Installer.h"

namespace Engine {
class Camera;
}

namespace Nerin {
class HalvornSceneManager;
class UIRootView;
} // namespace Nerin

namespace Tavro {

class EmojiManager;
class FTUEModalManager;
class JITOptionsArchive;
class MenuSettings;
class MessagePriorities;
class UIPrefabPool;
class UIViewController;
class UIWindow;

using ReorderableViewControllers = std::vector<Ref<UIViewController>>;

/// Binds the UI: its manager, window, pool, factories and signals, and the screens that are always there.
/// Author the window without m_shouldResetView, or it destroys the global screens when it wakes.
class UISystemInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<UISystemInstaller>& type);

    void InstallBindings(Container& container) override;

    /// The templates of the screens that always stand: under the window's root, and over everything.
    const ReorderableViewControllers& GlobalViewControllers() const { return m_globalViewControllers; }
    const ReorderableViewControllers& TopViewControllers() const { return m_topViewControllers; }

private:
    Ref<UIWindow> m_window;
    Ref<Nerin::UIRootView> m_topRootView;
    Ref<Nerin::HalvornSceneManager> m_halvornSceneManager;
    Ref<UIPrefabPool> m_prefabPool;
    Ref<MenuSettings> m_menuSettings;
    Ref<MessagePriorities> m_messagePriorities;
    Ref<JITOptionsArchive> m_jitOptions;
    Ref<FTUEModalManager> m_ftueModalManager; ///< Only where the player is signed in.
    Ref<EmojiManager> m_emojiManagerPrefab;
    float m_viewControllerDismissalThrottleSecond = 1;
    ReorderableViewControllers m_globalViewControllers;
    ReorderableViewControllers m_topViewControllers;
};

/// For a context that needs the pool without the rest of the UI.
class UIPrefabPoolInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<UIPrefabPoolInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    Ref<UIPrefabPool> m_prefabPool;
};

/// Binds the camera that draws the UI.
class UICameraInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<UICameraInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    Ref<Camera> m_uiCamera;
};

} // namespace Tavro
