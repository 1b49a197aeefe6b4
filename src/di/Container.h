#pragma once

#include "di/Binding.h"
#include "di/Lifecycle.h"
#include "engine/object/Event.h"
#include "engine/object/RefList.h"
#include "engine/scene/SceneObject.h"

#include <deque>
#include <unordered_map>

namespace Di {

class IInstaller;
template <class T>
class Binder;

/// Knows the services of one context, makes and owns them, and fills the fields that classes name with
/// `Inject`. What it does not know it asks of its parent. A `Ref<Container>` can be injected too.
/// See docs/container.md.
class Container final : public virtual Object {
public:
    /// Adds bindings to a container that is being set up.
    using Setup = Callback<void(Container&)>;

    /// `home` is the parent of the scene objects that bindings make, unless they name another.
    explicit Container(Ref<Container> parent = nullptr, Ref<Transform> home = nullptr);
    Container(const Container&) = delete;
    ~Container() override;

    const Ref<Container>& Parent() const { return m_parent; }

    /// Raised by every container, after each object that it has injected, with the object's exact class.
    static Event<Container&, Object&, const Type&>& ObjectInjected();

    // Binding. Each gives a Binder, with which the row goes on.

    /// One T, made from these constructor arguments when it is first needed.
    template <class T, class... Args>
    Binder<T> Bind(Args... args);
    /// An object that someone else owns.
    template <class T>
    Binder<T> BindInstance(const Ref<T>& instance);
    /// The component of a new copy of a template.
    template <class T>
    Binder<T> BindCopyOf(const Ref<T>& original, const Ref<Transform>& parent = nullptr);
    /// A value, of which each consumer gets a copy.
    template <class T>
    Binder<T> BindValue(T value);

    /// Makes a plain installer and runs it.
    template <class T, class... Args>
    void Install(Args&&... args)
    {
        T installer(std::forward<Args>(args)...);
        Install(installer);
    }
    void Install(IInstaller& installer);

    /// Has the object injected when the container is built, or earlier if a binding hands it out.
    void QueueForInjection(const Ref<Object>& object);

    // Resolving. Objects come as Ref<T>, values as T.

    template <class T>
    using Held = std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, T>;

    /// Throws BindingError.
    template <class T>
    Held<T> Resolve(const Query& query = {})
    {
        return Take<T>(ResolveOne(TypeOf<T>(), query, false));
    }

    /// Empty if there is no binding.
    template <std::derived_from<Object> T>
    Ref<T> TryResolve(const Query& query = {})
    {
        return Take<T>(ResolveOne(TypeOf<T>(), query, true));
    }

    /// This container's bindings in their order, then its parent's.
    template <class T>
    std::vector<Held<T>> ResolveAll(const Query& query = {})
    {
        std::vector<Held<T>> all;
        for (const Supplied& supplied : ResolveList(TypeOf<T>(), query))
            all.push_back(Take<T>(supplied));
        return all;
    }

    /// The same for a contract known only at run time, such as one that Contracts gives.
    std::vector<Supplied> ResolveAll(const Type& contract, const Query& query = {})
    {
        return ResolveList(contract, query);
    }

    // Reading the rows, for checks of content.

    /// What one of this container's own rows answers to.
    struct Contract {
        const Type* type = nullptr;
        std::string_view id;
        std::span<const Type* const> consumers; ///< Empty for all.
        bool isEager = false;                   ///< Made when the container is built.
    };

    /// Each contract of this container's own rows, in their order, with the interfaces that the rows add. Valid
    /// until more is bound.
    std::vector<Contract> Contracts();

    // Injecting what is not bound.

    /// Fills the object's fields, runs its AfterInject steps, and raises ObjectInjected.
    void Inject(Object& object);

    /// A new, injected object that the caller owns.
    template <class T, class... Args>
    std::unique_ptr<T> Make(Args&&... args)
    {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        Inject(*made);
        return made;
    }

    /// A new, injected object that lives as long as the container.
    template <class T, class... Args>
    Ref<T> Create(Args&&... args)
    {
        return Adopt(std::make_unique<T>(std::forward<Args>(args)...), nullptr).object.template As<T>();
    }

    /// A new component, injected before it wakes.
    template <class T, class... Args>
    Ref<T> AddComponent(SceneObject& object, Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = component.get();
        object.Attach(std::move(component), {this, [this](Component& attached) { Inject(attached); }});
        return added;
    }

    /// As the engine's Instantiate, but this container injects the copy, wherever it is put. With a `setup`
    /// the copy gets a sub-container of its own, and the setup runs before the installers on the template.
    template <class T>
    Ref<T> Instantiate(const Ref<T>& original, Placement placement = {}, const Setup& setup = {})
    {
        placement.preparation = PreparationWith(setup);
        return Engine::Instantiate(original, placement);
    }

    template <class T>
    Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent, const Setup& setup = {})
    {
        return Instantiate(original, Placement{.parent = parent}, setup);
    }

    // The container's life; its context makes these calls. The first two may be repeated after more bindings.

    /// Makes what is eager or bound under an interface of Lifecycle.h, and injects what is queued.
    void Build();
    /// Builds, initialises in the order of the bindings, and begins to tick.
    void Start();
    void SetPaused(bool isPaused) { m_isPaused = isPaused; }
    /// Disposes the sub-containers, then the disposables, last bound first; then ends all that it made, and itself.
    void Dispose();

private:
    template <class T>
    friend class Binder;

    template <class T>
    static Held<T> Take(const Supplied& supplied)
    {
        if constexpr (std::is_base_of_v<Object, T>)
            return supplied.object.As<T>();
        else
            return std::any_cast<T>(supplied.value);
    }

    Binding& AddBinding(const Type& type);
    void IndexNewBindings();
    std::span<Binding* const> BindingsOf(const Type& contract);
    Binding* FindLocal(const Type& contract, const Query& query);

    Supplied ResolveOne(const Type& contract, const Query& query, bool isOptional);
    std::vector<Supplied> ResolveList(const Type& contract, const Query& query);
    Supplied Provide(Binding& binding);
    void Fill(const InjectionInfo& injection, void* part, const Type& consumer);

    /// These take over what a binding's source made, and inject it.
    Supplied Adopt(std::unique_ptr<Object> object, Binding* binding);
    Supplied CopyTemplate(const Ref<Object>& original, const Ref<Transform>& parent, Binding& binding);
    Preparation PreparationWith(const Setup& setup);

    void Enlist(Binding& binding);
    void Tick();
    void LateTick();

    Ref<Container> m_parent;
    Ref<Transform> m_home;
    std::vector<Ref<Container>> m_children;

    std::deque<Binding> m_bindings;
    std::unordered_map<const Type*, std::vector<Binding*>> m_byContract;
    std::vector<const Binding*> m_copiedBindings;
    size_t m_indexedCount = 0;
    size_t m_builtCount = 0;

    std::vector<Ref<Object>> m_queued;
    std::vector<std::unique_ptr<Object>> m_owned;
    std::vector<Ref<SceneObject>> m_ownedSceneObjects;

    std::vector<Ref<IInitializable>> m_initializables;
    size_t m_initializedCount = 0;
    RefList<ITickable> m_tickables;
    RefList<ILateTickable> m_lateTickables;
    std::vector<Ref<IDisposable>> m_disposables;

    bool m_isTicking = false;
    bool m_isPaused = false;
    bool m_isDisposed = false;
};

} // namespace Di

#include "di/Binder.h"
