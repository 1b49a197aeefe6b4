#pragma once

#include "engine/object/RefList.h"
#include "engine/scene/Scene.h"

namespace Engine::Detail {

/// The engine's side of scene objects: it changes the hierarchy and calls the components' hooks.
///
/// Any hook may change anything. So each operation first brings the tree's state up to date, calling
/// nobody, and then lets each component concerned catch up with whatever the state is by its turn.
class Lifecycle {
public:
    /// A new object, not yet active. With no parent it goes to the scene, or else to the active one.
    static SceneObject& Create(std::string name, SceneObject* parent, Scene* scene);
    static SceneObject& Copy(const SceneObject& original, const Placement& placement);
    static void Awaken(std::span<const Ref<SceneObject>> roots, const Preparation& preparation);

    /// Gives the object a new parent, or makes it a root. `adjust` runs before any hook does.
    static void Move(SceneObject& object, SceneObject* parent, Scene* scene, const std::function<void()>& adjust);
    static int SiblingIndex(const SceneObject& object);
    static void SetSiblingIndex(SceneObject& object, int index);

    static void RefreshActivity(SceneObject& object);
    /// Wakes, enables or disables the component, as its state and its object's now ask.
    static void Reconcile(Component& component);
    static void NotifyChildrenChanged(SceneObject* parent);

    static void Destroy(std::span<const Ref<SceneObject>> roots);
    static void Destroy(Component& component);
    static void Empty(Scene& scene);

    // The frame's steps.
    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunDueDestroys();
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool isPaused);
    static void NotifyQuit();

private:
    using Components = std::vector<Ref<Component>>;

    static std::vector<std::unique_ptr<SceneObject>>& SiblingsOf(const SceneObject& object);
    static std::unique_ptr<SceneObject> Detach(SceneObject& object);
    static SceneObject& CopyTree(const SceneObject& original, SceneObject* parent, Remapper& remapper,
                                 std::vector<std::pair<const Component*, Component*>>& copies);
    static void UpdateActivity(SceneObject& object, Components& concerned);
    static void ReconcileAll(Components& components);
    static void Enlist(Component& component);
    static void RunStep(RefList<Component>& list, uint8_t step, void (Component::*hook)());
    static void Finish(const Components& components);

    template <class Hook>
    static void NotifyWoken(const Components& components, const Hook& hook);
};

} // namespace Engine::Detail
