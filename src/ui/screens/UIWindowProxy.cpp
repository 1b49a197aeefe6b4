/*
 * Tracks started windows twice: in a list with the newest in front, and in a map from scene ID to
 * the window last pushed for that scene. Push and pop must be paired, as both containers hold a
 * window until it is popped.
 */
#include "ui/screens/UIWindowProxy.h"

#include "core/api/scenes/ISceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void UIWindowProxy::Describe(TypeBuilder<UIWindowProxy>& type)
{
    type.Inject(&UIWindowProxy::m_sceneManager);
}

void UIWindowProxy::PushActiveWindow(const Ref<UIWindow>& window)
{
    if (!window)
        return;
    // If A starts and then B, the front is B; once B is popped it is A again.
    m_activeWindows.push_front(window);
    // A window whose scene the manager does not find by name is still listed, but has no entry by
    // scene.
    if (const auto scene = m_sceneManager->GetScene(window->GetSceneObject().GetScene().Name()))
        m_activeWindowsByScene[scene->ID] = window;
}

void UIWindowProxy::PopActiveWindow(const Ref<UIWindow>& window)
{
    m_activeWindows.remove(window);
    // Only this window's entry goes; a newer, live window of the same scene stays registered.
    std::erase_if(m_activeWindowsByScene, [&](const auto& entry) { return entry.second == window; });
}

Ref<UIWindow> UIWindowProxy::FirstActiveWindow() const
{
    return m_activeWindows.empty() ? nullptr : m_activeWindows.front();
}

Ref<UIWindow> UIWindowProxy::TryGetActiveWindow(SceneID sceneID) const
{
    const auto found = m_activeWindowsByScene.find(sceneID);
    return found == m_activeWindowsByScene.end() ? nullptr : found->second;
}

} // namespace Tavro
