/*
 * Turns each toast signal into a UIToastView under the root transform and colours it by type.
 * ConfigureViews first builds the colour cache that ConfigureColors reads. OnSignalFired then
 * creates the toast, fills it, and leaves LayOutAndStart to place it and start its life through
 * Preheat.
 */
#include "ui/toasts/ToastNotificationsViewController.h"

#include "account/api/ftue/IFTUEState.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Drawable.h"
#include "engine/ui/layout/Layouts.h"
#include "signals/UISignals.h"
#include "ui/api/util/UIUtility.h"
#include "ui/toasts/UIToastView.h"

namespace Tavro {

void ToastNotificationsViewController::ToastColor::Describe(TypeBuilder<ToastColor>& type)
{
    type.Field<&ToastNotificationsViewController::ToastColor::Type>()
        .Field<&ToastNotificationsViewController::ToastColor::TextColor>()
        .Field<&ToastNotificationsViewController::ToastColor::BackgroundColor>();
}

void ToastNotificationsViewController::Describe(TypeBuilder<ToastNotificationsViewController>& type)
{
    using Self = ToastNotificationsViewController;
    type.Field<&Self::m_toastsRootTransform>().Field<&Self::m_toastPrefab>().Field<&Self::m_toastColors>().Inject(
        &Self::m_ftueManager);
}

void ToastNotificationsViewController::ConfigureViews()
{
    // Cleared first, so that a second run does not take its own earlier entries for duplicates.
    m_toastColorsCache.clear();
    for (const ToastColor& colors : m_toastColors) {
        // emplace never overwrites, so a type listed twice shows up as a failed insert.
        if (!m_toastColorsCache.emplace(colors.Type, colors).second)
            throw ContentError("{}: m_toastColors lists {} twice", ObjectName(), colors.Type);
    }
    ResetToasts();
}

void ToastNotificationsViewController::ResetToasts()
{
    UIUtility::ResetViews<UIToastView>(*m_toastsRootTransform);
}

void ToastNotificationsViewController::OnSignalFired(const ShowUIToastSignal& signal)
{
    // A signal held back here is dropped, not kept for later.
    if (m_ftueManager->FTUEIsActive() && !signal.ShowDuringFTUE)
        return;
    const Ref<UIToastView> toast = Instantiate(m_toastPrefab, Ref(&m_toastsRootTransform->GetTransform()));
    toast->SetText(signal.Message);
    ConfigureColors(signal.Type, *toast);
    if (GetSceneObject().IsActiveInHierarchy())
        StartRoutine(LayOutAndStart(toast));
}

void ToastNotificationsViewController::ConfigureColors(UIToastType type, UIToastView& toast) const
{
    const auto found = m_toastColorsCache.find(type);
    // A type with no entry keeps the colours of the prefab.
    if (found == m_toastColorsCache.end())
        return;
    toast.TargetGraphic()->SetColor(found->second.BackgroundColor);
    toast.TextView()->SetColor(found->second.TextColor);
}

Routine ToastNotificationsViewController::LayOutAndStart(Ref<UIToastView> toast)
{
    // The layout must have placed the toast before Preheat, because the slide takes its current
    // position as the resting place.
    co_await NextFrame();
    Layouts::RebuildNow(*m_toastsRootTransform);
    co_await NextFrame();
    // The toast may have been destroyed during the two frames of waiting.
    if (toast)
        toast->Preheat();
}

} // namespace Tavro
