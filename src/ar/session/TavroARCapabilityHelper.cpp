/*
 * Runs a capability check when the component starts and keeps the two answers in state shared by
 * the static getters. The check reports to OnCapabilityChecked, which stores the answers, judges
 * the hardware first and the software second, and marks AR ready only when both are good. Until a
 * check has answered, the getters return the defaults: not capable, not supported, not ready.
 */
#include "ar/session/TavroARCapabilityHelper.h"

#include "ar/sdk/ARFactories.h"
#include "engine/base/ProcessWide.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

using namespace Veltrix::Ormek;

namespace {

struct Capability {
    ARHardwareCapability hardware = ARHardwareCapability::NotCapable;
    ARSoftwareSupport software = ARSoftwareSupport::NotSupported;
    bool isReady = false;
};

ProcessWide<Capability> s_capability;

} // namespace

void TavroARCapabilityHelper::Describe(TypeBuilder<TavroARCapabilityHelper>& type)
{
    type.NoMembers();
}

ARHardwareCapability TavroARCapabilityHelper::HardwareCapability()
{
    return s_capability->hardware;
}

ARSoftwareSupport TavroARCapabilityHelper::SoftwareSupport()
{
    return s_capability->software;
}

bool TavroARCapabilityHelper::ARReady()
{
    return s_capability->isReady;
}

void TavroARCapabilityHelper::OnStart()
{
    // The callback is a static method that touches only the shared state, so the answer is still
    // recorded if this component is gone by the time it arrives.
    ARWorldTrackingConfigurationFactory::CheckCapabilityAndSupport(&TavroARCapabilityHelper::OnCapabilityChecked);
}

void TavroARCapabilityHelper::OnCapabilityChecked(ARHardwareCapability hardware, ARSoftwareSupport software)
{
    // Both answers are stored before either is judged, so the getters report them even when a
    // branch below returns early or throws.
    s_capability->hardware = hardware;
    s_capability->software = software;
    switch (hardware) {
    case ARHardwareCapability::NotCapable:
        return LogInfo("Ormek: Device not capable of world tracking!");
    case ARHardwareCapability::CheckFailedWithError:
        return LogInfo("Ormek: Unable to check for compatibility due to some error! Check logs for ARCore issues.");
    case ARHardwareCapability::CheckFailedWithTimeout:
        return LogInfo("Ormek: Unable to check for compatibility due to network timeout! Make sure you are connected "
                       "to the Internet and try again later!");
    case ARHardwareCapability::Capable:
        break;
    default:
        throw OutOfRangeError(
            "Specified argument was out of the range of valid values. (Parameter 'hardwareCapability')");
    }
    switch (software) {
    case ARSoftwareSupport::Supported:
        s_capability->isReady = true;
        return;
    case ARSoftwareSupport::SupportedNeedsUpdate:
        LogInfo("Your current ARCore service version is out of date or not installed! Please head to the Play Store "
                "and update to enjoy this feature.");
        // Readiness stays false here. With Capable and SupportedNeedsUpdate the getters return
        // exactly those two values, and ARReady turns true only if a later check reports
        // Supported.
        return ARCoreInstaller::RequestInstallARCore(true, InstallBehavior::Required, InstallMessageType::Feature);
    case ARSoftwareSupport::NotSupported:
        return LogInfo("You're current Android system version is not supported! Please upgrade to a version supported "
                       "by ArCore.");
    default:
        throw OutOfRangeError("Specified argument was out of the range of valid values. (Parameter 'softwareSupport')");
    }
}

} // namespace Tavro
