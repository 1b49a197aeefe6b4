/*
 * Turns C++ member functions and callables into entries that take a list of Java values. Each
 * Method overload wraps its target in a Callback, whose signature then tells the private Add
 * template how many arguments to register and how to convert them. The calls return the proxy
 * itself, so they chain until ToObject.
 */
#pragma once

#include "engine/object/Callback.h"
#include "engine/ports/Java.h"

#include <functional>

namespace Engine {

/// Makes a Java object whose methods are C++, to implement a Java interface. Arguments and results are converted by
/// the methods' signatures. Methods run on the caller's thread, and are skipped once their owner is gone.
///
///     api.Call("start", JavaProxy("com.example.Receiver").Method("log", this, &Handler::OnLog).ToObject());
class JavaProxy {
public:
    explicit JavaProxy(std::string_view typeName);

    // Class is deduced apart from Owner, so a method inherited from a base can be given with a
    // derived owner.
    template <class Owner, class Class, class Result, class... Args>
    JavaProxy& Method(std::string_view name, Owner* owner, Result (Class::*method)(Args...))
    {
        return Add(name, Callback<Result(Args...)>(owner, method));
    }

    template <class Function>
    JavaProxy& Method(std::string_view name, const Object* owner, Function function)
        requires(!std::is_member_pointer_v<Function>)
    {
        return Add(name, CallbackFor<Function>(owner, std::move(function)));
    }

    template <class Function>
    JavaProxy& Method(std::string_view name, Unowned<Function> function)
    {
        return Add(name, CallbackFor<Function>(std::move(function)));
    }

    JavaProxy& Field(std::string_view name, JavaValue value);

    JavaObject ToObject() const;

private:
    class Members;
    using Invoker = std::function<JavaValue(JavaArguments)>;

    // Declared only for decltype: std::function deduces the callable's signature, which a lambda
    // with auto parameters does not offer.
    template <class Signature>
    static Callback<Signature> CallbackLike(std::function<Signature>);
    template <class Function>
    using CallbackFor = decltype(CallbackLike(std::function(std::declval<Function>())));

    template <class Result, class... Args>
    JavaProxy& Add(std::string_view name, Callback<Result(Args...)> callback)
    {
        // The registered count is also the lookup key, so the indexes stay within the arguments.
        // For (int, const std::string&) the call reads arguments[0] as int and arguments[1] as
        // std::string, a temporary that lives until the callback returns.
        return Add(name, sizeof...(Args), [callback](JavaArguments arguments) {
            return [&]<size_t... Index>(std::index_sequence<Index...>) -> JavaValue {
                if constexpr (std::is_void_v<Result>)
                    return callback(arguments[Index].As<std::decay_t<Args>>()...), JavaValue();
                else
                    return callback(arguments[Index].As<std::decay_t<Args>>()...);
            }(std::index_sequence_for<Args...>());
        });
    }

    JavaProxy& Add(std::string_view name, size_t argumentCount, Invoker invoker);

    std::shared_ptr<Members> m_members;
};

} // namespace Engine
