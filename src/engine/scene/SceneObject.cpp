/*
 * Holds the state of a single node and answers look-ups over its tree, while creation, activity
 * and waking are handed to Lifecycle. Flags and links are set before Lifecycle is called, so hooks
 * already see the new state. Changes to names and components also raise a version counter up to
 * the root, by which earlier look-ups can be checked.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Error.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace Engine {

using Detail::Lifecycle;

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<Transform>& parent)
{
    SceneObject& object = Lifecycle::Create(std::move(name), parent ? &parent->GetSceneObject() : nullptr, nullptr);
    // Create leaves the object inactive; this call wakes it. The parent is told last, and is read
    // from the object again because a hook may have moved it.
    Lifecycle::RefreshActivity(object);
    Lifecycle::NotifyChildrenChanged(object.m_parent);
    return object;
}

Ref<SceneObject> SceneObject::CreateDormant(std::string name, Scene& scene)
{
    SceneObject& object = Lifecycle::Create(std::move(name), nullptr, &scene);
    // The mark is set before anything is attached, and activity is not refreshed here, so the tree
    // can be built quietly.
    object.m_isDormant = true;
    return object;
}

Ref<SceneObject> SceneObject::CreateTemplate(std::string name)
{
    return Lifecycle::Create(std::move(name), nullptr, &Scenes::Templates());
}

SceneObject::SceneObject(std::string name)
    : m_name(std::move(name))
{
    // The transform is linked by hand and not through Attach, which would reconcile it. The
    // component list owns it as its first entry; m_transform only points to it.
    auto transform = std::make_unique<Transform>();
    transform->m_object = this;
    m_transform = transform.get();
    m_components.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

void SceneObject::SetName(std::string name)
{
    m_name = std::move(name);
    NoteTreeChange();
}

std::string SceneObject::Path() const
{
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void SceneObject::SetLayer(int layer)
{
    if (layer < 0 || layer > 31)
        throw OutOfRangeError("Layer {} is outside 0 to 31", layer);
    m_layer = layer;
}

bool SceneObject::IsTemplate() const
{
    return m_scene == &Scenes::Templates();
}

void SceneObject::SetActive(bool isActive)
{
    // The flag changes before any hook runs, and setting the value it already has calls nothing.
    if (std::exchange(m_isActiveSelf, isActive) != isActive)
        Lifecycle::RefreshActivity(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component, const Callback<void(Component&)>& prepare)
{
    if (m_isBeingDestroyed)
        throw InvalidOperationError("'{}' is being destroyed and takes no component", Path());
    // This refers to the component and not to its slot, so it holds even if `prepare` adds more
    // components and the vector grows.
    Component& attached = *m_components.emplace_back(std::move(component));
    attached.m_object = this;
    NoteTreeChange();
    prepare(attached);
    // Comes last, so that the component wakes with whatever `prepare` has set.
    Lifecycle::Reconcile(attached);
}

Ref<Component> SceneObject::GetComponent(const Type& type) const
{
    for (const auto& component : m_components) {
        if (TypeOf(*component).IsA(type))
            return component.get();
    }
    return nullptr;
}

void SceneObject::NoteTreeChange()
{
    // Renaming Title in Canvas/Panel/Title raises the counters of all three by one; siblings of
    // Title keep theirs.
    for (SceneObject* object = this; object; object = object->m_parent)
        ++object->m_treeVersion;
}

bool SceneObject::Search(Scope scope, bool includeInactive, Visitor visit, void* found) const
{
    // The object's own components are visited without a look at its activity, so a search can
    // start at an inactive object.
    for (const auto& component : m_components) {
        if (visit(*component, found))
            return true;
    }
    if (scope == Scope::Children) {
        for (const auto& child : m_children) {
            // An inactive child hides its whole subtree. Only its own flag counts, not that of the
            // hierarchy, or a search below an inactive object would find nothing.
            if ((includeInactive || child->m_isActiveSelf) && child->Search(scope, includeInactive, visit, found))
                return true;
        }
    } else if (scope == Scope::Parents) {
        for (const SceneObject* above = m_parent; above; above = above->m_parent) {
            // Unlike with children, an inactive ancestor is passed over alone and the climb goes
            // on. Scope::Self keeps each step from climbing again.
            if ((includeInactive || above->m_isActiveSelf) && above->Search(Scope::Self, true, visit, found))
                return true;
        }
    }
    return false;
}

} // namespace Engine
