#pragma once

#include "di/Installer.h"

namespace Tarrow {
class MemberAttributes;
}

namespace Tavro {

class AgeGateManager;
class ApplicationFocusManager;
class CoroutineRunner;
class FTUEManager;
class GameOptions;
class HapticManager;
class LocalPushNotificationArchive;
class LocalPushNotificationDataStore;
class LocalizationDataStore;
class LocalizationManager;
class PostFtueCombatCharacterManager;
class SceneManager;
class SceneStateManager;
class SceneTransitionController;
class ShopManager;
class VXAuthenticationService;

namespace VeltrixChat {
class ChatManager;
}

/// The root installer, which the container runs first: crash reporting, the signal bus, the core services of the
/// whole run and the core signals. The features' services of the whole run come from their own installers, which it
/// runs among its rows and hands what the root's content authors for them; the asset delivery's rows come from its
/// own installer, beside this one.
class CoreSystemsInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<CoreSystemsInstaller>& type);
    static Tarrow::MemberAttributes Attributes();
    void InstallBindings(Container& container) override;

private:
    void BindServices(Container& container) const;
    static void DeclareCoreSignals(Container& container);

    Ref<AgeGateManager> m_ageGateManager;
    Ref<VXAuthenticationService> m_authService;
    Ref<LocalizationManager> m_localizationManager;
    Ref<LocalizationDataStore> m_localizationDatStore;
    Ref<SceneManager> m_sceneManager;
    Ref<SceneStateManager> m_sceneStateManager;
    Ref<SceneTransitionController> m_transitionController;
    Ref<GameOptions> m_options;
    Ref<HapticManager> m_hapticManager;
    Ref<FTUEManager> m_ftueManager;
    Ref<CoroutineRunner> m_coroutineRunner;
    Ref<ShopManager> m_shopManager;
    float m_staleSignalFlushPeriodSeconds = 30;
    Ref<ApplicationFocusManager> m_applicationFocusManager;
    Ref<LocalPushNotificationDataStore> m_localPushNotificationDataStore;
    Ref<LocalPushNotificationArchive> m_localPushNotificationArchive;
    Ref<VeltrixChat::ChatManager> m_chatManager;
    Ref<PostFtueCombatCharacterManager> m_postFtueCombatCharacterManager;
};

} // namespace Tavro
