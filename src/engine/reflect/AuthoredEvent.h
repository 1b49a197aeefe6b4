#pragma once

#include "engine/base/Json.h"
#include "engine/object/Event.h"

namespace Engine {

class FieldReader;
class Remapper;

/// A call that content sets up: {"target": <reference>, "method": "Name", "argument": <optional>}.
/// A target that is a scene object stands for the first of its components that offers the method.
struct MethodCall {
    Ref<Object> target;
    std::string method;
    Json argument;

    /// Passes the authored argument, or else the given one. Does nothing once the target is gone.
    void Invoke(const Json& eventArgument = {}) const;
};

void ReadField(const Json& json, MethodCall& call, FieldReader& reader);
void RemapField(MethodCall& call, const Remapper& remapper);

/// An event that content can bind methods to, as a list of calls. They run before the handlers that code
/// added, and only they are copied with a template.
template <class... Args>
class AuthoredEvent : public Event<Args...> {
public:
    void operator()(Args... args) const
    {
        const Event<Args...> handlers = *this;
        for (const MethodCall& call : std::vector(calls)) {
            if constexpr (sizeof...(Args) == 1 && (std::is_constructible_v<Json, Args> && ...))
                call.Invoke(Json(args...));
            else
                call.Invoke();
        }
        handlers(args...);
    }

    std::vector<MethodCall> calls;
};

namespace Detail {
void ReadCalls(const Json& json, std::vector<MethodCall>& calls, FieldReader& reader);
}

template <class... Args>
void ReadField(const Json& json, AuthoredEvent<Args...>& event, FieldReader& reader)
{
    Detail::ReadCalls(json, event.calls, reader);
}

template <class... Args>
void RemapField(AuthoredEvent<Args...>& event, const Remapper& remapper)
{
    event.Clear();
    for (MethodCall& call : event.calls)
        RemapField(call, remapper);
}

} // namespace Engine
