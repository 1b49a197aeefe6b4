#pragma once

#include "engine/base/Files.h"
#include "engine/reflect/Fields.h"
#include "protocol/runtime/AnyMessage.h"

#include <map>

// These let a message be stored, and be a field of a stored record.
namespace Protocol {

template <Message M>
Engine::Json WriteField(const M& message)
{
    return Engine::WriteValue(message.ToBytes());
}

template <Message M>
void ReadField(const Engine::Json& json, M& message, Engine::FieldReader& reader)
{
    Engine::Bytes bytes;
    Engine::ReadValue(json, bytes, reader);
    message = M::Parse(bytes);
}

} // namespace Protocol

namespace Sandbox {

/// State that outlasts the server, in one file: one value of each class, made on first use. A class is a message,
/// or a record with a Describe function.
class Store {
public:
    explicit Store(Files::Path file);

    template <class T>
    T& Get()
    {
        const std::string& name = TypeOf<T>().FullName();
        auto found = m_values.find(name);
        if (found == m_values.end()) {
            const auto object = std::make_shared<T>();
            FieldReader reader;
            if (const Json* saved = m_saved.Find(name))
                ReadValue(*saved, *object, reader);
            const auto write = [](const void* kept) { return WriteValue(*static_cast<const T*>(kept)); };
            found = m_values.emplace(name, Value{object, write}).first;
        }
        found->second.isHandedOut = true;
        return *static_cast<T*>(found->second.object.get());
    }

    /// Writes the file if anything has changed. Only the values handed out since the last save can have changed; the
    /// others are neither written again nor compared, so that a save costs what was touched, not all that is kept.
    void Save();

private:
    struct Value {
        std::shared_ptr<void> object;
        Json (*write)(const void* object) = nullptr;
        bool isHandedOut = true;
    };

    Files::Path m_file;
    Json m_saved;                       ///< The file as last written, or as read.
    bool m_hasUnwrittenChanges = false; ///< A change in `m_saved` that the file does not hold yet.
    std::map<std::string, Value> m_values;
};

} // namespace Sandbox
