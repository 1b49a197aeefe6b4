#pragma once

#include "ar/sdk/ARTypes.h"
#include "engine/scene/Component.h"

namespace Tavro {

/// Asks the phone whether it can track the world, keeps the answer for the whole run, and asks for the AR service's
/// update when it is out of date.
class TavroARCapabilityHelper final : public Component {
public:
    static void Describe(TypeBuilder<TavroARCapabilityHelper>& type);

    static Veltrix::Ormek::ARHardwareCapability HardwareCapability();
    static Veltrix::Ormek::ARSoftwareSupport SoftwareSupport();
    /// Set once the phone is capable and up to date; never cleared.
    static bool ARReady();

    /// Throws OutOfRangeError for a value the platform does not name.
    static void OnCapabilityChecked(Veltrix::Ormek::ARHardwareCapability hardware,
                                    Veltrix::Ormek::ARSoftwareSupport software);

protected:
    void OnStart() override;
};

} // namespace Tavro
