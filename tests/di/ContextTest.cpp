/*
 * Checks which context injects an object and in what order injection, waking, frames and shutdown
 * happen. View and Service write every step to a shared log as call, container name and type, such
 * as "tick root Service". AddContext gives a dormant object a context and an installer that binds
 * the name, and Awaken then sets it all going. Tests compare the log with an exact sequence and
 * empty it by TakeCalls between phases.
 */
#include "di/Installer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/IOwnsInjectables.h"
#include "engine/scene/Scene.h"
#include "tests/support/ContainerTest.h"

namespace Di {
namespace {

using testing::ElementsAre;

// Shared by all the test objects, so the fixture clears it before each test; entries left from an
// earlier one would spoil the sequences.
std::vector<std::string> s_calls;

/// Its name is the text that its container binds.
struct Named : virtual Object {
    // The note is written after injection, when name is already filled; in the constructor it
    // would still be empty.
    static void Describe(TypeBuilder<Named>& type) { type.Inject(&Named::name).AfterInject(&Named::OnInjected); }
    void OnInjected() { Note("inject"); }
    void Note(std::string_view call) { s_calls.push_back(fmt::format("{} {} {}", call, name, TypeOf(*this).Name())); }
    std::string name;
};

struct View final : Component, Named {
    static void Describe(TypeBuilder<View>& type) { type.NoMembers(); }
    void OnAwake() override { Note("wake"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDestroy() override { Note("destroy"); }
};

struct Service final : Named, IInitializable, ITickable, ILateTickable, IDisposable {
    // Local keeps a service from taking a view of an outer container. Where a view is bound, as in
    // the scene below, it is injected before the service that needs it.
    static void Describe(TypeBuilder<Service>& type) { type.Inject(&Service::view, Optional, InjectSource::Local); }
    void Initialize() override { Note("initialize"); }
    void Tick() override { Note("tick"); }
    void LateTick() override { Note("late"); }
    void Dispose() override { Note("dispose"); }
    Ref<View> view;
};

struct Installer final : InstallerComponent {
    explicit Installer(std::function<void(Container&)> install)
        : install(std::move(install))
    {
    }
    void InstallBindings(Container& container) override { install(container); }
    std::function<void(Container&)> install;
};

class ContextTest : public ContainerTest {
protected:
    ContextTest() { s_calls.clear(); }

    template <class Kind>
    static void AddContext(SceneObject& object, std::string name, std::function<void(Container&)> more = {})
    {
        object.AddComponent<Kind>();
        // The lambda copies name and more, because it runs when the object wakes, after this
        // function has returned.
        object.AddComponent<Installer>([=](Container& container) {
            container.BindValue(name);
            if (more)
                more(container);
        });
    }

    static void BindService(Container& container) { container.Bind<Service>().WithInterfaces(); }
    static std::vector<std::string> TakeCalls() { return std::exchange(s_calls, {}); }
};

TEST_F(ContextTest, RunsTheDocumentedOrderFromLoadToShutdown)
{
    Scene& scene = Scenes::Create("Boot");
    const auto lone = SceneObject::CreateDormant("Lone", scene);
    const auto sceneObject = SceneObject::CreateDormant("Scene", scene);
    // The root's object is created last on purpose: its context must still install before the
    // scene's.
    const auto rootObject = SceneObject::CreateDormant("Root", scene);
    const auto view = lone->AddComponent<View>();
    rootObject->AddComponent<View>();
    AddContext<RootContext>(*rootObject, "root", BindService);
    AddContext<SceneContext>(*sceneObject, "scene", [&](Container& container) {
        BindService(container);
        container.BindInstance(view).Queued();
    });

    Awaken(scene.Roots());
    // Injection goes root first, then scene, whatever the order of the objects. Waking begins
    // after all injection and follows the object order, so the view on Lone wakes before the one
    // on Root.
    EXPECT_THAT(TakeCalls(), ElementsAre("inject root Service", "inject root View", "inject scene View",
                                         "inject scene Service", "wake scene View", "wake root View"));
    RunFrames();
    // A single frame runs it all: services initialize before views start, ticks come before
    // updates, and late ticks close the frame. Services go from root to scene, views in object
    // order.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("initialize root Service", "initialize scene Service", "start scene View",
                            "start root View", "tick root Service", "tick scene Service", "update scene View",
                            "update root View", "late root Service", "late scene Service"));

    const auto service = Contexts::Of(scene)->Resolve<Service>();
    Scenes::Unload(scene);
    EXPECT_FALSE(service);
    // Views are destroyed before the services of their container are disposed, so a view can still
    // use its services while it ends.
    EXPECT_THAT(TakeCalls(), ElementsAre("destroy scene View", "dispose scene Service"));

    Scenes::KeepAcrossLoads(CreateComponent<View>()->GetSceneObject());
    // Throws away the new view's own inject and wake entries, leaving the log for shutdown alone.
    TakeCalls();
    StopEngine();
    EXPECT_THAT(TakeCalls(), ElementsAre("destroy root View", "destroy root View", "dispose root Service"));
}

TEST_F(ContextTest, TheNearestContextInjectsEachComponentAndCopyOnce)
{
    GetContainer().BindValue<std::string>("root");
    const auto original = SceneObject::CreateTemplate("Template")->AddComponent<View>();
    Scene& scene = Scenes::Create("Map");
    const auto top = SceneObject::CreateDormant("Top", scene);
    const auto inner = SceneObject::Create("Inner", top->GetTransform());
    inner->AddComponent<View>();
    // Inactive, so the view and context here do not wake, yet both must still take part in
    // injection.
    inner->SetActive(false);
    AddContext<SceneContext>(*top, "scene", [&](Container& container) { container.BindCopyOf(original).Eager(); });
    AddContext<ObjectContext>(*inner, "object", BindService);

    Awaken(scene.Roots());
    RunFrames();
    // The waking view is the eager copy of the template, named by the scene. The inner view is
    // injected by its own context but logs no wake, start or update.
    EXPECT_THAT(TakeCalls(), ElementsAre("inject scene View", "inject object Service", "inject object View",
                                         "wake scene View", "start scene View", "update scene View"));

    const Ref<Transform> under = inner->GetTransform();
    // The place of the copy decides who injects it: under inner it is the object context, without
    // a parent the scene's. Asking a container directly overrides the place, hence "root" below.
    EXPECT_EQ(Instantiate(original, under)->name, "object");
    EXPECT_EQ(Instantiate(original)->name, "scene");
    EXPECT_EQ(GetContainer().Instantiate(original, under)->name, "root");

    TakeCalls();
    Scenes::Unload(scene);
    EXPECT_THAT(TakeCalls(), testing::Contains("dispose object Service")) << "although its context never woke";
}

TEST_F(ContextTest, ASceneLoadedOverAnotherMayInjectFromThatScenesContext)
{
    GetContainer().BindValue<std::string>("root");
    Scene& map = Scenes::Create("Map");
    AddContext<SceneContext>(*SceneObject::CreateDormant("Context", map), "map");
    SceneObject::CreateDormant("Marker", map)->AddComponent<View>();
    Awaken(map.Roots());

    Scene& over = Scenes::Create("Over");
    const auto context = SceneObject::CreateDormant("Context", over);
    context->AddComponent<SceneContext>()->SetParentScene("Map");
    // Binds no name, so the request has to go on to the parent context, where "map" is found
    // before the root's value.
    context->AddComponent<Installer>([](Container&) {});
    const auto view = SceneObject::CreateDormant("View", over)->AddComponent<View>();
    Awaken(over.Roots());
    EXPECT_EQ(view->name, "map") << "the parent scene's binding answers, not the root's";

    Scene& orphan = Scenes::Create("Orphan");
    SceneObject::CreateDormant("Context", orphan)->AddComponent<SceneContext>()->SetParentScene("Nowhere");
    // No loaded scene is called Nowhere, so waking fails instead of falling back to the root.
    EXPECT_THROW(Awaken(orphan.Roots()), ContentError);
}

struct Owner final : Component, IOwnsInjectables {
    static void Describe(TypeBuilder<Owner>& type) { type.NoMembers(); }
    // Owner lists no members to inject, so its part is reached only by being handed out here.
    std::vector<Ref<Object>> Injectables() override { return {part}; }
    Named part;
};

TEST_F(ContextTest, OwnedObjectsAreInjectedAndAFailureLeavesNoCopy)
{
    GetContainer();
    const auto original = SceneObject::CreateTemplate("Template")->AddComponent<Owner>();
    // No string is bound yet, so the part's name cannot be resolved. The half-made copy must then
    // be gone from the active scene.
    EXPECT_THROW(Instantiate(original), BindingError);
    EXPECT_TRUE(Scenes::Active().Roots().empty());

    GetContainer().BindValue<std::string>("root");
    // The same template works once the name is bound, so the failed attempt left nothing behind in
    // it.
    EXPECT_EQ(Instantiate(original)->part.name, "root");
}

} // namespace
} // namespace Di
