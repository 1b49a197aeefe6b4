#pragma once

#include "protocol/runtime/AnyMessage.h"

#include <variant>

namespace Protocol::Detail {

/// The storage behind a oneof's accessors: the set member's field number (0 for none) and its value.
/// Enumerations are held as int32_t and messages as AnyMessage.
class Oneof {
public:
    Oneof() noexcept;
    Oneof(const Oneof&);
    Oneof(Oneof&&) noexcept;
    Oneof& operator=(Oneof) noexcept;
    ~Oneof();

    bool operator==(const Oneof&) const;

    int32_t Case() const { return m_case; }
    void Clear();

    /// The member's value, or its default when another member is set.
    template <class T>
    const T& Get(int32_t member) const;

    /// Sets the member, to its default unless it was set already.
    template <class T>
    T& Mutable(int32_t member);

private:
    int32_t m_case = 0;
    std::variant<bool, int32_t, uint32_t, int64_t, uint64_t, float, double, std::string, Engine::Bytes, AnyMessage>
        m_value;
};

} // namespace Protocol::Detail
