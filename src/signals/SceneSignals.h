/*
 * Plain records about scene loads and changes to the set of loaded scenes. The scene list travels
 * as a shared pointer to const, so copying a record copies the pointer and not the vector.
 */
#pragma once

#include "core/api/scenes/Scene.h"
#include "core/api/scenes/SceneID.h"

#include <memory>
#include <vector>

// Signals about scene loads and scene states.

namespace Tavro {

struct AdditiveSceneDidChangeSignal {
    std::shared_ptr<const std::vector<std::shared_ptr<Scene>>> AdditiveScenes; ///< The scene manager's own list.
    std::shared_ptr<Scene> CurrentMainScene;
};

struct MainSceneDidChangeSignal {
    std::shared_ptr<const std::vector<std::shared_ptr<Scene>>> AdditiveScenes; ///< The scene manager's own list.
    std::shared_ptr<Scene> CurrentMainScene;
    // The record shares ownership, so the old Scene object lives at least as long as the record
    // does.
    std::shared_ptr<Scene> previousMainScene;
};

struct SceneDidFailLoadingSignal {
    SceneID Scene{};
};

struct SceneDidFinishLoadingSignal {
    SceneID Scene{};
    SceneTag SceneTags{};
};

struct SceneDidStartLoadingSignal {
    SceneID Scene{};
};

struct SceneDidUpdateLoadingSignal {
    SceneID Scene{};
    float Progress = 0;
};

struct SceneStateDidChangeSignal {
    Tavro::SceneID SceneID{};
    SceneState CurrentSceneState{};
    SceneState PreviousSceneState{};
};

} // namespace Tavro
