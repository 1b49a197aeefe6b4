#include "debug/map/DebugMapOptions.h"

#include "core/options/GameOptions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Slider.h"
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
    m_onValueChanged = std::move(onValueChanged);
    m_resetButton->OnTap() -= {this, &DebugMapOptionSlider::Reset};
    m_resetButton->OnTap() += {this, &DebugMapOptionSlider::Reset};
    m_slider->ValueChanged -= {this, &DebugMapOptionSlider::OnSliderChanged};
    m_slider->ValueChanged += {this, &DebugMapOptionSlider::OnSliderChanged};
    SetValue(currentValue);
}

void DebugMapOptionSlider::OnDestroy()
{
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
    ShowValue(m_slider->Value());
}

void DebugMapOptionSlider::OnSliderChanged(float value)
{
    ShowValue(value);
    m_onValueChanged(value);
}

void DebugMapOptionSlider::ShowValue(float value)
{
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
        const auto field = row.field;
        row.slider->Initialize(m_gameOptions->CurrentOptions().*field, m_gameOptions->DefaultOptions().*field,
                               {this, [this, field](float value) { m_gameOptions->CurrentOptions().*field = value; }});
    }
}

// Permissions.

void DebugPermissionsProvider::Settings::Describe(TypeBuilder<Settings>& type)
{
    type.Field<&Settings::m_permissionStatus>();
}

void DebugPermissionsProvider::Describe(TypeBuilder<DebugPermissionsProvider>& type)
{
    type.Field<&DebugPermissionsProvider::m_settings>("DebugSettings", Optional)
        .Inject(&DebugPermissionsProvider::m_signalBus, Optional);
}

void DebugPermissionsProvider::RequestPermission(Permission, PermissionCallback onRequestFinished)
{
    if (onRequestFinished)
        onRequestFinished(m_settings.m_permissionStatus);
}

void DebugPermissionsProvider::ForceUpdateFineLocationPermission()
{
    if (m_signalBus)
        m_signalBus->Fire(PermissionsDidChangeSignal{Permission::FineLocation, IsAuthorized(Permission::FineLocation)});
}

} // namespace Tavro
