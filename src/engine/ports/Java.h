#pragma once

#include "engine/base/Error.h"

#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace Engine {

class JavaValue;
using JavaArguments = std::span<const JavaValue>;

/// An exception on the Java side, such as a missing class or method.
struct JavaError : Error {
    using Error::Error;
};

/// What stands behind a JavaObject.
class IJavaTarget {
public:
    virtual ~IJavaTarget() = default;

    virtual JavaValue Invoke(std::string_view method, JavaArguments arguments) = 0;
    virtual JavaValue GetField(std::string_view name) const = 0;
    virtual void SetField(std::string_view name, JavaValue value) = 0;
};

/// A shared reference to a Java object, or to a class, whose members are then the static ones. May be null.
///
///     const JavaObject manager = JavaObject::Class("com.example.Manager").Call<JavaObject>("get", Java::Activity());
///     const int count = manager.Call<int>("count", "apples");
class JavaObject {
public:
    /// A class's constructor is its static method of this name.
    static constexpr std::string_view CONSTRUCTOR = "<init>";

    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<IJavaTarget> target)
        : m_target(std::move(target))
    {
    }

    static JavaObject Class(std::string_view name);

    template <class... Args>
    static JavaObject New(std::string_view className, const Args&... arguments)
    {
        return Class(className).Call<JavaObject>(CONSTRUCTOR, arguments...);
    }

    template <class Result = void, class... Args>
    Result Call(std::string_view method, const Args&... arguments) const;
    template <class Result>
    Result Get(std::string_view field) const;
    void Set(std::string_view field, JavaValue value) const;

    explicit operator bool() const { return m_target != nullptr; }
    bool operator==(const JavaObject&) const = default;

private:
    IJavaTarget& Target() const;

    std::shared_ptr<IJavaTarget> m_target;
};

/// An argument, a result or a field: null, a boolean, a number, a text, an object, or an array of these.
class JavaValue {
public:
    JavaValue() = default;

    template <class T>
        requires std::is_arithmetic_v<T> || std::convertible_to<T, std::string_view> || std::same_as<T, JavaObject>
    JavaValue(const T& value)
    {
        if constexpr (std::same_as<T, bool> || std::same_as<T, JavaObject>)
            m_value = value;
        else if constexpr (std::integral<T>)
            m_value = static_cast<int64_t>(value);
        else if constexpr (std::floating_point<T>)
            m_value = static_cast<double>(value);
        else
            m_value = std::string(value);
    }

    template <class T>
    JavaValue(const std::optional<T>& value)
        : JavaValue(value ? JavaValue(*value) : JavaValue())
    {
    }

    template <class T>
    JavaValue(const std::vector<T>& items)
        : m_value(std::vector<JavaValue>(items.begin(), items.end()))
    {
    }

    bool IsNull() const { return m_value.index() == 0; }

    /// Throws JavaError for another kind. Null reads as an empty optional or object.
    template <class T>
    T As() const
    {
        if constexpr (std::same_as<T, JavaValue>) {
            return *this;
        } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
            return Held<T>();
        } else if constexpr (std::integral<T>) {
            return static_cast<T>(Held<int64_t>());
        } else if constexpr (std::floating_point<T>) {
            return static_cast<T>(Held<double>());
        } else if constexpr (std::same_as<T, JavaObject>) {
            return IsNull() ? T() : Held<T>();
        } else if constexpr (requires(T optional) { optional.has_value(); }) {
            return IsNull() ? T() : T(As<typename T::value_type>());
        } else if constexpr (!std::is_void_v<T>) {
            T items;
            for (const JavaValue& item : Held<std::vector<JavaValue>>())
                items.push_back(item.As<typename T::value_type>());
            return items;
        }
    }

private:
    template <class Kind>
    const Kind& Held() const
    {
        if (const Kind* held = std::get_if<Kind>(&m_value))
            return *held;
        throw JavaError("java.lang.ClassCastException");
    }

    std::variant<std::monostate, bool, int64_t, double, std::string, JavaObject, std::vector<JavaValue>> m_value;
};

/// The port to the Android classes around the application.
class IJavaBridge {
public:
    virtual ~IJavaBridge() = default;

    /// Throws JavaError if there is none of that name.
    virtual JavaObject FindClass(std::string_view name) = 0;
    virtual JavaObject CurrentActivity() = 0;

    /// Whether every call is logged.
    bool isDebugging = false;
};

namespace Java {
/// The activity that shows the application.
JavaObject Activity();
} // namespace Java

template <class Result, class... Args>
Result JavaObject::Call(std::string_view method, const Args&... arguments) const
{
    const JavaObject pinned = *this;
    const std::initializer_list<JavaValue> values{JavaValue(arguments)...};
    return pinned.Target().Invoke(method, {values.begin(), values.size()}).template As<Result>();
}

template <class Result>
Result JavaObject::Get(std::string_view field) const
{
    return Target().GetField(field).As<Result>();
}

} // namespace Engine
