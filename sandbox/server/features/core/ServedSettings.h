#pragma once

#include "protocol/Protos.h"
#include "protocol/settings/GlobalSettings.h"

namespace Sandbox {

/// The global settings that the server hands out: `server.State<ServedSettings>()->values`.
struct ServedSettings {
    ServedSettings();

    Protos::Settings::GlobalSettingsProto values;
};

} // namespace Sandbox
