#pragma once

#include "engine/base/Namespaces.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// A JSON value whose members keep their order. Asking for the wrong kind throws FormatError.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(int64_t value);
    Json(uint64_t value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array items);
    Json(Members members);
    template <std::integral Number>
    Json(Number value)
        : Json(static_cast<int64_t>(value))
    {
    }

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Comments are allowed. Throws FormatError, which names the line and column.
    static Json Parse(std::string_view text);
    /// Compact unless an indent is given.
    std::string Dump(int indent = -1) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int64_t AsInteger() const;
    uint64_t AsUnsigned() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Members& AsObject() const;

    /// The member of that name; none if it is absent or this is no object.
    const Json* Find(std::string_view name) const;
    /// The member of that name; a null value if it is absent or this is no object.
    const Json& operator[](std::string_view name) const;
    /// Adds or replaces a member. A null value becomes an object.
    Json& Set(std::string_view name, Json value);

    bool operator==(const Json& other) const;

private:
    template <class Kind>
    const Kind& As(std::string_view expected) const;

    std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, Array, Members> m_value;

    friend struct JsonWriter;
};

} // namespace Engine
