#include "ui/screens/UIManager.h"

#include "core/api/scenes/ISceneStateManager.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/GameStateSignals.h"
#include "signals/UISignals.h"
#include "ui/screens/UIViewController.h"

namespace Tavro {

void UIManager::Describe(TypeBuilder<UIManager>& type)
{
    type.Inject(&UIManager::m_sceneStateManager);
}

Ref<UIViewController> UIManager::CurrentViewController() const
{
    return m_viewControllers.empty() ? nullptr : m_viewControllers.back();
}

void UIManager::ClearWindows()
{
    for (const Ref<UIViewController>& controller : std::vector(m_viewControllers.rbegin(), m_viewControllers.rend())) {
        if (controller)
            controller->Dismiss();
    }
}

bool UIManager::ViewIsBlocked() const
{
    return m_viewIsBlocked || m_sceneStateManager->CurrentSceneState() != SceneState::Active;
}

bool UIManager::IsViewShowing(const Type& type) const
{
    return std::ranges::any_of(m_viewControllers, [&](const Ref<UIViewController>& controller) {
        return controller && &TypeOf(*controller) == &type;
    });
}

void UIManager::Tick()
{
    // The press, not the held key, which would close one screen after another.
    if (!Input::WasPressed(Key::Escape))
        return;
    // A closed screen can stay on top of the stack until a purge drops it, and the purge waits for the next load or
    // unload; the key goes to the top screen that still exists, so that it is not lost on a closed one meanwhile.
    const auto live = std::ranges::find_if(m_viewControllers.rbegin(), m_viewControllers.rend(),
                                           [](const Ref<UIViewController>& controller) { return bool(controller); });
    const Ref<UIViewController> top = live == m_viewControllers.rend() ? nullptr : *live;
    if (!top || top->CloseOpenPanel())
        return;
    if (top->AllowAndroidBackDismiss())
        top->BackDismiss();
}

void UIManager::OnSignalFired(const ViewControllerDidLoadSignal& signal)
{
    Purge();
    m_viewControllers.push_back(signal.ViewController);
    UpdateBlockedState();
}

void UIManager::OnSignalFired(const ViewControllerWillUnloadSignal& signal)
{
    Purge();
    if (!m_viewControllers.empty() && m_viewControllers.back() == signal.ViewController)
        m_viewControllers.pop_back();
    UpdateBlockedState();
}

void UIManager::OnSignalFired(const GameStateDidChangeSignal&)
{
    m_viewControllers.clear();
    m_viewIsBlocked = false;
}

void UIManager::OnSignalFired(const GameStateDidHardResetSignal&)
{
    ClearWindows();
}

Task<> UIManager::Purge()
{
    co_await NextFrame();
    while (!m_viewControllers.empty() && !m_viewControllers.back())
        m_viewControllers.pop_back();
    UpdateBlockedState();
}

void UIManager::UpdateBlockedState()
{
    m_viewIsBlocked = std::ranges::any_of(m_viewControllers, [](const Ref<UIViewController>& controller) {
        return controller && controller->ViewIsBlocked();
    });
}

} // namespace Tavro
