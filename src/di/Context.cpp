#include "di/Context.h"

#include "di/InjectionQueue.h"
#include "di/Installer.h"
#include "engine/base/ProcessWide.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

#include <climits>

namespace Di {

namespace {

constexpr int ROOT_WAKE_ORDER = INT_MIN;
constexpr int SCENE_WAKE_ORDER = INT_MIN + 1;
constexpr int OBJECT_WAKE_ORDER = INT_MIN + 2;

struct Known {
    Ref<Container> root;
    std::unordered_map<Ref<const Scene>, Ref<Container>> scenes;
};

ProcessWide<Known> s_known;

using Roots = std::span<const Ref<SceneObject>>;

template <class T>
Ref<T> FindIn(Roots roots)
{
    for (const Ref<SceneObject>& root : roots) {
        if (const Ref<T> found = root->GetComponentInChildren<T>(true))
            return found;
    }
    return nullptr;
}

} // namespace

/// Prepares new trees. First every context in them installs, the outer before the inner, and each component is
/// queued for its nearest one; only then is anything made or injected.
class TreeInjector {
public:
    TreeInjector() = default;
    TreeInjector(const TreeInjector&) = delete;

    ~TreeInjector()
    {
        for (const Ref<Object>& component : m_queued) // After a failure some still wait.
            InjectionQueue::Remove(component);
    }

    static void PrepareByNearestContext(Roots roots)
    {
        std::vector<Ref<SceneObject>> others(roots.begin(), roots.end());
        if (const auto context = FindIn<RootContext>(roots)) {
            std::erase(others, Ref(&context->GetTransform().Root().GetSceneObject()));
            TreeInjector().PrepareRoot(*context);
        }
        if (const auto context = FindIn<SceneContext>(others))
            return TreeInjector().PrepareScene(*context, others);

        TreeInjector injector;
        for (const Ref<SceneObject>& root : others)
            injector.Claim(*root, Contexts::Of(*root));
        injector.Finish();
    }

    void PrepareCopy(SceneObject& copy, Container& container, const Container::Setup& setup)
    {
        if (setup) {
            Context& context = *copy.GetOrAddComponent<ObjectContext>();
            setup(context.Open(container));
            Install(context, {{copy}});
        } else {
            Claim(copy, container);
        }
        Finish();
    }

private:
    void PrepareRoot(RootContext& context)
    {
        if (s_known->root)
            throw InvalidOperationError("'{}' is a second root context", context.GetSceneObject().Path());
        Scenes::KeepAcrossLoads(context.GetSceneObject());
        s_known->root = context.Open(nullptr);
        Install(context, {{context.GetTransform().Root().GetSceneObject()}});
        Finish();
    }

    void PrepareScene(SceneContext& context, Roots roots)
    {
        std::erase_if(s_known->scenes, [](const auto& entry) { return !entry.second; });
        s_known->scenes[context.GetSceneObject().GetScene()] = context.Open(ParentOf(context));
        Install(context, roots);
        Finish();
    }

    static Ref<Container> ParentOf(const SceneContext& context)
    {
        if (context.ParentScene().empty())
            return s_known->root;
        const Ref<Scene> parent = Scenes::Find(context.ParentScene());
        const auto known = parent ? s_known->scenes.find(Ref<const Scene>(parent)) : s_known->scenes.end();
        if (known == s_known->scenes.end() || !known->second)
            throw ContentError("The context on '{}' names the scene '{}' as its parent, which has no context loaded",
                               context.GetSceneObject().Path(), context.ParentScene());
        return known->second;
    }

    /// Runs the installers of a context that has just opened, and claims the trees for it.
    void Install(Context& context, Roots trees)
    {
        const Ref<Container> container = context.GetContainer();
        m_opened.push_back(container);

        // Gathered first: what an installer instantiates is injected there and then.
        Claimed claimed;
        for (const Ref<SceneObject>& tree : trees)
            Gather(*tree, claimed);
        for (const Ref<IInstaller>& installer : context.Installers()) {
            if (!installer)
                throw ContentError("The context on '{}' lists an unset installer", context.GetSceneObject().Path());
            std::erase(claimed.components, Ref<Object>(installer));
            container->Install(*installer);
        }
        Queue(claimed, container);
    }

    /// Queues a tree's components for the container, if there is one, and opens the contexts in it.
    void Claim(SceneObject& tree, const Ref<Container>& container)
    {
        Claimed claimed;
        Gather(tree, claimed);
        Queue(claimed, container);
    }

    struct Claimed {
        std::vector<Ref<Object>> components;
        std::vector<Ref<ObjectContext>> innerContexts;
    };

    static void Gather(SceneObject& object, Claimed& claimed)
    {
        if (const auto inner = object.GetComponent<ObjectContext>(); inner && !inner->GetContainer()) {
            claimed.innerContexts.push_back(inner);
            return;
        }
        for (const auto& component : object.Components()) {
            if (component.get() != &object.GetTransform())
                claimed.components.emplace_back(component.get());
        }
        for (const auto& child : object.ChildObjects())
            Gather(*child, claimed);
    }

    void Queue(const Claimed& claimed, const Ref<Container>& container)
    {
        if (container) {
            for (const Ref<Object>& component : claimed.components)
                InjectionQueue::Add(m_queued.emplace_back(component), *container);
        }
        for (const Ref<ObjectContext>& inner : claimed.innerContexts) {
            inner->Open(container);
            Install(*inner, {{inner->GetSceneObject()}});
        }
    }

    void Finish()
    {
        for (const Ref<Container>& container : m_opened)
            container->Build();
        for (const Ref<Object>& component : m_queued)
            InjectionQueue::InjectIfWaiting(component);
        m_queued.clear();
    }

    std::vector<Ref<Container>> m_opened;
    std::vector<Ref<Object>> m_queued;
};

Context::Context(int wakeOrder)
    : m_earlyWakeOrder(wakeOrder)
{
    // No tree needs this before the first context exists, and that context's own tree does.
    SetDefaultPreparation(&TreeInjector::PrepareByNearestContext);
}

void Context::Describe(TypeBuilder<Context>& type)
{
    type.Field<&Context::m_installers>("installers", Optional);
}

Container& Context::Open(const Ref<Container>& parent)
{
    SetWakeOrder(m_earlyWakeOrder);
    m_container = std::make_unique<Container>(parent, GetTransform());
    return *m_container;
}

std::vector<Ref<IInstaller>> Context::Installers() const
{
    return m_installers.empty() ? GetSceneObject().GetComponents<IInstaller>() : m_installers;
}

void Context::OnEnable()
{
    if (m_container)
        m_container->SetPaused(false);
}

void Context::OnStart()
{
    if (m_container)
        m_container->Start();
}

void Context::OnDisable()
{
    if (m_container)
        m_container->SetPaused(true);
}

void Context::OnDestroy()
{
    if (m_container)
        m_container->Dispose();
}

// clang-format off
RootContext::RootContext() : Context(ROOT_WAKE_ORDER) {}
SceneContext::SceneContext() : Context(SCENE_WAKE_ORDER) {}
ObjectContext::ObjectContext() : Context(OBJECT_WAKE_ORDER) {}
void RootContext::Describe(TypeBuilder<RootContext>& type) { type.NoMembers(); }
void SceneContext::Describe(TypeBuilder<SceneContext>& type) { type.Field<&SceneContext::m_parentScene>("parentScene", Optional); }
void ObjectContext::Describe(TypeBuilder<ObjectContext>& type) { type.NoMembers(); }
// clang-format on

Ref<Container> Contexts::Root()
{
    return s_known->root;
}

Ref<Container> Contexts::Of(const Scene& scene)
{
    const auto found = s_known->scenes.find(scene);
    return found != s_known->scenes.end() && found->second ? found->second : Root();
}

Ref<Container> Contexts::Of(const SceneObject& object)
{
    for (const SceneObject* above = &object; above; above = above->ParentObject()) {
        if (const auto context = above->GetComponent<Context>(); context && context->GetContainer())
            return context->GetContainer();
    }
    return Of(object.GetScene());
}

Container& Contexts::CreateRoot()
{
    const Ref<SceneObject> roots[] = {SceneObject::CreateDormant("Root context", Scenes::Lasting())};
    roots[0]->AddComponent<RootContext>();
    Awaken(roots);
    return *Root();
}

void Contexts::InjectCopy(SceneObject& copy, Container& container, const Container::Setup& setup)
{
    TreeInjector().PrepareCopy(copy, container, setup);
}

} // namespace Di
