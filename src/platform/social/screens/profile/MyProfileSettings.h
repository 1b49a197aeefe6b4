#pragma once

#include "foundation/promises/Future.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/screens/GuiController.h"

#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class Image;
class Toggle;
class ToggleGroup;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Veltrix::Platform::CrossGameSocial {

class AppInfoList;
class DynamicHeightController;
class ErrorControllerManager;
class HelpLinkWidget;
class LinkAccountWidget;
class LocalizedText;
class PlayerProfileService;
class PlayerSettingsWidget;

/// One game whose codename can name the profile.
class NameSelectionItem final : public Component {
public:
    static void Describe(TypeBuilder<NameSelectionItem>& type);

    void Initialize(const Ref<ToggleGroup>& toggleGroup, const std::string& nameText, const std::string& appKey,
                    Ref<AppInfoList> appInfoList);
    void Select();
    bool IsSelected() const;
    const std::string& AppKey() const { return m_appKey; }

private:
    Ref<Image> m_appImage;
    Ref<Nerin::UITextView> m_nameText;
    Ref<Toggle> m_toggle;

    std::string m_appKey;
    Ref<AppInfoList> m_appInfoList;
};

/// The choice of the game whose codename is the profile's name; saved when the settings close.
class MyNameSelectionWidget final : public Component {
public:
    static void Describe(TypeBuilder<MyNameSelectionWidget>& type);

    /// Succeeds once the items exist and the layout is rebuilt.
    Promises::Future<> Initialize(const ServiceLocator& serviceLocator);
    /// Sends the choice only when it changed.
    Promises::Future<> UpdateSelectedName();
    void Cleanup();

    const Ref<DynamicHeightController>& GetDynamicHeightController() const { return m_dynamicHeightController; }
    const std::vector<Ref<NameSelectionItem>>& Items() const { return m_nameSelectionItems; }

private:
    Ref<ToggleGroup> m_toggleGroup;
    Ref<LocalizedText> m_title;
    Ref<Transform> m_nameItemParent;
    Ref<NameSelectionItem> m_nameSelectionItemPrefab;
    Ref<DynamicHeightController> m_dynamicHeightController;

    std::vector<Ref<NameSelectionItem>> m_nameSelectionItems;
    Ref<PlayerProfileService> m_playerProfileService;
    std::string m_currentAppOfName;
    Ref<AppInfoList> m_appInfoList;
};

/// The own profile's settings: the profile name, linked sign-ins, privacy and help. The name is saved as the screen
/// starts closing, and the profile screen hears whether that worked.
class MyProfileSettingGuiController final : public GuiController {
public:
    static void Describe(TypeBuilder<MyProfileSettingGuiController>& type);

    static constexpr const char* UPDATE_PROFILE_ERROR_KEY = "update_profile_error_message";

    void Initialize(const ServiceLocator& serviceLocator, const std::string& callingAppKey, Callback<> onClose,
                    Callback<> onCloseComplete, Callback<> onUpdateComplete, Callback<> onUpdateFailed);

    const Ref<MyNameSelectionWidget>& NameSelection() const { return m_nameSelectionWidget; }
    const Ref<LinkAccountWidget>& LinkAccounts() const { return m_linkAccountWidget; }
    const Ref<PlayerSettingsWidget>& PlayerSettings() const { return m_playerSettingsWidget; }
    bool IsShown() const;

private:
    void OnClosing();

    Ref<Transform> m_modalParent;
    Ref<LocalizedText> m_settingTitle;
    Ref<MyNameSelectionWidget> m_nameSelectionWidget;
    Ref<LinkAccountWidget> m_linkAccountWidget;
    Ref<PlayerSettingsWidget> m_playerSettingsWidget;
    Ref<HelpLinkWidget> m_helpLinkWidget;
    Ref<DynamicHeightController> m_dynamicHeightController;
    Ref<CanvasGroup> m_canvasGroup;

    Ref<ErrorControllerManager> m_errorControllerManager;
    Callback<> m_onUpdateComplete;
    Callback<> m_onUpdateFailed;
};

} // namespace Veltrix::Platform::CrossGameSocial
