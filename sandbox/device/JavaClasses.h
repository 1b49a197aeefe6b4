#pragma once

#include "engine/ports/JavaProxy.h"

#include <map>
#include <mutex>

namespace Sandbox {

/// The phone's Java classes, written in C++. A class lists its static members; its instances are proxies too:
///
///     device.Java().Define("com.example.Counter").Method(JavaObject::CONSTRUCTOR, Unowned([](int start) {
///         return JavaProxy("com.example.Counter").Field("count", start).ToObject();
///     }));
class JavaClasses final : public IJavaBridge {
public:
    /// The class of that name, made if it is new.
    JavaProxy& Define(std::string_view name);
    /// To add members to the current activity.
    JavaProxy& Activity() { return m_activity; }

    JavaObject FindClass(std::string_view name) override;
    JavaObject CurrentActivity() override { return m_activity.ToObject(); }

private:
    std::mutex m_mutex;
    std::map<std::string, JavaProxy, std::less<>> m_classes;
    JavaProxy m_activity{"android.app.Activity"};
};

} // namespace Sandbox
