#pragma once

#include "core/api/storage/PersistentDataStore.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Tavro {

/// A store as a component: content gives the default record, and the file is loaded when it wakes.
/// A subclass names the file, and describes itself with NoMembers.
template <class T>
class PersistentDataStoreBehavior : public Component {
public:
    PersistentDataStoreBehavior() { RegisterType<PersistentDataStoreBehavior>(); }

    static void Describe(TypeBuilder<PersistentDataStoreBehavior>& type)
    {
        type.template Field<&PersistentDataStoreBehavior::m_defaultData>();
    }

    virtual std::string_view Filename() const = 0;

    PersistentDataStore<T>& DataStore()
    {
        if (!m_dataStore)
            m_dataStore.emplace(m_defaultData, Filename());
        return *m_dataStore;
    }

    const std::shared_ptr<T>& Data() { return DataStore().Data(); }
    void SetData(std::shared_ptr<T> data) { DataStore().SetData(std::move(data)); }
    Event<std::shared_ptr<T>>& DataUpdatedEvent() { return DataStore().DataUpdatedEvent; }
    void Load() { DataStore().Load(); }
    bool Save() { return DataStore().Save(); }
    void Erase() { DataStore().Erase(); }

protected:
    void OnAwake() override { Load(); }

private:
    T m_defaultData;
    std::optional<PersistentDataStore<T>> m_dataStore;
};

} // namespace Tavro
