/*
 * Declares a controller that answers toast signals with coloured toasts. The colours are edited as
 * a list and looked up through a map, which ConfigureViews fills from that list. Signals that
 * arrive before then get no colours of their own.
 */
#pragma once

#include "engine/math/Color.h"
#include "signals/ISignalListener.h"
#include "ui/api/toasts/UIToastType.h"
#include "ui/screens/UIViewController.h"

namespace Tavro {

class IFTUEState;
class UIToastView;
struct ShowUIToastSignal;

/// Makes a toast for every ShowUIToastSignal. There is no queue: the root's layout stacks them.
class ToastNotificationsViewController final : public UIViewController, public ISignalListener<ShowUIToastSignal> {
public:
    struct ToastColor {
        static void Describe(TypeBuilder<ToastColor>& type);

        UIToastType Type{};
        Color TextColor;
        Color BackgroundColor;
    };

    static void Describe(TypeBuilder<ToastNotificationsViewController>& type);

    void OnSignalFired(const ShowUIToastSignal& signal) override;
    void ResetToasts();

private:
    void ConfigureViews() override;
    void ConfigureColors(UIToastType type, UIToastView& toast) const;
    Routine LayOutAndStart(Ref<UIToastView> toast);

    Ref<RectTransform> m_toastsRootTransform;
    Ref<UIToastView> m_toastPrefab;
    // Holds at most one entry for a type; ConfigureViews throws on a second.
    std::vector<ToastColor> m_toastColors;
    Ref<IFTUEState> m_ftueManager;
    // Derived from m_toastColors, so a later change to the list shows only after ConfigureViews
    // runs again.
    std::unordered_map<UIToastType, ToastColor> m_toastColorsCache;
};

} // namespace Tavro
