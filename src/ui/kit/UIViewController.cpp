#include "ui/kit/UIViewController.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/kit/Relayout.h"
#include "ui/kit/UIWindow.h"
#include "ui/kit/View.h"
#include "ui/kit/navigation/UINavigationController.h"

namespace Nerin {

void UIViewControllerConfiguration::Describe(TypeBuilder<UIViewControllerConfiguration>& type)
{
    using Self = UIViewControllerConfiguration;
    type.Field<&Self::Identifier>()
        .Field<&Self::Title>()
        .Field<&Self::Subtitle>()
        .Field<&Self::TransitionType>()
        .Field<&Self::HideNavigationOverlays>()
        .Field<&Self::HideNavigationOnPush>();
}

void UIViewController::Describe(TypeBuilder<UIViewController>& type)
{
    type.Field<&UIViewController::Configuration>()
        .Field<&UIViewController::m_presentationDuration>()
        .Method<static_cast<void (UIViewController::*)()>(&UIViewController::Dismiss)>();
}

void UIViewController::OnAwake()
{
    if (GetTransform().ChildCount() > 0)
        m_view = GetTransform().GetChild(0).GetComponent<View>();
    m_canvasGroup = GetSceneObject().GetOrAddComponent<CanvasGroup>();
    ViewWillLoad();
}

void UIViewController::OnStart()
{
    if (!m_window)
        m_window = GetComponentInParent<UIWindow>();
    ViewDidLoad();
}

void UIViewController::Inject(const Ref<UIWindow>& window)
{
    Inject(window, nullptr);
}

void UIViewController::Inject(const Ref<UIWindow>& window, const Ref<UINavigationController>& navigationController)
{
    m_window = window;
    m_navigationController = navigationController;
}

Ref<UIViewController> UIViewController::PresentOfType(const Type& type, bool animates,
                                                      ControllerPreparation<> preparation, Callback<> onComplete)
{
    if (m_parentViewController)
        return m_parentViewController->PresentOfType(type, animates, std::move(preparation), std::move(onComplete));
    if (m_isFading) {
        LogWarning("Can't present another ViewController when the current ViewController [{}] is animating!",
                   ObjectName());
        return {};
    }
    const Ref<UIViewController> prefab = m_window->GetControllerPrefabOfType(type);
    if (!prefab) {
        LogError("Unable to get prefab for <b>{}</b>.", type.Name());
        return {};
    }

    const Ref<View> view = m_navigationController ? m_navigationController->GetView() : m_view;
    const Ref<UIViewController> presented = InstantiateChild(prefab, *view->Foreground(), nullptr);
    preparation(*presented);
    presented->Show(animates, std::move(onComplete));
    return presented;
}

Ref<UIViewController> UIViewController::InstantiateChild(const Ref<UIViewController>& prefab, Transform& parent,
                                                         const Ref<UINavigationController>& navigationController) const
{
    // A screen over a scene keeps the scene's services for all that it opens.
    const Ref<UIViewController> child =
        m_injector ? m_injector->Instantiate(prefab, Ref(&parent)) : Instantiate(prefab, Ref(&parent));
    child->m_injector = m_injector;
    child->Inject(m_window, navigationController);
    child->GetSceneObject().SetName(prefab->ObjectName());
    child->GetTransform().SetLocalScale(Vector3::One());
    return child;
}

void UIViewController::Dismiss(bool animates, Callback<> onComplete)
{
    HideAndDestroy(animates, std::move(onComplete));
}

void UIViewController::HideAndDestroy(bool animates, Callback<> onComplete)
{
    // While it fades out, a closing screen would still swallow the taps meant for the one it uncovers.
    const Ref<CanvasGroup> group = GetSceneObject().GetOrAddComponent<CanvasGroup>();
    group->SetInteractable(false);
    group->SetBlocksInput(false);
    ViewWillDisappear();
    Hide(animates, {this, [this, onComplete] {
                        onComplete();
                        Destroy(GetSceneObject());
                    }});
}

bool UIViewController::FadesWhen(bool animates) const
{
    return animates && Configuration.TransitionType == UIViewControllerTransitionType::Fade;
}

void UIViewController::Show(bool animates, Callback<> onComplete)
{
    GetSceneObject().SetActive(true);
    if (FadesWhen(animates))
        FadeIn({}, std::move(onComplete));
    else
        onComplete();
}

void UIViewController::Hide(bool animates, Callback<> onComplete)
{
    if (m_isFading) {
        HideAfterFade(animates, std::move(onComplete));
        // A fade on an inactive object never completes, so an inactive controller is hidden at once.
    } else if (FadesWhen(animates) && GetSceneObject().IsActiveInHierarchy()) {
        FadeOut({}, std::move(onComplete));
    } else {
        GetSceneObject().GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
        onComplete();
    }
}

Task<> UIViewController::HideAfterFade(bool animates, Callback<> onComplete)
{
    co_await WaitUntil([this] { return !m_isFading; });
    Hide(animates, std::move(onComplete));
}

void UIViewController::FadeIn(std::optional<float> duration, Callback<> onComplete)
{
    if (m_canvasGroup)
        m_canvasGroup->SetAlpha(0);
    FadeTo(1, duration.value_or(m_presentationDuration), std::move(onComplete));
}

void UIViewController::FadeOut(std::optional<float> duration, Callback<> onComplete)
{
    if (m_canvasGroup)
        m_canvasGroup->SetAlpha(1);
    FadeTo(0, duration.value_or(m_presentationDuration), std::move(onComplete));
}

void UIViewController::FadeTo(float opacity, float duration, Callback<> onComplete)
{
    if (GetLifetime().IsAlive() && !m_isFading && GetSceneObject().IsActiveInHierarchy())
        Fade(opacity, duration, std::move(onComplete));
}

Task<> UIViewController::Fade(float opacity, float duration, Callback<> onComplete)
{
    // A parent that wakes first may show this controller before it has woken itself.
    m_canvasGroup = GetSceneObject().GetOrAddComponent<CanvasGroup>();
    m_isFading = true;
    const float start = m_canvasGroup->Alpha();
    for (float t = 0; duration > 0 && t <= 1 && GetSceneObject().IsActiveInHierarchy();) {
        t += Time::DeltaTime() / duration;
        m_canvasGroup->SetAlpha(Math::LerpUnclamped(start, opacity, t));
        co_await NextFrame();
    }
    m_canvasGroup->SetAlpha(opacity);
    m_isFading = false;
    onComplete();
}

void UIViewController::ResetBounds()
{
    RectTransform* rect = RectTransform::Find(GetSceneObject());
    if (!rect)
        return;
    GetTransform().SetLocalRotation(Quaternion::Identity());
    GetTransform().SetLocalScale(Vector3::One());
    rect->FillParent();
}

void UIViewController::Relayout()
{
    RebuildGroupsBelow(GetSceneObject());
}

Routine UIViewController::RebuildLayout(Ref<RectTransform> rectTransform)
{
    return RebuildNextFrame(rectTransform ? rectTransform : RectTransform::Of(*this));
}

} // namespace Nerin
