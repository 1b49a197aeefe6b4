#pragma once

#include "core/api/storage/StoredFile.h"
#include "engine/object/Event.h"
#include "engine/reflect/Fields.h"

namespace Tavro {

/// Keeps one record in memory and in a JSON file. A record has a Describe function, and a copy of it is
/// independent of the original.
template <class T>
class PersistentDataStore {
public:
    explicit PersistentDataStore(std::string_view filename)
        : PersistentDataStore(T(), filename)
    {
    }

    PersistentDataStore(T defaultData, std::string_view filename)
        : m_defaultData(std::move(defaultData))
        , m_file(filename)
    {
    }

    /// Null until it is loaded, erased or set. Callers change it in place, then save.
    const std::shared_ptr<T>& Data() const { return m_data; }
    /// Neither saves nor raises the event.
    void SetData(std::shared_ptr<T> data) { m_data = std::move(data); }

    /// Always leaves a record: a fresh one when the file is empty, unreadable or damaged.
    void Load()
    {
        std::shared_ptr<T> loaded;
        m_file.Read(Unowned([&](std::string_view text) { loaded = FromJson<std::shared_ptr<T>>(text); }));
        m_data = std::move(loaded);
        if (!m_data)
            InitializeData();
        DataUpdatedEvent(m_data);
    }

    /// False when the file could not be written.
    bool Save() const { return m_file.Write(ToJson(m_data)); }

    void Erase()
    {
        InitializeData();
        Save();
        DataUpdatedEvent(m_data);
    }

    void InitializeData() { m_data = std::make_shared<T>(m_defaultData); }

    Event<std::shared_ptr<T>> DataUpdatedEvent;

private:
    std::shared_ptr<T> m_data;
    T m_defaultData;
    StoredFile m_file;
};

} // namespace Tavro
