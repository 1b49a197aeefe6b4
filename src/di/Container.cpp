/*
 * Finds what is bound to a type, makes and injects it, and runs the resulting objects until
 * disposal. Installers append rows, which are indexed by contract at the next lookup. ResolveOne
 * and ResolveList walk from a container to its ancestors and let the container that owns a
 * matching row provide the object. Making an object leads back through Inject to the same lookups,
 * so one request can build a whole graph, with early registration and a depth count to handle
 * cycles. Start builds, initializes and begins ticking; Dispose takes everything down, children
 * first. The injection event and the chain used in error texts are shared by the containers of the
 * process.
 */
#include "di/Container.h"

#include "di/Context.h"
#include "di/InjectionQueue.h"
#include "di/Installer.h"
#include "engine/base/ProcessWide.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/IOwnsInjectables.h"

#include <ranges>

namespace Di {

namespace {

/// A getter or a transient is met again when its way leads through a cycle, but never this often.
constexpr int MAX_SOURCE_DEPTH = 8;

ProcessWide<Event<Container&, Object&, const Type&>> s_objectInjected;
/// The classes whose injection is under way, the outermost first.
ProcessWide<std::vector<const Type*>> s_chain;

// Keeps s_chain in step with the nesting of Inject. The destructor pops, so the chain is also
// right after an exception.
struct ChainLink {
    explicit ChainLink(const Type& type) { s_chain->push_back(&type); }
    ChainLink(const ChainLink&) = delete;
    ~ChainLink() { s_chain->pop_back(); }
};

// Builds the text before throwing, while the chain is still complete. A missing Clock might read
// "Nothing is bound as Clock, which Hud needs; while injecting Game -> Hud".
[[noreturn]] void Fail(std::string_view fault, const Type& contract, const Query& query = {})
{
    std::string text = fmt::format("{} {}", fault, contract.FullName());
    if (!query.id.empty())
        text += fmt::format(" with the id '{}'", query.id);
    if (query.consumer)
        text += fmt::format(", which {} needs", query.consumer->FullName());
    // The first link gets the introduction and later ones the arrow, since exchange swaps the
    // separator after its first use. An empty chain adds nothing.
    for (const char* separator = "; while injecting "; const Type* link : *s_chain)
        text += std::exchange(separator, " -> ") + link->Name();
    throw BindingError(text);
}

bool IsInterface(const Type& type)
{
    const std::string& name = type.Name();
    return name.size() > 1 && name[0] == 'I' && name[1] >= 'A' && name[1] <= 'Z';
}

template <class List, class Item>
void AddOnce(List& list, const Item& item)
{
    if (std::ranges::find(list, item) == list.end())
        list.push_back(item);
}

// Ids must match exactly, so a query without an id does not find a row that has one. A row limited
// to certain consumers needs a known consumer of such a class or one derived from it.
bool Answers(const Binding& binding, const Query& query)
{
    const auto isConsumer = [&](const Type* allowed) { return query.consumer && query.consumer->IsA(*allowed); };
    return binding.id == query.id && (binding.consumers.empty() || std::ranges::any_of(binding.consumers, isConsumer));
}

// Sees interfaces added by WithInterfaces only once the row has been indexed.
template <class Contract>
bool IsBoundAs(const Binding& binding)
{
    return std::ranges::find(binding.contracts, &TypeOf<Contract>()) != binding.contracts.end();
}

bool IsEmpty(const Supplied& supplied)
{
    return !supplied.object && !supplied.value.has_value();
}

} // namespace

Container::Container(Ref<Container> parent, Ref<Transform> home)
    : m_parent(std::move(parent))
    , m_home(std::move(home))
{
    if (!m_parent)
        return;
    m_parent->m_children.emplace_back(this);
    // Brings the parent's list of copied rows up to date first. Rows that the parent gains after
    // this constructor do not reach this child.
    m_parent->IndexNewBindings();
    for (const Binding* inherited : m_parent->m_copiedBindings) {
        Binding& copy = m_bindings.emplace_back(*inherited);
        // Without this reset the child would share the parent's single object instead of making
        // its own. The row stays marked as copied, so it passes on to grandchildren as well.
        copy.made = {};
        copy.depth = 0;
    }
}

Container::~Container()
{
    Dispose();
}

Event<Container&, Object&, const Type&>& Container::ObjectInjected()
{
    return *s_objectInjected;
}

void Container::Install(IInstaller& installer)
{
    // The installer is injected right here, so it leaves the queue first and is not injected again
    // later. Its fields must be filled before InstallBindings, which may read them.
    InjectionQueue::Remove(installer);
    Inject(installer);
    installer.InstallBindings(*this);
}

void Container::QueueForInjection(const Ref<Object>& object)
{
    if (!object)
        return;
    m_queued.push_back(object);
    InjectionQueue::Add(object, *this);
}

// The Binder and the index keep the address of the row, so m_bindings must not move its elements
// when it grows.
Binding& Container::AddBinding(const Type& type)
{
    return m_bindings.emplace_back(Binding{.type = &type, .contracts = {&type}});
}

// Indexing waits until a lookup because the Binder completes a row only after AddBinding returns.
// Each row is indexed once, so a contract added to it afterwards is not found.
void Container::IndexNewBindings()
{
    for (; m_indexedCount < m_bindings.size(); ++m_indexedCount) {
        Binding& binding = m_bindings[m_indexedCount];
        for (const Type* base : binding.type->Lineage()) {
            if (binding.withInterfaces && IsInterface(*base))
                AddOnce(binding.contracts, base);
        }
        for (const Type* contract : binding.contracts)
            m_byContract[contract].push_back(&binding);
        if (binding.isCopied)
            m_copiedBindings.push_back(&binding);
    }
}

std::vector<Container::Contract> Container::Contracts()
{
    IndexNewBindings();
    std::vector<Contract> contracts;
    for (const Binding& binding : m_bindings) {
        for (const Type* contract : binding.contracts)
            contracts.push_back(
                {.type = contract, .id = binding.id, .consumers = binding.consumers, .isEager = binding.isEager});
    }
    return contracts;
}

// The span points into the index and may become invalid when new rows are indexed, so a caller
// that makes objects while iterating must copy it.
std::span<Binding* const> Container::BindingsOf(const Type& contract)
{
    IndexNewBindings();
    const auto found = m_byContract.find(&contract);
    return found != m_byContract.end() ? found->second : std::span<Binding* const>();
}

// Rows for particular consumers are tried before rows for all. With one Clock for all and another
// only for Hud, Hud gets the second and others the first. Two matches in the same pass are an
// error, not a choice by order.
Binding* Container::FindLocal(const Type& contract, const Query& query)
{
    for (const bool isForAll : {false, true}) {
        Binding* found = nullptr;
        for (Binding* binding : BindingsOf(contract)) {
            if (binding->consumers.empty() != isForAll || !Answers(*binding, query))
                continue;
            if (found)
                Fail(fmt::format("Both {} and {} are bound as", found->type->Name(), binding->type->Name()), contract,
                     query);
            found = binding;
        }
        if (found)
            return found;
    }
    return nullptr;
}

Supplied Container::ResolveOne(const Type& contract, const Query& query, bool isOptional)
{
    Container* container = query.source == InjectSource::Parent ? m_parent.Get() : this;
    // A container answers for its own type without a binding; with the Parent source, that is the
    // parent.
    if (container && &contract == &TypeOf<Container>())
        return {.object = container};

    while (container) {
        if (Binding* binding = container->FindLocal(contract, query)) {
            if (binding->isInstance && !binding->instance && !isOptional)
                Fail("An unset or destroyed object is bound as", contract, query);
            // The container that owns the row makes the object, so its dependencies are looked up
            // from there and not from the asker. The nearest match ends the search, even if it is
            // an optional instance that is unset.
            return container->Provide(*binding);
        }
        container = query.source == InjectSource::Local ? nullptr : container->m_parent.Get();
    }
    if (!isOptional)
        Fail("Nothing is bound as", contract, query);
    return {};
}

// Gathers matches from the nearest container outwards, both those for particular consumers and
// those for all. Empty results are left out, and finding none is no error.
std::vector<Supplied> Container::ResolveList(const Type& contract, const Query& query)
{
    std::vector<Supplied> all;
    Container* container = query.source == InjectSource::Parent ? m_parent.Get() : this;
    while (container) {
        const auto bindings = container->BindingsOf(contract);
        for (Binding* binding : std::vector(bindings.begin(), bindings.end())) { // What is made may bind more.
            if (!Answers(*binding, query))
                continue;
            if (Supplied supplied = container->Provide(*binding); !IsEmpty(supplied))
                all.push_back(std::move(supplied));
        }
        container = query.source == InjectSource::Local ? nullptr : container->m_parent.Get();
    }
    return all;
}

Supplied Container::Provide(Binding& binding)
{
    if (binding.isInstance) {
        // An instance still waiting in the queue is injected now, so the asker does not receive it
        // with unfilled fields.
        InjectionQueue::InjectIfWaiting(binding.instance);
        return {.object = binding.instance};
    }
    // The second test covers a single object that was made and has since been destroyed: it is not
    // made anew.
    if (binding.isSingle && (!IsEmpty(binding.made) || binding.made.object.TargetLifetime().HasEnded()))
        return binding.made;
    if (!binding.source)
        Fail("No constructor, instance or getter is given for", *binding.type);
    // A single whose source is under way and has not registered its object cannot be reached
    // again. A transient may nest eight calls deep; the ninth fails.
    if (binding.depth >= (binding.isSingle ? 1 : MAX_SOURCE_DEPTH))
        Fail("A cycle that no injected field breaks runs through", *binding.type);

    ++binding.depth;
    try {
        Supplied supplied = binding.source(*this, binding);
        --binding.depth;
        return binding.isSingle ? binding.made = std::move(supplied) : supplied;
    } catch (...) {
        --binding.depth;
        // The object may have been registered before its injection failed. Clearing it lets a
        // later request try again.
        binding.made = {};
        throw;
    }
}

// Fills the fields of every part of the object before running any part's after-injection steps, so
// such a step can rely on all of them. Listeners are told next, and objects that this one owns are
// injected last, still within its link of the chain.
void Container::Inject(Object& object)
{
    const Type& type = TypeOf(object);
    void* complete = CompleteObject(object);
    const auto parts = type.Parts(complete);
    const ChainLink link(type);

    for (const Type::Part& part : parts) {
        for (const InjectionInfo& injection : part.type->Describe().injections)
            Fill(injection, part.In(complete), type);
    }
    for (const Type::Part& part : parts) {
        for (const auto& step : part.type->Describe().afterInject)
            step(part.In(complete));
    }
    ObjectInjected()(*this, object, type);

    if (auto* owner = dynamic_cast<IOwnsInjectables*>(&object)) {
        for (const Ref<Object>& owned : owner->Injectables()) {
            if (owned)
                Inject(*owned);
        }
    }
}

void Container::Fill(const InjectionInfo& injection, void* part, const Type& consumer)
{
    const Query query{injection.id, injection.source, &consumer};
    if (injection.isList) {
        injection.assign(injection.In(part), ResolveList(*injection.contract, query));
        return;
    }
    const Supplied supplied = ResolveOne(*injection.contract, query, injection.isOptional);
    // An optional field with nothing bound keeps the value it had. A list, by contrast, is
    // assigned even when empty.
    if (!IsEmpty(supplied))
        injection.assign(injection.In(part), {&supplied, 1});
}

// Takes ownership and injects. A component gets a scene object of its own under m_home, named
// after its class; other objects go into m_owned.
Supplied Container::Adopt(std::unique_ptr<Object> object, Binding* binding)
{
    if (!object)
        return {};
    const Ref<Object> adopted = object.get();
    if (binding && binding->isSingle)
        binding->made.object = adopted; // Before the injection, so that a cycle finds it.

    Ref<SceneObject> holder;
    try {
        if (const auto component = adopted.As<Component>()) {
            holder = SceneObject::Create(TypeOf(*adopted).Name(), m_home);
            m_ownedSceneObjects.push_back(holder);
            (void)object.release();
            // The old unique_ptr has let go of the component before this one takes it, so it never
            // has two owners. Injection happens in the callback that Attach receives.
            holder->Attach(std::unique_ptr<Component>(component.Get()),
                           {this, [this](Component& attached) { Inject(attached); }});
        } else {
            m_owned.push_back(std::move(object));
            Inject(*adopted);
        }
    } catch (...) {
        // Nobody may go on with a half-injected object.
        DestroyImmediate(holder);
        if (adopted)
            adopted->EndLifetime();
        throw;
    }
    return {.object = adopted};
}

// The template may be a component or a scene object. For a component its whole scene object is
// copied, and the component of the same class on the copied root is returned.
Supplied Container::CopyTemplate(const Ref<Object>& original, const Ref<Transform>& parent, Binding& binding)
{
    const auto component = original.As<Component>();
    const Ref<SceneObject> tree = component ? component->GetSceneObject() : original.As<SceneObject>();
    if (!tree)
        Fail("No template is set for", *binding.type);

    Ref<Object> copy;
    // Captures locals by reference and sets copy, so Instantiate has to run it before returning.
    // The single is registered before the injection, so that a cycle finds it.
    const auto prepare = [&](std::span<const Ref<SceneObject>> roots) {
        const Ref<SceneObject>& root = roots.front();
        copy = component ? Ref<Object>(root->GetComponent(TypeOf(*original))) : Ref<Object>(root);
        if (binding.isSingle)
            binding.made.object = copy;
        m_ownedSceneObjects.push_back(root);
        Contexts::InjectCopy(*root, *this, {});
    };
    Engine::Instantiate(tree, {.parent = parent ? parent : m_home, .preparation = Unowned(prepare)});
    return {.object = copy};
}

// Keeps a reference to setup, which the caller must keep alive until the preparation has run.
Preparation Container::PreparationWith(const Setup& setup)
{
    return {this, [this, &setup](std::span<const Ref<SceneObject>> roots) {
                Contexts::InjectCopy(*roots.front(), *this, setup);
            }};
}

// Making an object may add rows, so each round indexes again before the next row is enlisted. The
// counter persists, so a later call handles only new rows.
void Container::Build()
{
    while (m_builtCount < m_bindings.size()) {
        IndexNewBindings();
        Enlist(m_bindings[m_builtCount++]);
    }
    // The entry is copied into its own Ref, because growth during the injection could move the
    // vector's elements.
    for (size_t i = 0; i < m_queued.size(); ++i) // It may grow.
        InjectionQueue::InjectIfWaiting(Ref(m_queued[i]));
    m_queued.clear();
}

// Makes only rows that are eager or bound to one of the four lifecycle interfaces; others wait for
// their first request. Several rows can yield the same object, hence the checks against listing it
// twice.
void Container::Enlist(Binding& binding)
{
    const bool initializes = IsBoundAs<IInitializable>(binding);
    const bool ticks = IsBoundAs<ITickable>(binding);
    const bool ticksLate = IsBoundAs<ILateTickable>(binding);
    const bool disposes = IsBoundAs<IDisposable>(binding);
    if (!binding.isEager && !initializes && !ticks && !ticksLate && !disposes)
        return;

    const Ref<Object> object = Provide(binding).object;
    if (!object)
        return;
    if (initializes)
        AddOnce(m_initializables, object.As<IInitializable>());
    if (ticks && !m_tickables.Contains(object.As<ITickable>()))
        m_tickables.Add(object.As<ITickable>());
    if (ticksLate && !m_lateTickables.Contains(object.As<ILateTickable>()))
        m_lateTickables.Add(object.As<ILateTickable>());
    if (disposes)
        AddOnce(m_disposables, object.As<IDisposable>());
}

void Container::Start()
{
    if (m_isDisposed)
        return;
    Build();
    // Runs after Build, so the enlisted objects exist before the first Initialize. The counter
    // advances before the call, so a nested or later Start does not initialize the same entry
    // again.
    while (m_initializedCount < m_initializables.size()) {
        if (IInitializable* next = m_initializables[m_initializedCount++].Get(); next && !m_isDisposed)
            Guarded([&] { next->Initialize(); });
    }
    // A repeated Start may build and initialize new rows but does not subscribe to the frame
    // phases a second time.
    if (std::exchange(m_isTicking, true))
        return;
    Frame::On(FramePhase::Tick) += {this, &Container::Tick};
    Frame::On(FramePhase::LateTick) += {this, &Container::LateTick};
}

void Container::Tick()
{
    if (!m_isPaused)
        m_tickables.ForEach([](ITickable& tickable) { Guarded([&] { tickable.Tick(); }); });
}

void Container::LateTick()
{
    if (!m_isPaused)
        m_lateTickables.ForEach([](ILateTickable& tickable) { Guarded([&] { tickable.LateTick(); }); });
}

// Works from dependents to what they depend on: children first, then the Dispose calls while this
// container's own objects still exist, then those objects. The flag lets the destructor call this
// again without effect.
void Container::Dispose()
{
    if (std::exchange(m_isDisposed, true))
        return;
    m_tickables.Clear();
    m_lateTickables.Clear();
    for (const Ref<Object>& unserved : std::exchange(m_queued, {}))
        InjectionQueue::Remove(unserved);

    // The list is taken out of the member first, since each child erases itself from its parent's
    // m_children and would otherwise change the list being walked.
    for (const auto children = std::exchange(m_children, {}); const auto& child : std::views::reverse(children)) {
        if (child)
            child->Dispose();
    }
    for (const auto disposables = m_disposables; const auto& disposable : std::views::reverse(disposables)) {
        if (disposable)
            Guarded([&] { disposable->Dispose(); });
    }
    for (const auto objects = std::exchange(m_ownedSceneObjects, {}); const auto& object : std::views::reverse(objects))
        DestroyImmediate(object);
    for (auto owned = std::exchange(m_owned, {}); auto& object : std::views::reverse(owned))
        Retire(std::move(object));

    if (m_parent)
        std::erase(m_parent->m_children, Ref(this));
    EndLifetime();
}

} // namespace Di
