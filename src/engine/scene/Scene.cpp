/*
 * Keeps one process-wide record of scenes: a fixed one for templates, a fixed one for what
 * outlives loads, and a list that owns the loaded ones. The active scene is only a reference
 * beside that list, checked and, if need be, refilled whenever it is asked for. Changes to the
 * objects inside a scene go through Lifecycle, which may run hooks, so nothing here holds a place
 * in the list across such a call.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Error.h"
#include "engine/base/ProcessWide.h"
#include "engine/scene/Lifecycle.h"

#include <algorithm>

namespace Engine {

namespace {

struct AllScenes {
    Scene templates{"(templates)"};
    Scene lasting{"(lasting)"};
    std::vector<std::unique_ptr<Scene>> loaded;
    Ref<Scene> active;
};

ProcessWide<AllScenes> s_scenes;

} // namespace

std::vector<Ref<SceneObject>> Scene::Roots() const
{
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : m_roots)
        roots.emplace_back(root.get());
    return roots;
}

Scene& Scenes::Active()
{
    // An empty reference falls back to the oldest loaded scene, or to a new nameless one that
    // joins the loaded list. This is also how the first created scene becomes active, as Create
    // does not set it.
    if (!s_scenes->active)
        s_scenes->active = s_scenes->loaded.empty() ? Create("") : *s_scenes->loaded.front();
    return *s_scenes->active;
}

void Scenes::SetActive(Scene& scene)
{
    s_scenes->active = scene;
}

std::vector<Ref<Scene>> Scenes::Loaded()
{
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : s_scenes->loaded)
        scenes.emplace_back(scene.get());
    return scenes;
}

Ref<Scene> Scenes::Find(std::string_view name)
{
    // With duplicate names the one loaded first wins.
    const auto found = std::ranges::find(s_scenes->loaded, name, &Scene::Name);
    return found != s_scenes->loaded.end() ? found->get() : nullptr;
}

Scene& Scenes::Create(std::string name)
{
    return *s_scenes->loaded.emplace_back(std::make_unique<Scene>(std::move(name)));
}

void Scenes::Unload(Scene& scene)
{
    if (&scene == &Lasting() || &scene == &Templates())
        throw ArgumentError("The scene {} cannot be unloaded", scene.Name());
    // The objects go first, while the scene is still listed. The list is searched only afterwards,
    // because a hook may have loaded or unloaded scenes and an earlier iterator would be stale.
    Detail::Lifecycle::Empty(scene);
    auto& loaded = s_scenes->loaded;
    if (const auto found = std::ranges::find(loaded, &scene, &std::unique_ptr<Scene>::get); found != loaded.end()) {
        // Ownership leaves the list before the erase, so the erase drops an empty pointer and
        // Retire receives the scene itself.
        auto owned = std::move(*found);
        loaded.erase(found);
        Retire(std::move(owned));
    }
}

Scene& Scenes::Lasting()
{
    return s_scenes->lasting;
}

Scene& Scenes::Templates()
{
    return s_scenes->templates;
}

void Scenes::MoveTo(SceneObject& object, Scene& scene)
{
    object.GetTransform().SetParent(nullptr);
    // By now the object is a root, whose local pose is its world pose, so the move between scenes
    // has nothing to adjust.
    if (&object.GetScene() != &scene)
        Detail::Lifecycle::Move(object, nullptr, &scene, [] {});
}

void Scenes::KeepAcrossLoads(SceneObject& object)
{
    // The root is moved, since moving the object alone would tear it from its parent.
    MoveTo(object.GetTransform().Root().GetSceneObject(), Lasting());
}

std::vector<Ref<SceneObject>> Scenes::AllRoots()
{
    std::vector<Ref<SceneObject>> roots = Lasting().Roots();
    for (const auto& scene : s_scenes->loaded) {
        for (const auto& root : scene->RootObjects())
            roots.emplace_back(root.get());
    }
    return roots;
}

} // namespace Engine
