/*
 * Lets a tester tune the avatar and the map camera with sliders, and answers permission requests
 * with one configured status. A screen gives each slider a current value, a default and a
 * callback; moving the slider writes straight into the current options, with no separate step to
 * apply them. The camera's screen also resets the camera after each write. The permissions
 * provider shares no state with the sliders.
 */
#include "debug/map/DebugMapOptions.h"

#include "core/options/GameOptions.h"
#include "di/Context.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "map/camera/MapCameraInputHandler.h"
#include "signals/DeviceSignals.h"
#include "signals/SignalBus.h"
#include "ui/controls/UIButton.h"

#include <fmt/format.h>

namespace Tavro {

// The slider.

void DebugMapOptionSlider::Describe(TypeBuilder<DebugMapOptionSlider>& type)
{
    type.Field<&DebugMapOptionSlider::m_slider>()
        .Field<&DebugMapOptionSlider::m_valueText>()
        .Field<&DebugMapOptionSlider::m_resetButton>()
        .Field<&DebugMapOptionSlider::m_defaultValue>(Optional);
}

void DebugMapOptionSlider::Initialize(float currentValue, float defaultValue, Callback<void(float)> onValueChanged)
{
    m_defaultValue = defaultValue;
    // Stored before the slider is given its value below, so that the callback is already in place
    // if setting the value reports a change.
    m_onValueChanged = std::move(onValueChanged);
    // Each handler is taken off before it is added, so a second Initialize still leaves one
    // subscription and one call per change.
    m_resetButton->OnTap() -= {this, &DebugMapOptionSlider::Reset};
    m_resetButton->OnTap() += {this, &DebugMapOptionSlider::Reset};
    m_slider->ValueChanged -= {this, &DebugMapOptionSlider::OnSliderChanged};
    m_slider->ValueChanged += {this, &DebugMapOptionSlider::OnSliderChanged};
    SetValue(currentValue);
}

void DebugMapOptionSlider::OnDestroy()
{
    // A widget that is already gone has no event to unsubscribe from.
    if (m_resetButton)
        m_resetButton->OnTap() -= {this, &DebugMapOptionSlider::Reset};
    if (m_slider)
        m_slider->ValueChanged -= {this, &DebugMapOptionSlider::OnSliderChanged};
}

float DebugMapOptionSlider::Value() const
{
    return m_slider->Value();
}

void DebugMapOptionSlider::SetValue(float value)
{
    m_slider->SetValue(value);
    // Reads the value back from the slider instead of using the argument, so the text matches what
    // the slider holds even if it limits its range.
    ShowValue(m_slider->Value());
}

void DebugMapOptionSlider::OnSliderChanged(float value)
{
    ShowValue(value);
    // The subscription is made in Initialize, after the callback is stored, so there is one to
    // call by the time this runs.
    m_onValueChanged(value);
}

void DebugMapOptionSlider::ShowValue(float value)
{
    // Only the text is rounded: 12.34 is shown as 12.3, while the callback gets the full value.
    m_valueText->SetText(fmt::format("{:.1f}", value));
}

// The avatar's options.

void DebugMapOptionsViewController::Describe(TypeBuilder<DebugMapOptionsViewController>& type)
{
    using Self = DebugMapOptionsViewController;
    type.Field<&Self::m_avatarHeadingSensitivity>()
        .Field<&Self::m_avatarPositionSensitivity>()
        .Field<&Self::m_avatarPositionSnapDistance>()
        .Field<&Self::m_avatarAnimationRampUpDistance>()
        .Field<&Self::m_avatarPositionUpdateSpeed>()
        .Inject(&Self::m_gameOptions);
}

void DebugMapOptionsViewController::ConfigureViews()
{
    using Options = GameOptions::Options;
    // Pairs each slider with the option it edits. A pointer to member names the field without
    // tying it to one object, so the same entry reads the current and the default options and
    // writes the current ones.
    const struct {
        const Ref<DebugMapOptionSlider>& slider;
        float Options::* field;
    } rows[] = {
        {m_avatarHeadingSensitivity, &Options::AvatarHeadingSensitivity},
        {m_avatarPositionSensitivity, &Options::AvatarMaxPositionSensitivity},
        {m_avatarPositionSnapDistance, &Options::AvatarPositionSnapDistance},
        {m_avatarAnimationRampUpDistance, &Options::AvatarAnimationRampUpDistance},
        {m_avatarPositionUpdateSpeed, &Options::AvatarPositionUpdateSpeed},
    };
    for (const auto& row : rows) {
        // Copied out of the row because the callback outlives this table; capturing the row by
        // reference would leave it pointing at a local array that is gone.
        const auto field = row.field;
        row.slider->Initialize(m_gameOptions->CurrentOptions().*field, m_gameOptions->DefaultOptions().*field,
                               {this, [this, field](float value) { m_gameOptions->CurrentOptions().*field = value; }});
    }
}

// The map camera's options.

void DebugMapCameraOptionsViewController::Describe(TypeBuilder<DebugMapCameraOptionsViewController>& type)
{
    using Self = DebugMapCameraOptionsViewController;
    type.Field<&Self::m_cameraOffset_x>()
        .Field<&Self::m_cameraOffset_y>()
        .Field<&Self::m_cameraOffset_z>()
        .Field<&Self::m_followCameraFOV>()
        .Field<&Self::m_panCameraFOV>()
        .Inject(&Self::m_mapCameraInputHandler, Optional)
        .Inject(&Self::m_gameOptions);
}

void DebugMapCameraOptionsViewController::ConfigureViews()
{
    // Presented by the window, this screen outlives the map's scene, whose container holds the camera's handler.
    if (!m_mapCameraInputHandler)
        if (const Ref<Container> scene = Contexts::Of(Scenes::Active()))
            m_mapCameraInputHandler = scene->TryResolve<MapCameraInputHandler>();
    // Every callback below resets the camera through the handler, so no slider is bound without
    // one.
    if (!m_mapCameraInputHandler)
        return;
    using Options = GameOptions::Options;
    using Offset = GameOptions::Offset;
    // Here field is a function that takes an options object and returns a reference into it, which
    // serves for reading and for assigning. The callback keeps its own copy, since it runs after
    // this method has returned.
    const auto bind = [this](const Ref<DebugMapOptionSlider>& slider, auto field) {
        slider->Initialize(field(m_gameOptions->CurrentOptions()), field(m_gameOptions->DefaultOptions()),
                           {this, [this, field](float value) {
                                field(m_gameOptions->CurrentOptions()) = value;
                                // Comes after the write, so that the reset finds the new value in
                                // the options.
                                m_mapCameraInputHandler->ResetCamera();
                            }});
    };
    // The declared auto& return type matters: without it the lambda would return a copy, and the
    // assignment in bind would not reach the options. The generic parameter accepts both the
    // current and the default options.
    const auto member = [](auto Options::* field) {
        return [field](auto& options) -> auto& { return options.*field; };
    };
    // Reaches an axis through FollowerCameraOffset in two steps, as one pointer to member can't
    // name a member of a nested object.
    const auto offset = [](float Offset::* axis) {
        return [axis](auto& options) -> auto& { return options.FollowerCameraOffset.*axis; };
    };
    bind(m_cameraOffset_x, offset(&Offset::x));
    bind(m_cameraOffset_y, offset(&Offset::y));
    bind(m_cameraOffset_z, offset(&Offset::z));
    bind(m_followCameraFOV, member(&Options::FollowCameraFOV));
    bind(m_panCameraFOV, member(&Options::PanCameraFOV));
}

// Permissions.

void DebugPermissionsProvider::Settings::Describe(TypeBuilder<Settings>& type)
{
    type.Field<&Settings::m_permissionStatus>();
}

void DebugPermissionsProvider::Describe(TypeBuilder<DebugPermissionsProvider>& type)
{
    // Without configured settings the status keeps its default, Authorized.
    type.Field<&DebugPermissionsProvider::m_settings>("DebugSettings", Optional)
        .Inject(&DebugPermissionsProvider::m_signalBus, Optional);
}

void DebugPermissionsProvider::RequestPermission(Permission, PermissionCallback onRequestFinished)
{
    // The answer comes before this method returns, whichever permission was asked for, so a caller
    // must be ready for its callback to run at once. An empty callback is allowed.
    if (onRequestFinished)
        onRequestFinished(m_settings.m_permissionStatus);
}

void DebugPermissionsProvider::ForceUpdateFineLocationPermission()
{
    // The signal carries a yes or no: any status other than Authorized is sent as false. Without a
    // bus nothing is sent.
    if (m_signalBus)
        m_signalBus->Fire(PermissionsDidChangeSignal{Permission::FineLocation, IsAuthorized(Permission::FineLocation)});
}

} // namespace Tavro
