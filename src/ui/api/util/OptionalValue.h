#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

/// A value that counts only where content marks it present: `{"m_hasValue": true}` takes up the default from code.
template <class T>
class OptionalValue {
public:
    static void Describe(TypeBuilder<OptionalValue>& type)
    {
        type.template Field<&OptionalValue::Value>().template Field<&OptionalValue::m_hasValue>();
    }

    OptionalValue() = default;
    OptionalValue(T value)
        : Value(std::move(value))
    {
    }

    bool HasValue() const { return m_hasValue; }

    /// Throws InvalidOperationError if there is none, as ToString does.
    const T& operator*() const
    {
        if (!m_hasValue)
            throw InvalidOperationError("The optional has no value");
        return Value;
    }

    std::string ToString() const
        requires std::same_as<T, Color>
    {
        return (**this).ToHex();
    }

    T Value{};

private:
    bool m_hasValue = false;
};

using OptionalString = OptionalValue<std::string>;
using OptionalColor = OptionalValue<Color>;

} // namespace Tavro
