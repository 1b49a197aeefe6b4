#pragma once

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;

/// A node of a scene: a name, a transform, components and children. Its parent, or its scene, owns it.
class SceneObject final : public virtual Object {
public:
    /// A new, active object under the parent, or at the root of the active scene.
    static Ref<SceneObject> Create(std::string name, const Ref<Transform>& parent = nullptr);
    /// A root whose tree can be built undisturbed: nothing in it wakes before Awaken.
    static Ref<SceneObject> CreateDormant(std::string name, Scene& scene);
    /// A root that is only ever copied: nothing in it wakes, and no search of the scenes finds it.
    static Ref<SceneObject> CreateTemplate(std::string name);

    ~SceneObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name);
    /// "Canvas/Panel/Title".
    std::string Path() const;
    int Layer() const { return m_layer; }
    /// 0 to 31.
    void SetLayer(int layer);
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }

    Scene& GetScene() const { return *m_scene; }
    Transform& GetTransform() const { return *m_transform; }
    bool IsTemplate() const;
    /// Grows whenever this object or one below it is renamed, gains or loses a child or a component, or has its
    /// children reordered. What was found below it by names and classes still holds while this stays the same.
    uint64_t TreeVersion() const { return m_treeVersion; }

    bool IsActiveSelf() const { return m_isActiveSelf; }
    bool IsActiveInHierarchy() const { return m_isActiveInHierarchy; }
    /// True from the start of its destruction: it takes no new component then.
    bool IsBeingDestroyed() const { return m_isBeingDestroyed; }
    void SetActive(bool isActive);

    /// On an active object the component wakes before this returns. It is not injected: the container has
    /// its own way to add one.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }

    template <class T>
    Ref<T> GetOrAddComponent()
    {
        const Ref<T> present = GetComponent<T>();
        return present ? present : AddComponent<T>();
    }

    /// Takes over a component. `prepare` runs once it is attached and before it wakes.
    void Attach(std::unique_ptr<Component> component, const Callback<void(Component&)>& prepare = {});

    /// The look-ups take a class or an interface, and go depth first. Those in children and parents begin
    /// with this object, and pass over inactive ones unless asked.
    template <class T>
    Ref<T> GetComponent() const
    {
        return First<T>(Scope::Self, true);
    }
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const
    {
        return First<T>(Scope::Parents, includeInactive);
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const
    {
        return First<T>(Scope::Children, includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        return All<T>(Scope::Self, true);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const
    {
        return All<T>(Scope::Parents, includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const
    {
        return All<T>(Scope::Children, includeInactive);
    }
    Ref<Component> GetComponent(const Type& type) const;

    /// For walks that change nothing, and must not allocate.
    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }
    std::span<const std::unique_ptr<SceneObject>> ChildObjects() const { return m_children; }
    SceneObject* ParentObject() const { return m_parent; }

private:
    friend class Detail::Lifecycle;
    friend class Transform;

    enum class Scope { Self, Parents, Children };
    /// Gives true to end the search.
    using Visitor = bool (*)(Component&, void* found);

    explicit SceneObject(std::string name);
    /// Counts a change to the tree at this object, for it and all above it.
    void NoteTreeChange();
    bool Search(Scope scope, bool includeInactive, Visitor visit, void* found) const;

    template <class T>
    Ref<T> First(Scope scope, bool includeInactive) const
    {
        T* first = nullptr;
        const Visitor visit = [](Component& component, void* found) {
            return (*static_cast<T**>(found) = dynamic_cast<T*>(&component)) != nullptr;
        };
        Search(scope, includeInactive, visit, &first);
        return first;
    }

    template <class T>
    std::vector<Ref<T>> All(Scope scope, bool includeInactive) const
    {
        std::vector<Ref<T>> all;
        const Visitor visit = [](Component& component, void* found) {
            if (T* match = dynamic_cast<T*>(&component))
                static_cast<std::vector<Ref<T>>*>(found)->emplace_back(match);
            return false;
        };
        Search(scope, includeInactive, visit, &all);
        return all;
    }

    std::string m_name;
    std::string m_tag;
    Scene* m_scene = nullptr;
    SceneObject* m_parent = nullptr;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    uint64_t m_treeVersion = 0;
    int m_layer = 0;
    bool m_isActiveSelf = true;
    bool m_isActiveInHierarchy = false;
    bool m_isDormant = false;
    bool m_isBeingDestroyed = false;
};

/// Runs on new trees once they are built and before anything in them wakes.
using Preparation = Callback<void(std::span<const Ref<SceneObject>> roots)>;

/// The preparation for every copy and loaded scene that brings none of its own. The container injects here.
void SetDefaultPreparation(Preparation preparation);
/// Prepares dormant trees, then wakes them together.
void Awaken(std::span<const Ref<SceneObject>> roots, const Preparation& preparation = {});

/// Where a copy goes. What is not given is as in the template, relative to the parent.
struct Placement {
    Ref<Transform> parent;
    std::optional<Vector3> position;    ///< In world space.
    std::optional<Quaternion> rotation; ///< In world space.
    bool keepWorldPose = false;
    Preparation preparation;
};

/// Copies a template, or any object, with its subtree and authored fields; references within it are remapped.
/// The copy, named "<name>(Clone)", is injected and, if active, woken before this returns.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Placement& placement = {});

namespace Detail {
Ref<Component> InstantiateComponent(const Component& original, const Placement& placement);
}

/// Copies the component's object and gives the same component of the copy.
template <class T>
    requires std::derived_from<T, Component>
Ref<T> Instantiate(const Ref<T>& original, const Placement& placement = {})
{
    return Detail::InstantiateComponent(*original, placement).template As<T>();
}

template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent)
{
    return Instantiate(original, Placement{.parent = parent});
}

/// Destroys a scene object with its subtree, a component or an asset: at the end of this frame's updates,
/// or of those of the first frame after the delay in scaled seconds. An empty reference is ignored.
void Destroy(const Ref<Object>& target, float delaySeconds = 0);
/// As Destroy, but now. The memory stays until the end of the frame.
void DestroyImmediate(const Ref<Object>& target);

// clang-format off
template <class T> Ref<T> Component::GetComponent() const { return m_object->GetComponent<T>(); }
template <class T> Ref<T> Component::GetComponentInParent(bool all) const { return m_object->GetComponentInParent<T>(all); }
template <class T> Ref<T> Component::GetComponentInChildren(bool all) const { return m_object->GetComponentInChildren<T>(all); }
template <class T> std::vector<Ref<T>> Component::GetComponentsInChildren(bool all) const { return m_object->GetComponentsInChildren<T>(all); }
// clang-format on

} // namespace Engine
