/*
 * Loads and unloads scenes as routines around the asset bundles they come from. A load announces
 * its start, obtains the bundle, runs the engine operation while signalling progress, and ends in
 * either CompleteLoad or FailLoad. Main and additive scenes share that path and part only at its
 * end, where a main scene replaces its predecessor and an additive one joins a list. Initialize
 * must run first, since it sets the startup scene and the build indices that Load uses.
 */
#include "core/scenes/SceneManager.h"

#include "assets/api/bundles/AssetBundle.h"
#include "assets/api/bundles/IAssetBundleManager.h"
#include "assets/api/contexts/IAssetContextManager.h"
#include "engine/content/Content.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SceneSignals.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"

namespace Tavro {

void SceneManager::Describe(TypeBuilder<SceneManager>& type)
{
    type.Field<&SceneManager::m_scenes>()
        .Inject(&SceneManager::m_signalBus)
        .Inject(&SceneManager::m_assetBundleManager)
        .Inject(&SceneManager::m_assetContextManager);
}

void SceneManager::Initialize()
{
    // The engine's scene name is matched against each record's Path. Without a matching record the
    // main and startup scenes stay null, which the CurrentScene queries answer with false.
    SetCurrentMainScene(GetScene(Scenes::Active().Name()));
    m_startupScene = m_currentMainScene;

    // The index also advances past paths that have no record, so that BuildIndex stays the
    // position in the settings list. With One, Two and Three listed and no record for Two, One
    // gets 0 and Three gets 2. The stem turns a path such as Scenes/Map.unity into Map for the
    // lookup.
    for (int index = 0; const std::string& path : Content::Settings().scenes) {
        if (const auto scene = GetScene(std::filesystem::path(path).stem().string()))
            scene->BuildIndex = index;
        ++index;
    }
}

std::shared_ptr<Scene> SceneManager::GetScene(std::string_view path) const
{
    const auto found = std::ranges::find_if(m_scenes, [&](const auto& scene) { return scene && scene->Path == path; });
    return found == m_scenes.end() ? nullptr : *found;
}

std::shared_ptr<Scene> SceneManager::GetScene(SceneID id) const
{
    const auto found = std::ranges::find_if(m_scenes, [&](const auto& scene) { return scene && scene->ID == id; });
    return found == m_scenes.end() ? nullptr : *found;
}

bool SceneManager::CurrentSceneIs(SceneID id) const
{
    return m_currentMainScene && m_currentMainScene->ID == id;
}

bool SceneManager::CurrentSceneHasTag(SceneTag tag) const
{
    return m_currentMainScene && HasAll(m_currentMainScene->Tags, tag);
}

bool SceneManager::IsSceneActive(SceneID id) const
{
    // A record alone is not enough: the engine must also find the scene by its path. None is ruled
    // out first, so an unset ID never counts as active.
    return id != SceneID::None && std::ranges::any_of(m_scenes, [&](const auto& scene) {
               return scene && scene->ID == id && Scenes::Find(scene->Path);
           });
}

void SceneManager::ChangeScene(SceneID id)
{
    // A change asked for while another runs is dropped, not queued, so a caller that needs it must
    // wait until IsChangingScenes is false.
    if (id == SceneID::None || IsChangingScenes())
        return;
    if (const auto scene = GetScene(id))
        m_changeScenesRoutine = StartRoutine(Load(scene, SceneLoadMode::Single));
}

void SceneManager::LoadAdditiveScene(SceneID id)
{
    // The handle is not kept, so additive loads do not count in IsChangingScenes and can overlap a
    // main scene change.
    if (const auto scene = GetScene(id))
        StartRoutine(Load(scene, SceneLoadMode::Additive));
}

void SceneManager::UnloadAdditiveScene(SceneID id)
{
    if (const auto scene = GetScene(id))
        StartRoutine(Unload(scene));
}

Routine SceneManager::Load(std::shared_ptr<Scene> scene, SceneLoadMode mode)
{
    m_signalBus->Fire(SceneDidStartLoadingSignal{scene->ID});

    // This flag lives in the coroutine's frame, which stays alive across the await, so
    // RequestBundle can safely write to it through the pointer. A bundle that is already loaded
    // skips the request, and the scene is then not added to m_loadedScenes here.
    bool hasBundle = m_assetBundleManager->IsAssetBundleLoaded(scene->AssetBundleName());
    if (!hasBundle)
        co_await RequestBundle(scene, &hasBundle);

    SceneOperation operation;
    // A scene outside the content settings has no BuildIndex and is loaded by its path.
    if (hasBundle)
        operation =
            scene->BuildIndex ? Scenes::LoadAsync(*scene->BuildIndex, mode) : Scenes::LoadAsync(scene->Path, mode);
    while (operation && !operation.IsDone()) {
        m_signalBus->Fire(SceneDidUpdateLoadingSignal{scene->ID, operation.Progress()});
        co_await NextFrame();
    }

    if (operation.HasFailed())
        FailLoad(*scene);
    else
        CompleteLoad(scene, mode);
}

Routine SceneManager::RequestBundle(std::shared_ptr<Scene> scene, bool* isLoaded)
{
    const std::string name = scene->AssetBundleName();
    // Returning here leaves the caller's flag false, so Load does not start an engine operation.
    if (!m_assetBundleManager->IsAssetBundleAvailable(name))
        co_return;

    const TaskSource<std::shared_ptr<AssetBundle>> answer;
    m_assetContextManager->RequestBundleWithinContext(name, answer.Setter());
    const std::shared_ptr<AssetBundle> bundle = co_await answer;
    *isLoaded = bundle && bundle->IsValid();
    // Loading the same scene again must not list it twice, as the list stands for bundles still to
    // be released.
    if (*isLoaded && std::ranges::find(m_loadedScenes, scene) == m_loadedScenes.end())
        m_loadedScenes.push_back(scene);
}

void SceneManager::CompleteLoad(const std::shared_ptr<Scene>& scene, SceneLoadMode mode)
{
    // The progress loop stops as soon as the operation is done, so its last value may be below 1.
    // This gives listeners a final full value.
    m_signalBus->Fire(SceneDidUpdateLoadingSignal{scene->ID, 1});
    if (mode == SceneLoadMode::Single) {
        // The loop walks a copy because ReleaseBundle erases from m_loadedScenes, which would
        // invalidate the iterators. The new scene's own bundle is kept.
        for (const auto& replaced : SceneList(m_loadedScenes)) {
            if (replaced != scene)
                ReleaseBundle(replaced);
        }
    }
    // This is fired before the main scene is replaced; the change itself is announced by the
    // signal from SetCurrentMainScene.
    m_signalBus->Fire(SceneDidFinishLoadingSignal{scene->ID, scene->Tags});

    if (mode == SceneLoadMode::Single) {
        SetCurrentMainScene(scene);
    } else {
        m_additiveScenes->push_back(scene);
        SignalAdditiveScenes();
    }
}

void SceneManager::FailLoad(const Scene& scene)
{
    m_signalBus->Fire(SceneDidFailLoadingSignal{scene.ID});
    m_signalBus->Fire(
        ShowUIToastSignal{.Message = fmt::format("Failed to load scene `{}`", scene.ID), .Type = UIToastType::Error});
}

Routine SceneManager::Unload(std::shared_ptr<Scene> scene)
{
    // The order matters: the scene goes first, then the bundle that backs it, and then the assets
    // nothing uses any more.
    if (const SceneOperation operation = Scenes::UnloadAsync(scene->Path))
        co_await operation;
    ReleaseBundle(scene);
    if (const Task<> release = m_assetBundleManager->UnloadUnusedAssetsFromMemoryAsync(false); release.IsRunning())
        co_await release;

    // The scene may not be in the list, for instance if it was never loaded additively. The signal
    // below is fired in either case.
    if (const auto found = std::ranges::find(*m_additiveScenes, scene); found != m_additiveScenes->end())
        m_additiveScenes->erase(found);
    SignalAdditiveScenes();
}

void SceneManager::ReleaseBundle(const std::shared_ptr<Scene>& scene)
{
    m_assetContextManager->RequestUnloadBundleWithinContext(scene->AssetBundleName());
    std::erase(m_loadedScenes, scene);
}

void SceneManager::SetCurrentMainScene(std::shared_ptr<Scene> scene)
{
    // The old main scene becomes the previous one in a single step, so only one step of history is
    // kept. After One, Two and Three, the previous scene is Two.
    m_previousMainScene = std::exchange(m_currentMainScene, std::move(scene));
    m_signalBus->Fire(MainSceneDidChangeSignal{m_additiveScenes, m_currentMainScene, m_previousMainScene});
}

void SceneManager::SignalAdditiveScenes()
{
    m_signalBus->Fire(AdditiveSceneDidChangeSignal{m_additiveScenes, m_currentMainScene});
}

} // namespace Tavro
