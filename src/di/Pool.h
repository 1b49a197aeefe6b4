#pragma once

#include "di/Container.h"

#include <unordered_set>

namespace Di {

/// What a pool is filled with. Plain objects need neither template nor parent.
template <class T>
struct PoolSettings {
    Ref<T> original;
    Ref<Transform> parent;
    int initialSize = 0;
};

/// Keeps injected objects for reuse: copies of a template, inactive while they wait, or plain objects.
/// Derive from it to give the arguments of Spawn a meaning, and bind it with BindPool.
template <class T, class... Args>
class Pool : public IInitializable {
public:
    using Item = T;

    Ref<T> Spawn(Args... args)
    {
        Ref<T> item;
        while (!item && !m_idle.empty()) { // One may have been destroyed while it waited.
            item = m_idle.back();
            m_idle.pop_back();
        }
        if (!item)
            item = CreateItem();
        m_spawned.insert(item);
        SetActive(item, true);
        Reinitialize(*item, std::forward<Args>(args)...);
        return item;
    }

    /// Throws ArgumentError for a live object that this pool has not handed out, or has back already.
    void Despawn(Ref<T> item)
    {
        const bool wasSpawned = m_spawned.erase(item) > 0;
        if (!item)
            return;
        if (!wasSpawned)
            throw ArgumentError("This {} is not out of its pool", TypeOf<T>().Name());
        OnDespawned(*item);
        Park(item);
    }

    size_t SpawnedCount() const { return m_spawned.size(); }
    size_t IdleCount() const { return m_idle.size(); }

    /// BindPool calls this.
    void Open(Container& container, const PoolSettings<T>& settings)
    {
        m_container = container;
        m_settings = settings;
    }

    void Initialize() override
    {
        for (auto count = std::ssize(m_idle) + std::ssize(m_spawned); count < m_settings.initialSize; ++count)
            Park(CreateItem());
    }

protected:
    virtual void Reinitialize(T& /*item*/, Args...) {}
    virtual void OnDespawned(T& /*item*/) {}

private:
    static constexpr bool HOLDS_COMPONENTS = std::is_base_of_v<Component, T>;

    Ref<T> CreateItem()
    {
        if constexpr (HOLDS_COMPONENTS)
            return m_container->Instantiate(m_settings.original, m_settings.parent);
        else
            return m_container->template Create<T>();
    }

    void Park(const Ref<T>& item)
    {
        SetActive(item, false);
        if constexpr (HOLDS_COMPONENTS) {
            if (item && m_settings.parent)
                item->GetTransform().SetParent(m_settings.parent, false);
        }
        m_idle.push_back(item);
    }

    static void SetActive([[maybe_unused]] const Ref<T>& item, [[maybe_unused]] bool isActive)
    {
        if constexpr (HOLDS_COMPONENTS) {
            if (item)
                item->GetSceneObject().SetActive(isActive);
        }
    }

    Ref<Container> m_container;
    PoolSettings<T> m_settings;
    std::vector<Ref<T>> m_idle;
    std::unordered_set<Ref<T>> m_spawned;
};

/// Binds a pool, which is filled to its initial size when the container starts.
template <class P>
Binder<P> BindPool(Container& container, const PoolSettings<typename P::Item>& settings = {})
{
    return container.Bind<P>().template As<P, IInitializable>().From([settings](Container& owner) {
        auto pool = std::make_unique<P>();
        pool->Open(owner, settings);
        return pool;
    });
}

} // namespace Di
