#pragma once

#include "engine/object/Ref.h"

#include <any>
#include <map>
#include <memory>
#include <typeindex>

namespace Veltrix::Platform::CrossGameSocial {

/// One object per type, built by each entry point of the module and handed to the services and widgets it starts.
/// There is no global locator. An entry holds either an object that the locator keeps alive, or one that the host
/// owns.
class ServiceLocator {
public:
    /// Ignores an absent instance. A second entry for one type is refused with ArgumentError, after the logged
    /// assertion.
    template <class T>
    void AddInstance(Ref<T> instance)
    {
        if (instance)
            Add(typeid(T), {nullptr, std::move(instance)});
    }

    /// The locator keeps the instance alive until it is removed.
    template <class T>
    void AddInstance(std::shared_ptr<T> instance)
    {
        if (instance)
            Add(typeid(T), {instance, Ref<T>(instance.get())});
    }

    /// Empty, after an error line, when nothing was registered under T.
    template <class T>
    Ref<T> TryGet() const
    {
        const std::any* found = Find(typeid(T));
        return found ? std::any_cast<Ref<T>>(*found) : Ref<T>();
    }

    /// Whether something is registered under T; asks without an error line.
    template <class T>
    bool HasInstance() const
    {
        return m_instanceMap.contains(typeid(T));
    }

    template <class T>
    void RemoveInstance()
    {
        Remove(typeid(T));
    }

    void Clear() { m_instanceMap.clear(); }

private:
    struct Entry {
        std::shared_ptr<void> owned;
        std::any ref;
    };

    void Add(const std::type_info& type, Entry entry);
    const std::any* Find(const std::type_info& type) const;
    void Remove(const std::type_info& type);

    std::map<std::type_index, Entry> m_instanceMap;
};

} // namespace Veltrix::Platform::CrossGameSocial
