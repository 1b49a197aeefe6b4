#pragma once

#include "engine/object/Event.h"
#include "engine/routine/Task.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace Detail {
struct SceneWork;
}

enum class SceneLoadMode {
    Single,   ///< Takes the place of all loaded scenes, whose objects die before the new ones wake.
    Additive, ///< Joins them; the active scene stays.
};

/// A load or an unload under way, which goes on whether or not this is kept. `co_await` it for its end.
class SceneOperation {
public:
    /// What Progress gives while activation is held.
    static constexpr float READY_PROGRESS = 0.9f;

    /// No operation. It counts as failed.
    SceneOperation() = default;
    explicit SceneOperation(std::shared_ptr<Detail::SceneWork> work)
        : m_work(std::move(work))
    {
    }
    explicit operator bool() const { return m_work != nullptr; }

    bool IsDone() const;
    /// It is done, and the fault has been logged. Wrong content leaves the loaded scenes as they were.
    bool HasFailed() const;
    /// 0 to 1.
    float Progress() const;
    /// While this is off, a load waits just before its scene would appear. It begins on.
    void AllowActivation(bool isAllowed) const;

    Task<> ToTask() const;

private:
    std::shared_ptr<Detail::SceneWork> m_work;
};

namespace Scenes {

/// Loads a built-in scene, or one of an open bundle, over the next frames. Folders and an ending in the name are
/// passed over. If there is no such scene, that is logged and the result is empty.
SceneOperation LoadAsync(std::string_view name, SceneLoadMode mode = SceneLoadMode::Single);
/// By its place in Content::Settings().scenes.
SceneOperation LoadAsync(int builtInIndex, SceneLoadMode mode = SceneLoadMode::Single);
/// Unloads in the next frame. Empty if no such scene is loaded.
SceneOperation UnloadAsync(std::string_view name);

/// Loads and wakes the scene now, as a host does with the first. Throws ContentError.
Scene& Load(std::string_view name, SceneLoadMode mode = SceneLoadMode::Single);
/// Copies the root template into the lasting scene, unless that has been done. Scenes that need it see to this.
void EnsureRoot();

/// Raised once the scene's objects have woken, before they start.
Event<Scene&, SceneLoadMode>& SceneLoaded();
/// With the scene's name, once its objects are gone.
Event<const std::string&>& SceneUnloaded();

} // namespace Scenes

} // namespace Engine
