/*
 * Turns each life-cycle step of a screen into a signal, guards its widgets while it fades in, and
 * carries the back key outward through the enclosing screens. The base class's step runs first and
 * the signal follows. BackDismiss obeys the screen's own flag, whereas DismissRecursively ignores
 * the flags all the way out.
 */
#include "ui/screens/UIViewController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/modals/AlertModalViewController.h"

namespace Tavro {

void UIViewController::Describe(TypeBuilder<UIViewController>& type)
{
    type.Field<&UIViewController::m_onBackDismiss>()
        .Field<&UIViewController::m_allowAndroidBackDismiss>()
        .Field<&UIViewController::m_backDismissRecursively>()
        .Field<&UIViewController::m_viewIsBlocked>()
        .Inject(&UIViewController::m_signalBus)
        .Method<&UIViewController::BackDismiss>()
        .Method<&UIViewController::DismissRecursively>();
}

template <class Signal>
void UIViewController::Announce()
{
    if (m_signalBus)
        m_signalBus->Fire(Signal{this});
}

void UIViewController::ViewWillLoad()
{
    Nerin::UIViewController::ViewWillLoad();
    Announce<ViewControllerWillLoadSignal>();
}

void UIViewController::ViewDidLoad()
{
    Nerin::UIViewController::ViewDidLoad();
    // The signal goes out before ConfigureViews, so a listener that reacts at once meets a screen
    // whose views are not configured yet.
    Announce<ViewControllerDidLoadSignal>();
    ConfigureViews();
}

void UIViewController::ViewWillDisappear()
{
    Nerin::UIViewController::ViewWillDisappear();
    Announce<ViewControllerWillDisappearSignal>();
}

void UIViewController::ViewWillUnload()
{
    Nerin::UIViewController::ViewWillUnload();
    Announce<ViewControllerWillUnloadSignal>();
    Announce<ViewControllerDidUnloadSignal>();
}

void UIViewController::Show(bool animates, Callback<> onComplete)
{
    const auto finish = [this, onComplete] {
        // Taps are restored before the caller's callback and OnShown run, so both find the screen
        // usable.
        TakeTaps();
        onComplete();
        OnShown();
    };
    Nerin::UIViewController::Show(animates, {this, finish});
    // Quick taps meant for the screen before must not answer this one before the player has seen it.
    if (IsFading())
        HoldTaps();
}

void UIViewController::HoldTaps()
{
    const Ref<CanvasGroup> group = GetSceneObject().GetComponent<CanvasGroup>();
    // A group that is already off is left alone and not marked as held; otherwise TakeTaps would
    // switch on a screen that something else had disabled.
    if (!group || !group->IsInteractable())
        return;
    group->SetInteractable(false);
    m_holdsTaps = true;
}

void UIViewController::TakeTaps()
{
    // Clears the mark as it reads it, so a Show that never held taps changes nothing here.
    if (!std::exchange(m_holdsTaps, false))
        return;
    if (const Ref<CanvasGroup> group = GetSceneObject().GetComponent<CanvasGroup>())
        group->SetInteractable(true);
}

void UIViewController::BackDismiss()
{
    if (!m_allowAndroidBackDismiss)
        return;
    m_onBackDismiss();
    if (m_backDismissRecursively)
        BackDismissRecursively();
    else
        Dismiss();
}

bool UIViewController::CloseOpenPanel()
{
    const Ref<UIViewController> enclosing = EnclosingController();
    return enclosing && enclosing->CloseOpenPanel();
}

void UIViewController::BackDismissRecursively()
{
    // Looked up before Dismiss, which may take this object out of the hierarchy. The encloser then
    // decides by its own flags: if C and B both recurse and the outermost A disallows the back
    // key, C and B close and A stays.
    const Ref<UIViewController> enclosing = EnclosingController();
    Dismiss();
    if (enclosing)
        enclosing->BackDismiss();
}

void UIViewController::DismissRecursively()
{
    const Ref<UIViewController> enclosing = EnclosingController();
    Dismiss();
    if (enclosing)
        enclosing->DismissRecursively();
}

Ref<UIViewController> UIViewController::EnclosingController() const
{
    // Starts at the parent so that the search cannot return this controller itself, which would
    // make the recursive calls endless.
    const Ref<Transform> parent = GetTransform().Parent();
    return parent ? parent->GetComponentInParent<UIViewController>() : nullptr;
}

void UIViewController::OnAccessingDisabledFeatureModal(const std::string& titleID, const std::string& descriptionID)
{
    Present<AlertModalViewController>(true, AlertModalViewController::ForDisabledFeature(titleID, descriptionID));
}

} // namespace Tavro
