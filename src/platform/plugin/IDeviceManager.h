#pragma once

#include "engine/object/SharedEvent.h"
#include "platform/plugin/native/NativeRecords.h"

#include <string>

namespace Veltrix::Quarnix {

/// What the native plugin knows of the device. What it does not know is zero or empty.
class IDeviceManager : public virtual Object {
public:
    /// Handlers run on the main thread.
    virtual SharedEvent<const Location&>& LocationUpdate() = 0;
    virtual Location CurrentLocation() const = 0;
    virtual std::string CountryCode() const = 0;
    virtual std::string LanguageCode() const = 0;
    virtual std::string Timezone() const = 0;
};

} // namespace Veltrix::Quarnix
