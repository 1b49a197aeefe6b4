/*
 * Answers scene and tutorial queries from one fixed scene object and two values that can change, a
 * scene state and a tutorial flag. Requests to load, unload or change scenes do nothing, so the
 * current scene stays the same for the object's whole life. The state varies through
 * SetSceneState, and the flag is public, so whoever holds the stage flips it directly.
 */
#pragma once

#include "account/api/ftue/IFTUEState.h"
#include "core/api/scenes/ISceneManager.h"
#include "core/api/scenes/ISceneStateManager.h"

namespace Sandbox {

/// What the UI asks about the game, for the template "tour/Stage", which runs the UI without the game: there is one
/// scene, which counts as the map, and every bundle is open.
class UiStage final : public Tavro::ISceneManager, public Tavro::ISceneStateManager, public Tavro::IFTUEState {
public:
    using Scene = Tavro::Scene;
    using SceneID = Tavro::SceneID;
    using SceneState = Tavro::SceneState;

    std::shared_ptr<Scene> CurrentMainScene() const override { return m_scene; }
    std::shared_ptr<Scene> PreviousMainScene() const override { return nullptr; }
    std::shared_ptr<Scene> StartupScene() const override { return m_scene; }
    bool IsChangingScenes() const override { return false; }
    bool IsSceneActive(SceneID id) const override { return CurrentSceneIs(id); }
    void LoadAdditiveScene(SceneID) override {}
    void UnloadAdditiveScene(SceneID) override {}
    void ChangeScene(SceneID) override {}
    std::shared_ptr<Scene> GetScene(std::string_view) const override { return m_scene; }
    // An id other than Map gives null here, while the overload by name returns the scene for
    // whatever string it is given.
    std::shared_ptr<Scene> GetScene(SceneID id) const override { return CurrentSceneIs(id) ? m_scene : nullptr; }
    bool CurrentSceneIs(SceneID id) const override { return id == m_scene->ID; }
    bool CurrentSceneHasTag(Tavro::SceneTag) const override { return false; }

    SceneState CurrentSceneState() const override { return m_state; }
    SceneState GetSceneState(SceneID) const override { return m_state; }
    // The id is ignored: a state set for one scene is read back for every id, and by
    // CurrentSceneState.
    void SetSceneState(SceneID, SceneState state) override { m_state = state; }
    // The bool reference is never written, so the caller's own value stays in it.
    bool ShouldShowIntro(SceneID, bool&) const override { return false; }
    bool ShouldShowIntro(SceneID) const override { return false; }
    void TryStartIntro() override {}
    void SetIsUsingAlternateIntro(SceneID, bool) override {}

    bool FTUEIsActive() const override { return isInTutorial; }

    bool isInTutorial = false;

private:
    std::shared_ptr<Scene> m_scene = std::make_shared<Scene>(Scene{.ID = SceneID::Map});
    SceneState m_state = SceneState::Active;
};

} // namespace Sandbox
