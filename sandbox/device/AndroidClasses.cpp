/*
 * Adds the Android classes that client code reaches through Java calls to each new device. The
 * extension at the end is registered during static initialisation and run by the Device
 * constructor, when it fills in JavaClasses. The permission methods keep no state: they ask
 * DevicePermissions at each call, so an answer given during the run shows at once.
 */
#include "sandbox/device/Device.h"
#include "sandbox/device/NativeLibraries.h"

// The classes of Android itself. A run plays an older phone by setting the field SDK_INT.

namespace Sandbox {

namespace {

// Serves as both SDK_INT and targetSdkVersion. Setting the SDK_INT field for a run leaves
// targetSdkVersion at 33.
constexpr int API_LEVEL = 33;
constexpr int PERMISSION_GRANTED = 0;
constexpr int PERMISSION_DENIED = -1;

constexpr const char* PERMISSIONS[] = {"ACCESS_BACKGROUND_LOCATION", "ACCESS_FINE_LOCATION", "ACTIVITY_RECOGNITION",
                                       "CAMERA"};

void LoadLibrary(const std::string& name)
{
    // The platform plugin is a real shared object, which the client opens by its path.
    if (name != "VeltrixLabsPlugin" && !Ports::Get<NativeLibraries>().Has(name))
        throw JavaError("java.lang.UnsatisfiedLinkError: {}", name);
}

int CheckSelfPermission(const JavaObject& /*context*/, const std::string& name)
{
    return Ports::Get<DevicePermissions>().IsGranted(name) ? PERMISSION_GRANTED : PERMISSION_DENIED;
}

bool ShouldShowRationale(const std::string& name)
{
    return Ports::Get<DevicePermissions>().ShouldShowRationale(name);
}

JavaObject ApplicationContext()
{
    const JavaObject info =
        JavaProxy("android.content.pm.ApplicationInfo").Field("targetSdkVersion", API_LEVEL).ToObject();
    // The lambda holds its own copy of the info object, so this context can outlive the function.
    return JavaProxy("android.content.Context")
        .Method("getApplicationInfo", Unowned([info] { return info; }))
        .ToObject();
}

const Device::Extension ANDROID([](Device& device) {
    JavaClasses& java = device.Java();
    java.Define("java.lang.System").Method("loadLibrary", Unowned(&LoadLibrary));
    java.Define("android.os.Build$VERSION").Field("SDK_INT", API_LEVEL);
    java.Define("android.content.pm.PackageManager")
        .Field("PERMISSION_GRANTED", PERMISSION_GRANTED)
        .Field("PERMISSION_DENIED", PERMISSION_DENIED);
    java.Define("androidx.core.content.ContextCompat").Method("checkSelfPermission", Unowned(&CheckSelfPermission));
    // The element type is std::string, not a pointer, so that the prefix can be added with +.
    // Define returns the same class on each turn, so the fields gather in one place: CAMERA holds
    // "android.permission.CAMERA".
    for (const std::string name : PERMISSIONS)
        java.Define("android.Manifest$permission").Field(name, "android.permission." + name);
    java.Activity()
        .Method("shouldShowRequestPermissionRationale", Unowned(&ShouldShowRationale))
        .Method("getApplicationContext", Unowned([context = ApplicationContext()] { return context; }));
});

} // namespace

} // namespace Sandbox
