/*
 * Keeps a oneof's case number and its variant in step, so that the case always tells which member
 * the value belongs to.
 */
#include "protocol/runtime/Oneof.h"

#include "protocol/runtime/Optional.h"

namespace Protocol::Detail {

Oneof::Oneof() noexcept = default;
Oneof::Oneof(const Oneof&) = default;
Oneof::~Oneof() = default;
bool Oneof::operator==(const Oneof&) const = default;

Oneof::Oneof(Oneof&& other) noexcept
    : m_case(other.m_case)
    , m_value(std::move(other.m_value))
{
    // A moved-from variant keeps its alternative, so without this the source would still claim a
    // member whose value is gone.
    other.Clear();
}

Oneof& Oneof::operator=(Oneof other) noexcept
{
    m_case = other.m_case;
    m_value = std::move(other.m_value);
    return *this;
}

void Oneof::Clear()
{
    m_case = 0;
    // Frees a held string or message, and makes any two cleared oneofs compare equal.
    m_value.emplace<bool>();
}

template <class T>
const T& Oneof::Get(int32_t member) const
{
    return m_case == member ? std::get<T>(m_value) : DefaultOf<T>();
}

template <class T>
T& Oneof::Mutable(int32_t member)
{
    // The exchange stores the new case and yields the old one. With case 3 set, Mutable(3) returns
    // the held value, and Mutable(5) replaces it with a default T.
    return std::exchange(m_case, member) == member ? std::get<T>(m_value) : m_value.emplace<T>();
}

#define INSTANTIATE(T)                                                                                                 \
    template const T& Oneof::Get<T>(int32_t) const;                                                                    \
    template T& Oneof::Mutable<T>(int32_t)

// The templates are defined in this source, so each alternative of the variant must be
// instantiated here for other sources to link.
INSTANTIATE(bool);
INSTANTIATE(int32_t);
INSTANTIATE(uint32_t);
INSTANTIATE(int64_t);
INSTANTIATE(uint64_t);
INSTANTIATE(float);
INSTANTIATE(double);
INSTANTIATE(std::string);
INSTANTIATE(Engine::Bytes);
INSTANTIATE(AnyMessage);

} // namespace Protocol::Detail
