/*
 * Reaches Java through the registered IJavaBridge; calls and field accesses on a JavaObject pass
 * through Target, so a null one throws before anything is forwarded.
 */
#include "engine/ports/Java.h"

#include "engine/ports/Ports.h"

namespace Engine {

JavaObject JavaObject::Class(std::string_view name)
{
    return Ports::Get<IJavaBridge>().FindClass(name);
}

void JavaObject::Set(std::string_view field, JavaValue value) const
{
    Target().SetField(field, std::move(value));
}

IJavaTarget& JavaObject::Target() const
{
    if (!m_target)
        throw NullReferenceError("The Java object is null");
    return *m_target;
}

JavaObject Java::Activity()
{
    return Ports::Get<IJavaBridge>().CurrentActivity();
}

} // namespace Engine
