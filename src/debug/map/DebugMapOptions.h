#pragma once

#include "core/api/permissions/IPermissionsProvider.h"
#include "engine/scene/Component.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class Label;
class Slider;
} // namespace Engine

namespace Tavro {

class GameOptions;
class MapCameraInputHandler;
class SignalBus;
class UIButton;

/// A slider for one tuning value, with its value as text and a button that restores the default.
class DebugMapOptionSlider final : public Component {
public:
    static void Describe(TypeBuilder<DebugMapOptionSlider>& type);

    void Initialize(float currentValue, float defaultValue, Callback<void(float)> onValueChanged);
    void SetValue(float value);
    void Reset() { SetValue(m_defaultValue); }
    float Value() const;

private:
    void OnDestroy() override;
    void OnSliderChanged(float value);
    void ShowValue(float value);

    Ref<Slider> m_slider;
    Ref<Label> m_valueText;
    Ref<UIButton> m_resetButton;
    float m_defaultValue = 0;
    Callback<void(float)> m_onValueChanged;
};

/// Sliders for the avatar's tuning in the local options, which the map follows as the game runs.
class DebugMapOptionsViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<DebugMapOptionsViewController>& type);

private:
    void ConfigureViews() override;

    Ref<DebugMapOptionSlider> m_avatarHeadingSensitivity;
    Ref<DebugMapOptionSlider> m_avatarPositionSensitivity;
    Ref<DebugMapOptionSlider> m_avatarPositionSnapDistance;
    Ref<DebugMapOptionSlider> m_avatarAnimationRampUpDistance;
    Ref<DebugMapOptionSlider> m_avatarPositionUpdateSpeed;
    Ref<GameOptions> m_gameOptions;
};

/// Sliders for the map camera's offset and fields of view in the local options; the camera takes each change at once.
/// Without the map's camera input handler the sliders are left as they are.
class DebugMapCameraOptionsViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<DebugMapCameraOptionsViewController>& type);

private:
    void ConfigureViews() override;

    Ref<DebugMapOptionSlider> m_cameraOffset_x;
    Ref<DebugMapOptionSlider> m_cameraOffset_y;
    Ref<DebugMapOptionSlider> m_cameraOffset_z;
    Ref<DebugMapOptionSlider> m_followCameraFOV;
    Ref<DebugMapOptionSlider> m_panCameraFOV;
    Ref<MapCameraInputHandler> m_mapCameraInputHandler;
    Ref<GameOptions> m_gameOptions;
};

/// Answers every permission with one configured status, for runs without the phone's permissions.
class DebugPermissionsProvider final : public IPermissionsProvider {
public:
    struct Settings {
        static void Describe(TypeBuilder<Settings>& type);

        PermissionStatus m_permissionStatus = PermissionStatus::Authorized;
    };

    static void Describe(TypeBuilder<DebugPermissionsProvider>& type);

    bool IsAuthorized(Permission) const override
    {
        return m_settings.m_permissionStatus == PermissionStatus::Authorized;
    }
    PermissionStatus GetPermissionStatus(Permission) const override { return m_settings.m_permissionStatus; }
    void RequestPermission(Permission permission, PermissionCallback onRequestFinished) override;
    /// Tells the game the fine location's status, as a change of the phone's would.
    void ForceUpdateFineLocationPermission();

    Settings m_settings;

private:
    Ref<SignalBus> m_signalBus;
};

} // namespace Tavro
