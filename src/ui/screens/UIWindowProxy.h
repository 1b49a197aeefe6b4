#pragma once

#include "core/api/scenes/SceneID.h"
#include "engine/object/Ref.h"

#include <list>
#include <unordered_map>

namespace Tavro {

class ISceneManager;
class UIWindow;
struct Scene;

/// Knows the windows that have started, for those who present a screen from outside the UI.
class UIWindowProxy final : public virtual Object {
public:
    static void Describe(TypeBuilder<UIWindowProxy>& type);

    void PushActiveWindow(const Ref<UIWindow>& window);
    void PopActiveWindow(const Ref<UIWindow>& window);

    /// The one that started last.
    Ref<UIWindow> FirstActiveWindow() const;
    /// Empty if the scene has none.
    Ref<UIWindow> TryGetActiveWindow(SceneID sceneID) const;

private:
    Ref<ISceneManager> m_sceneManager;
    std::list<Ref<UIWindow>> m_activeWindows;
    std::unordered_map<SceneID, Ref<UIWindow>> m_activeWindowsByScene;
};

} // namespace Tavro
