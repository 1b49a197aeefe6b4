#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A set of root objects that are loaded and unloaded together.
class Scene final : public virtual Object {
public:
    explicit Scene(std::string name)
        : m_name(std::move(name))
    {
    }

    const std::string& Name() const { return m_name; }
    /// For walks that change nothing.
    std::span<const std::unique_ptr<SceneObject>> RootObjects() const { return m_roots; }
    /// A snapshot.
    std::vector<Ref<SceneObject>> Roots() const;

private:
    friend class Detail::Lifecycle;

    std::string m_name;
    std::vector<std::unique_ptr<SceneObject>> m_roots;
};

namespace Scenes {

/// Where new root objects go. While no scene is loaded, that is an empty one without a name.
Scene& Active();
void SetActive(Scene& scene);
/// In the order of their loading; without the lasting scene and the templates.
std::vector<Ref<Scene>> Loaded();
Ref<Scene> Find(std::string_view name);

/// Adds an empty scene; the first becomes the active one.
Scene& Create(std::string name);
/// Destroys the scene and its objects now.
void Unload(Scene& scene);

/// Holds what outlives scene loads.
Scene& Lasting();
Scene& Templates();
/// Makes the object a root of that scene.
void MoveTo(SceneObject& object, Scene& scene);
/// Moves the tree that the object is in to the lasting scene.
void KeepAcrossLoads(SceneObject& object);

/// The roots of the lasting scene and of all loaded ones.
std::vector<Ref<SceneObject>> AllRoots();

template <class T>
std::vector<Ref<T>> FindComponents(bool includeInactive = false)
{
    std::vector<Ref<T>> all;
    for (const Ref<SceneObject>& root : AllRoots()) {
        if (!includeInactive && !root->IsActiveSelf())
            continue;
        const auto found = root->GetComponentsInChildren<T>(includeInactive);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

/// The first that FindComponents would give, found without walking the rest of the scenes.
template <class T>
Ref<T> FindComponent(bool includeInactive = false)
{
    for (const Ref<SceneObject>& root : AllRoots()) {
        if (!includeInactive && !root->IsActiveSelf())
            continue;
        if (const Ref<T> found = root->GetComponentInChildren<T>(includeInactive))
            return found;
    }
    return nullptr;
}

} // namespace Scenes

} // namespace Engine
