#pragma once

#include "engine/ports/Preferences.h"

namespace Veltrix::Platform::Pacewell::Util {

/// A flag in the preferences that is never cleared. Reading it sets it, so only a device's first read is false.
struct DeviceLatchFlag {
    bool Read() const
    {
        const bool wasSet = Preferences::GetInt(Key) != 0;
        if (!wasSet)
            Set();
        return wasSet;
    }

    void Set() const
    {
        Preferences::SetInt(Key, 1);
        Preferences::Save();
    }

    std::string_view Key;
};

} // namespace Veltrix::Platform::Pacewell::Util
