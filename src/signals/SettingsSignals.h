/*
 * Plain records that announce changed server settings. Those for a settings group hold a Ref to
 * its interface, so forward declarations are enough here; the feature gate's record carries its
 * values directly.
 */
#pragma once

#include "engine/object/Ref.h"

#include <cstdint>

// Signals about the server's global settings.

namespace Tavro {

class IGlobalInventorySettings;
class IGlobalMapSettings;
class IGlobalSocialSettings;
class IGlobalStringBundleSettings;
class IGlobalTinkrelSettings;
class IGlobalTollakSettings;
// The fixed underlying type makes the enum complete, so a record can hold it by value without its
// enumerators.
enum class FeatureGate : int32_t;

struct GlobalFeatureGateSettingsDidUpdateSignal {
    Tavro::FeatureGate FeatureGate{};
    bool Disabled = false;
};

struct GlobalInventorySettingsDidUpdateSignal {
    Ref<IGlobalInventorySettings> Settings;
};

struct GlobalMapSettingsDidUpdateSignal {
    Ref<IGlobalMapSettings> Settings;
};

struct GlobalSocialSettingsDidUpdateSignal {
    Ref<IGlobalSocialSettings> Settings;
};

struct GlobalStringBundleSettingsDidUpdateSignal {
    Ref<IGlobalStringBundleSettings> Settings;
};

struct GlobalTinkrelSettingsDidUpdateSignal {
    Ref<IGlobalTinkrelSettings> Settings;
};

struct GlobalTollakSettingsDidUpdateSignal {
    Ref<IGlobalTollakSettings> Settings;
};

} // namespace Tavro
