#pragma once

// The tables that generated code keeps of its fields. They serve what is seldom done (text, hash, merge), which
// so costs no code for each message; decoding and encoding never look at them.

#include "protocol/runtime/Message.h"

namespace Protocol::Detail {

enum class Kind : uint8_t { Bool, Int32, UInt32, Int64, UInt64, Float, Double, Enum, String, Bytes, Message };
enum class Shape : uint8_t { Single, OneofMember, List, Map };

/// Receives the elements of a list, whose key is null, or the entries of a map.
class ElementVisitor {
public:
    virtual void Visit(const void* key, const void* value) = 0;

protected:
    ~ElementVisitor() = default;
};

struct ContainerOps {
    void (*forEach)(const void* container, ElementVisitor& visitor);
    void (*merge)(void* target, const void* source);
};

/// One field of a message class.
struct FieldInfo {
    const char* name;
    int32_t number;
    uint32_t offset; ///< Of the member, or of the oneof that holds it.
    Shape shape;
    Kind kind; ///< Of the value or the elements.
    Kind keyKind;
    const MessageType* messageType;
    std::span<const Engine::EnumEntry> (*enumEntries)();
    const ContainerOps* container;
};

/// Merges a source that shares nothing with the target.
void MergeFields(void* target, MessageView source);

template <class T>
struct ListOps {
    static void ForEach(const void* container, ElementVisitor& visitor)
    {
        const auto& list = *static_cast<const std::vector<T>*>(container);
        for (size_t i = 0; i < list.size(); ++i) {
            const T& element = list[i];
            visitor.Visit(nullptr, &element);
        }
    }

    static void Append(void* target, const void* source)
    {
        auto& list = *static_cast<std::vector<T>*>(target);
        const auto& added = *static_cast<const std::vector<T>*>(source);
        for (size_t i = 0; i < added.size(); ++i) {
            // Merging into an empty message copies it, and spares every class its copy assignment.
            if constexpr (Message<T>)
                MergeFields(&list.emplace_back(), added[i]);
            else
                list.emplace_back() = added[i];
        }
    }

    static constexpr ContainerOps OPS{ForEach, Append};
};

template <class Map>
struct MapOps {
    static void ForEach(const void* container, ElementVisitor& visitor)
    {
        for (const auto& [key, value] : *static_cast<const Map*>(container))
            visitor.Visit(&key, &value);
    }

    static void PutAll(void* target, const void* source)
    {
        for (const auto& [key, value] : *static_cast<const Map*>(source))
            (*static_cast<Map*>(target))[key] = value;
    }

    static constexpr ContainerOps OPS{ForEach, PutAll};
};

template <class T>
struct Lifetime {
    static void* Create() { return new T(); }
    static void* Clone(const void* message) { return new T(*static_cast<const T*>(message)); }
    static void Destroy(void* message) { delete static_cast<T*>(message); }
    static bool Equals(const void* a, const void* b) { return *static_cast<const T*>(a) == *static_cast<const T*>(b); }
};

} // namespace Protocol::Detail
