#pragma once

#include "core/api/scenes/ISceneManager.h"
#include "di/Lifecycle.h"
#include "engine/content/SceneLoading.h"
#include "engine/scene/Component.h"

namespace Tavro {

class IAssetBundleManager;
class IAssetContextManager;
class SignalBus;

/// Opens a scene's bundle, has the engine load the scene, and signals each step. A load that fails shows a toast and
/// leaves the main and additive scenes as they were.
class SceneManager final : public Component, public ISceneManager, public IInitializable {
public:
    static void Describe(TypeBuilder<SceneManager>& type);

    void Initialize() override;

    std::shared_ptr<Scene> CurrentMainScene() const override { return m_currentMainScene; }
    std::shared_ptr<Scene> PreviousMainScene() const override { return m_previousMainScene; }
    std::shared_ptr<Scene> StartupScene() const override { return m_startupScene; }
    bool IsChangingScenes() const override { return m_changeScenesRoutine.IsRunning(); }
    bool IsSceneActive(SceneID id) const override;

    void LoadAdditiveScene(SceneID id) override;
    void UnloadAdditiveScene(SceneID id) override;
    void ChangeScene(SceneID id) override;

    std::shared_ptr<Scene> GetScene(std::string_view path) const override;
    std::shared_ptr<Scene> GetScene(SceneID id) const override;
    bool CurrentSceneIs(SceneID id) const override;
    bool CurrentSceneHasTag(SceneTag tag) const override;

private:
    using SceneList = std::vector<std::shared_ptr<Scene>>;

    Routine Load(std::shared_ptr<Scene> scene, SceneLoadMode mode);
    Routine RequestBundle(std::shared_ptr<Scene> scene, bool* isLoaded);
    void CompleteLoad(const std::shared_ptr<Scene>& scene, SceneLoadMode mode);
    void FailLoad(const Scene& scene);
    Routine Unload(std::shared_ptr<Scene> scene);
    void ReleaseBundle(const std::shared_ptr<Scene>& scene);
    void SetCurrentMainScene(std::shared_ptr<Scene> scene);
    void SignalAdditiveScenes();

    SceneList m_scenes;
    Ref<SignalBus> m_signalBus;
    Ref<IAssetBundleManager> m_assetBundleManager;
    Ref<IAssetContextManager> m_assetContextManager;

    std::shared_ptr<Scene> m_currentMainScene;
    std::shared_ptr<Scene> m_previousMainScene;
    std::shared_ptr<Scene> m_startupScene;
    std::shared_ptr<SceneList> m_additiveScenes = std::make_shared<SceneList>(); ///< In the order of their loading.
    SceneList m_loadedScenes; ///< Those whose bundles this has asked for and not released.
    RoutineHandle m_changeScenesRoutine;
};

} // namespace Tavro
