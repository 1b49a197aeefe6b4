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
        if (!m_values.contains(name)) {
            const auto object = std::make_shared<T>();
            FieldReader reader;
            if (const Json* saved = m_saved.Find(name))
                ReadValue(*saved, *object, reader);
            m_values[name] = {object, [](const void* kept) { return WriteValue(*static_cast<const T*>(kept)); }};
        }
        return *static_cast<T*>(m_values[name].object.get());
    }

    /// Writes the file if anything has changed.
    void Save();

private:
    struct Value {
        std::shared_ptr<void> object;
        Json (*write)(const void* object) = nullptr;
    };

    Files::Path m_file;
    Json m_saved;
    std::map<std::string, Value> m_values;
};

} // namespace Sandbox
