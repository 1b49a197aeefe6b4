#pragma once

#include "engine/math/Color.h"
#include "engine/object/Callback.h"
#include "engine/scene/Component.h"
#include "foundation/promises/Future.h"
#include "platform/social/core/AccountServices.h"
#include "platform/social/core/ServiceLocator.h"

#include <optional>

namespace Engine {
class Drawable;
class Toggle;
} // namespace Engine

namespace Veltrix::Platform::CrossGameSocial {

class ChangeFullNameSettingWidget;
class DynamicHeightController;
class ErrorControllerManager;
class IClientSettingsService;
class IOnboardingService;
class InputEventService;
class LocalizedText;

/// One privacy choice: a described switch coloured by its state.
class ToggleSettingWidget final : public Component {
public:
    static void Describe(TypeBuilder<ToggleSettingWidget>& type);

    void Initialize(const ServiceLocator& serviceLocator, bool isEnabled, Callback<void(bool)> onToggle);
    /// Shows the state without telling anyone.
    void SetEnabled(bool isEnabled);
    /// The switch's change event.
    void Toggle(bool value);
    bool IsOn() const;

private:
    Ref<LocalizedText> m_settingDescription;
    Ref<Engine::Toggle> m_toggle;
    Ref<Drawable> m_checkmark;
    Ref<Drawable> m_toggleBackground;
    Color m_offColor = Color::Gray();
    Color m_onColor = Color::White();
    Callback<void(bool)> m_onToggle;
};

/// The player's privacy choices, each sent to the server when flipped and shown once the server took it; and the
/// change-name setting for players who gave a full name.
class PlayerSettingsWidget final : public Component {
public:
    static void Describe(TypeBuilder<PlayerSettingsWidget>& type);

    static constexpr const char* GET_SETTINGS_ERROR_KEY = "get_privacy_settings_error_message";
    static constexpr const char* SET_SETTINGS_ERROR_KEY = "set_privacy_settings_error_message";

    /// Fails when the settings or the tutorials cannot be read.
    Promises::Future<> Initialize(const ServiceLocator& serviceLocator, Ref<Transform> modalParent);
    void ToggleLastPlayed(bool value);
    void ToggleShowCodeName(bool value);
    void ToggleAbiVisibility(bool value);

    const Ref<DynamicHeightController>& GetDynamicHeightController() const
    {
        return m_toggleSettingsDynamicHeightController;
    }

private:
    enum class Consent { LastPlayed, CodeName, VisibleInAbi };

    void Flip(Consent consent, bool value);
    bool KnownValue(Consent consent) const;
    ToggleSettingWidget& SettingOf(Consent consent) const;

    Ref<LocalizedText> m_title;
    Ref<ToggleSettingWidget> m_lastPlayedSetting;
    Ref<ToggleSettingWidget> m_codeNameSetting;
    Ref<ToggleSettingWidget> m_abiVisibilitySetting;
    Ref<ChangeFullNameSettingWidget> m_changeNameWidget;
    Ref<DynamicHeightController> m_toggleSettingsDynamicHeightController;

    ServiceLocator m_serviceLocator;
    Ref<Transform> m_modalParent;
    Ref<IAccountSettingsService> m_accountSettingsService;
    Ref<CrossGameSocial::InputEventService> m_inputEventService;
    Ref<ErrorControllerManager> m_errorControllerManager;
    /// The settings as the server last confirmed them: what a refused flip goes back to.
    Protos::AccountSettingsProto m_settings;
};

} // namespace Veltrix::Platform::CrossGameSocial
