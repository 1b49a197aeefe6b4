/*
 * Reads the calls that content binds to an event, and makes them by method name. The receiver is
 * settled while reading, so an unknown method fails at load and not when the event is raised.
 */
#include "engine/reflect/AuthoredEvent.h"

#include "engine/reflect/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

Ref<Object> ReceiverOf(const Ref<Object>& target, const std::string& method)
{
    if (const auto object = target.As<SceneObject>()) {
        for (const auto& component : object->GetComponents<Component>()) {
            if (TypeOf(*component).FindMethod(method))
                return component;
        }
    }
    // Also reached by a scene object none of whose components has the method; it may then offer
    // the method itself.
    if (!TypeOf(*target).FindMethod(method))
        throw FormatError("unknown method '{}' of {}", method, TypeOf(*target).Name());
    return target;
}

} // namespace

void MethodCall::Invoke(const Json& eventArgument) const
{
    // An authored null counts as no argument, so the event's own is passed.
    if (target)
        CallMethod(*target, method, argument.IsNull() ? eventArgument : argument);
}

void ReadField(const Json& json, MethodCall& call, FieldReader& reader)
{
    for (const auto& [name, member] : json.AsObject()) {
        if (name != "target" && name != "method" && name != "argument")
            reader.OnUnknownField(TypeOf<MethodCall>(), name);
    }
    call.method = json["method"].AsString();
    call.argument = json["argument"];
    // Comes after the method is read, because the choice of receiver depends on its name.
    call.target = ReceiverOf(reader.Resolve(json["target"], TypeOf<Object>()), call.method);
}

void RemapField(MethodCall& call, const Remapper& remapper)
{
    RemapValue(call.target, remapper);
}

void Detail::ReadCalls(const Json& json, std::vector<MethodCall>& calls, FieldReader& reader)
{
    ReadValue(json, calls, reader);
}

} // namespace Engine
