#include "engine/base/Log.h"
#include "engine/ports/Ports.h"
#include "engine/runtime/Runtime.h"
#include "platform/nativeutil/logging/AndroidPlatformLogHandler.h"
#include "sandbox/device/JavaClasses.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace Engine;

namespace {

constexpr int MAX_DEPTH = 3;

/// Whatever the Java side may pass: any kind of value, and arrays of them.
JavaValue ValueFrom(FuzzedDataProvider& input, int depth = 0)
{
    switch (input.ConsumeIntegralInRange(0, depth < MAX_DEPTH ? 6 : 5)) {
    case 0:
        return {};
    case 1:
        return input.ConsumeBool();
    case 2:
        return input.ConsumeIntegral<int64_t>();
    case 3:
        return input.ConsumeFloatingPoint<double>();
    case 4:
        return input.ConsumeRandomLengthString(32);
    case 5:
        return input.ConsumeBool() ? JavaObject() : JavaProxy("java.lang.Object").ToObject();
    default: {
        std::vector<JavaValue> items(input.ConsumeIntegralInRange(0, 4));
        for (JavaValue& item : items)
            item = ValueFrom(input, depth + 1);
        return items;
    }
    }
}

/// Each kind that the client's methods take converts, or is refused as Java would refuse it.
template <class... Kinds>
void Convert(const JavaValue& value)
{
    const auto one = [&]<class Kind>(std::type_identity<Kind>) {
        try {
            value.As<Kind>();
        } catch (const JavaError&) {
        }
    };
    (one(std::type_identity<Kinds>()), ...);
}

/// The receiver that the log handler hands to the Android side when it starts.
JavaObject StartedReceiver(Sandbox::JavaClasses& java, Veltrix::Platform::Debugging::AndroidPlatformLogHandler& handler)
{
    auto receiver = std::make_shared<JavaObject>();
    java.Define("com.veltrixlabs.platform.nativeutil.VyrLogManagedApi")
        .Method(JavaObject::CONSTRUCTOR, Unowned([receiver] {
                    return JavaProxy("VyrLogManagedApi")
                        .Method("start", Unowned([receiver](JavaObject started) { *receiver = started; }))
                        .ToObject();
                }));
    handler.Initialize();
    return *receiver;
}

} // namespace

// Arguments and results that cross the Java bridge, as the Android side may send them: into the log receiver that the
// client gives it, and into the conversions of every kind that the client reads.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const LogSink quiet([](LogLevel, std::string_view) {});
    const Runtime runtime;
    FuzzedDataProvider input(data, size);
    auto java = std::make_shared<Sandbox::JavaClasses>();
    Ports::Provide<IJavaBridge>(java);
    Veltrix::Platform::Debugging::AndroidPlatformLogHandler handler;
    const JavaObject receiver = StartedReceiver(*java, handler);

    std::vector<JavaValue> values(input.ConsumeIntegralInRange(0, 4));
    for (JavaValue& value : values)
        value = ValueFrom(input);
    try {
        switch (values.size()) {
        case 3:
            receiver.Call("log", values[0], values[1], values[2]);
            break;
        case 2:
            receiver.Call("log", values[0], values[1]);
            break;
        default:
            receiver.Call("log", std::string("channel"), std::string("INFO"), values.empty() ? JavaValue() : values[0]);
        }
    } catch (const JavaError&) {
    }
    for (const JavaValue& value : values) {
        Convert<bool, int, int32_t, int64_t, uint8_t, float, double, std::string, JavaObject, std::optional<int>,
                std::optional<std::string>, std::vector<std::string>, std::vector<int64_t>,
                std::vector<std::optional<std::string>>, std::vector<std::vector<double>>>(value);
    }
    return 0;
}
