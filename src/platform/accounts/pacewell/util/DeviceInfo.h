#pragma once

#include "engine/ports/Java.h"

/// Android's version, read anew at every call.
namespace Veltrix::Platform::Pacewell::Util::DeviceInfo {

inline int32_t AndroidApiLevel()
{
    return JavaObject::Class("android.os.Build$VERSION").Get<int32_t>("SDK_INT");
}

inline int32_t AndroidTargetSdkVersion()
{
    const auto context = Java::Activity().Call<JavaObject>("getApplicationContext");
    return context.Call<JavaObject>("getApplicationInfo").Get<int32_t>("targetSdkVersion");
}

} // namespace Veltrix::Platform::Pacewell::Util::DeviceInfo
