/*
 * Loads and unloads scenes, either at once or over several frames. An asynchronous load finds its
 * file first and then queues a closure as SceneWork; the process-wide queue advances its open work
 * in the Loading phase and runs the closure once progress has reached the ready mark and
 * activation is allowed. Queued and immediate loads meet in Activate, which creates the scene,
 * fills it, clears away the others for Single and wakes the new objects. A SceneOperation shares
 * its SceneWork with the queue, so it can watch progress or hold activation, while dropping it
 * stops nothing.
 */
#include "engine/content/SceneLoading.h"

#include "engine/base/ProcessWide.h"
#include "engine/base/Text.h"
#include "engine/content/Content.h"
#include "engine/content/Loader.h"
#include "engine/content/bundles/BundleArchive.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

// Shared by the queue and the handles. Handles write only mayActivate; the other members change in
// Advance.
struct Detail::SceneWork {
    std::function<void()> finish;
    float progress = 0;
    bool mayActivate = true;
    bool isDone = false;
    bool hasFailed = false;
};

namespace {

using Detail::SceneWork;

constexpr std::string_view SCENE_ENDING = ".scene";
// Two frames lead to the ready mark, 0 to 0.45 to 0.9, so finish runs in the third pass at the
// earliest.
constexpr float PROGRESS_PER_FRAME = SceneOperation::READY_PROGRESS / 2;

struct SceneFile {
    Ref<ContentSource> source;
    std::string assetName;
};

class SceneQueue final : public virtual Object {
public:
    SceneQueue() { Frame::On(FramePhase::Loading) += {this, &SceneQueue::Advance}; }

    SceneOperation Add(SceneWork work)
    {
        return SceneOperation(m_open.emplace_back(std::make_shared<SceneWork>(std::move(work))));
    }

    Event<Scene&, SceneLoadMode> loaded;
    Event<const std::string&> unloaded;
    Ref<SceneObject> root;

private:
    // Walks a copy because finish can add to m_open, which may reallocate it. Work added during a
    // pass gets its first step in the next one.
    void Advance()
    {
        for (const auto& work : std::vector(m_open)) { // A scene that wakes may ask for another.
            if (work->progress < SceneOperation::READY_PROGRESS) {
                work->progress += PROGRESS_PER_FRAME;
            } else if (work->mayActivate) {
                // A fault ends the work too: progress still becomes 1, so only hasFailed tells the
                // two outcomes apart.
                work->hasFailed = !Guarded(work->finish);
                work->progress = 1;
                work->isDone = true;
            }
        }
        std::erase_if(m_open, [](const auto& work) { return work->isDone; });
    }

    std::vector<std::shared_ptr<SceneWork>> m_open;
};

ProcessWide<SceneQueue> s_queue;

// Cuts folders and everything from the first dot: "Maps/Town.v2.scene" gives "Town". Without a
// slash, rfind gives npos, and npos + 1 wraps to 0, so nothing is removed.
std::string SceneName(std::string_view path)
{
    path.remove_prefix(path.rfind('/') + 1);
    return std::string(path.substr(0, path.find('.')));
}

SceneFile BuiltInScene(const std::string& path)
{
    return {Content::BuiltIn(), path + std::string(SCENE_ENDING)};
}

// Built-in scenes win over those in bundles. They are compared by bare name without regard to
// case, but the listed path, folders included, is what gets loaded.
SceneFile FindSceneFile(std::string_view path)
{
    const std::string name = SceneName(path);
    for (const std::string& listed : Content::Settings().scenes) {
        if (Text::EqualsIgnoreCase(SceneName(listed), name))
            return BuiltInScene(listed);
    }
    const std::string assetName = name + std::string(SCENE_ENDING);
    for (const Ref<BundleArchive>& archive : BundleArchive::AllOpen()) {
        if (archive->FindFile(assetName))
            return {archive, assetName};
    }
    throw ContentError("The scene '{}' is neither built in nor in an open bundle", path);
}

void UnloadAndTell(const Ref<Scene>& scene)
{
    if (!scene)
        return;
    // Taken before the unload, because listeners hear the name only after it.
    const std::string name = scene->Name();
    Scenes::Unload(*scene);
    s_queue->unloaded.RaiseGuarded(name);
}

void UnloadAllBut(const Scene& kept)
{
    // This is a copy of the list, so unloading does not disturb the walk, which goes from the last
    // scene to the first.
    const std::vector<Ref<Scene>> scenes = Scenes::Loaded();
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
        if (scene->Get() != &kept)
            UnloadAndTell(*scene);
    }
}

// Without a marker type in the settings each scene needs the root. Otherwise one component of that
// type at or below a root object is enough; empty roots are passed over.
bool NeedsRoot(std::span<const Ref<SceneObject>> roots)
{
    const Type* marker = Content::Settings().rootFor;
    const auto isMarker = [&](const Ref<Component>& component) { return TypeOf(*component).IsA(*marker); };
    return !marker || std::ranges::any_of(roots, [&](const Ref<SceneObject>& root) {
        return root && std::ranges::any_of(root->GetComponentsInChildren<Component>(true), isMarker);
    });
}

Scene& Activate(const SceneFile& found, SceneLoadMode mode)
{
    // Looked up only now, since a queued load may have waited for frames in which the bundle was
    // unloaded.
    const ContentFile* file = found.source ? found.source->FindFile(found.assetName) : nullptr;
    if (!file || !file->IsScene())
        throw ContentError("The scene file '{}.json' is missing, or its bundle was unloaded", found.assetName);

    Scene& scene = Scenes::Create(SceneName(file->name));
    try {
        // This comes before the other scenes are unloaded, so content that fails to load leaves
        // them in place; the handler below removes just the half-built scene.
        auto roots = Detail::Loader::LoadScene(*found.source, *file, scene);
        if (mode == SceneLoadMode::Single) {
            UnloadAllBut(scene);
            Scenes::SetActive(scene);
        }
        if (NeedsRoot(roots))
            Scenes::EnsureRoot();
        // Awaken is to get only roots that still exist at this point.
        std::erase_if(roots, [](const Ref<SceneObject>& root) { return !root; });
        Awaken(roots);
    } catch (...) {
        Scenes::Unload(scene);
        throw;
    }
    // Outside the try block: the scene has woken and is no longer taken back.
    s_queue->loaded.RaiseGuarded(scene, mode);
    return scene;
}

// Runs find at once, so an unknown scene gives an empty operation instead of queued work that
// fails later. The file is captured by value because finish runs after this call has returned.
SceneOperation StartLoad(const std::function<SceneFile()>& find, SceneLoadMode mode)
{
    SceneFile file;
    if (!Guarded([&] { file = find(); }))
        return {};
    return s_queue->Add({.finish = [file, mode] { Activate(file, mode); }});
}

// Takes the operation by value, so the coroutine keeps the shared work alive even if the caller's
// handle is gone.
Task<> UntilDone(SceneOperation operation)
{
    co_await WaitUntil([&] { return operation.IsDone(); });
}

} // namespace

// clang-format off
bool SceneOperation::IsDone() const { return !m_work || m_work->isDone; }
bool SceneOperation::HasFailed() const { return !m_work || m_work->hasFailed; }
float SceneOperation::Progress() const { return m_work ? m_work->progress : 0; }
Task<> SceneOperation::ToTask() const { return UntilDone(*this); }
Event<Scene&, SceneLoadMode>& Scenes::SceneLoaded() { return s_queue->loaded; }
Event<const std::string&>& Scenes::SceneUnloaded() { return s_queue->unloaded; }
// clang-format on

void SceneOperation::AllowActivation(bool isAllowed) const
{
    if (m_work)
        m_work->mayActivate = isAllowed;
}

SceneOperation Scenes::LoadAsync(std::string_view name, SceneLoadMode mode)
{
    return StartLoad([&] { return FindSceneFile(name); }, mode);
}

SceneOperation Scenes::LoadAsync(int builtInIndex, SceneLoadMode mode)
{
    return StartLoad([&] { return BuiltInScene(At(Content::Settings().scenes, builtInIndex)); }, mode);
}

SceneOperation Scenes::UnloadAsync(std::string_view name)
{
    const Ref<Scene> scene = Find(SceneName(name));
    if (!scene)
        return {};
    // Starting at the ready mark skips the progress steps, so the next pass unloads the scene. If
    // it is gone by then, UnloadAndTell does nothing and the work still counts as a success.
    return s_queue->Add({.finish = [scene] { UnloadAndTell(scene); }, .progress = SceneOperation::READY_PROGRESS});
}

Scene& Scenes::Load(std::string_view name, SceneLoadMode mode)
{
    return Activate(FindSceneFile(name), mode);
}

void Scenes::EnsureRoot()
{
    const std::string& name = Content::Settings().root;
    if (name.empty() || s_queue->root)
        return;
    const Ref<SceneObject> original = Content::Load<SceneObject>(name);
    if (!original)
        throw ContentError("The root template '{}' is not among the built-in files", name);
    s_queue->root = Instantiate(original);
    s_queue->root->SetName(original->Name());
    KeepAcrossLoads(*s_queue->root);
}

} // namespace Engine
