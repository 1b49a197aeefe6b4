/*
 * Keeps the methods and fields of a Java object in tables and serves Java's calls from them.
 * JavaProxy is the builder: its calls fill one Members, which ToObject passes on by shared
 * pointer, so additions made afterwards reach objects already handed out.
 */
#include "engine/ports/JavaProxy.h"

#include <map>
#include <mutex>

namespace Engine {

class JavaProxy::Members final : public IJavaTarget {
public:
    explicit Members(std::string_view typeName)
        : m_typeName(typeName)
    {
    }

    void Add(std::string_view name, size_t argumentCount, Invoker invoker)
    {
        const std::lock_guard lock(m_mutex);
        // The key is name and argument count, so log/1 and log/2 live side by side, while a second
        // log/1 replaces the first whatever its parameter types.
        m_methods[{std::string(name), argumentCount}] = std::move(invoker);
    }

    JavaValue Invoke(std::string_view method, JavaArguments arguments) override
    {
        // Find returns a copy and drops the lock before the call, so a method may use this
        // object's fields or methods without a deadlock.
        return Find(method, arguments.size())(arguments);
    }

    JavaValue GetField(std::string_view name) const override
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_fields.find(name);
        if (found == m_fields.end())
            throw JavaError("java.lang.NoSuchFieldError: {}.{}", m_typeName, name);
        return found->second;
    }

    void SetField(std::string_view name, JavaValue value) override
    {
        const std::lock_guard lock(m_mutex);
        m_fields[std::string(name)] = std::move(value);
    }

private:
    Invoker Find(std::string_view method, size_t argumentCount) const
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_methods.find({std::string(method), argumentCount});
        if (found == m_methods.end())
            throw JavaError("java.lang.NoSuchMethodError: {}.{} with {} arguments", m_typeName, method, argumentCount);
        return found->second;
    }

    const std::string m_typeName;
    mutable std::mutex m_mutex;
    std::map<std::pair<std::string, size_t>, Invoker> m_methods;
    // The transparent comparison lets GetField search by string_view without building a string.
    std::map<std::string, JavaValue, std::less<>> m_fields;
};

JavaProxy::JavaProxy(std::string_view typeName)
    : m_members(std::make_shared<Members>(typeName))
{
}

JavaProxy& JavaProxy::Field(std::string_view name, JavaValue value)
{
    m_members->SetField(name, std::move(value));
    return *this;
}

JavaObject JavaProxy::ToObject() const
{
    return JavaObject(m_members);
}

JavaProxy& JavaProxy::Add(std::string_view name, size_t argumentCount, Invoker invoker)
{
    m_members->Add(name, argumentCount, std::move(invoker));
    return *this;
}

} // namespace Engine
