#pragma once

#include "core/api/scenes/Scene.h"

#include <memory>

namespace Tavro {

/// Loads the game's scenes from their bundles: one main scene, and any number of additive ones on top of it.
/// Ids that it does not know are ignored.
class ISceneManager : public virtual Object {
public:
    // Each of these may be null.
    virtual std::shared_ptr<Scene> CurrentMainScene() const = 0;
    virtual std::shared_ptr<Scene> PreviousMainScene() const = 0;
    virtual std::shared_ptr<Scene> StartupScene() const = 0;

    virtual bool IsChangingScenes() const = 0;
    /// Whether it is loaded, as the main scene or an additive one.
    virtual bool IsSceneActive(SceneID id) const = 0;

    virtual void LoadAdditiveScene(SceneID id) = 0;
    virtual void UnloadAdditiveScene(SceneID id) = 0;
    /// Ignored, not queued, while another change is under way.
    virtual void ChangeScene(SceneID id) = 0;

    virtual std::shared_ptr<Scene> GetScene(std::string_view path) const = 0;
    virtual std::shared_ptr<Scene> GetScene(SceneID id) const = 0;
    virtual bool CurrentSceneIs(SceneID id) const = 0;
    virtual bool CurrentSceneHasTag(SceneTag tag) const = 0;
};

} // namespace Tavro
