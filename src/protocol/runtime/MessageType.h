#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace Protocol {

namespace Detail {
class Reader;
class Sizer;
class Writer;
struct FieldInfo;
} // namespace Detail

/// What the run time knows of one message class. Each class has one, `TYPE`, so its address identifies the class.
struct MessageType {
    std::string_view Name;     ///< "LootItemProto"
    std::string_view FullName; ///< "Corvane.SharedProtos.Common.LootItemProto"

    // The rest is filled in by generated code, for the run time's own use.
    std::span<const Detail::FieldInfo> fields;
    bool mergeReplacesOneof;
    void* (*create)();
    void* (*clone)(const void* message);
    void (*destroy)(void* message);
    bool (*equals)(const void* a, const void* b);
    void (*decode)(void* message, Detail::Reader& in);
    void (*measure)(const void* message, Detail::Sizer& out);
    void (*encode)(const void* message, Detail::Writer& out);
};

/// A generated message class.
template <class T>
concept Message = std::is_same_v<decltype(T::TYPE), const MessageType>;

/// Every generated class, for tests and fuzzing.
std::span<const MessageType* const> AllMessageTypes();

} // namespace Protocol
