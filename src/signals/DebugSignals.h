#pragma once

#include "engine/object/Ref.h"
#include "map/tiles/kit/LatLng.h"

#include <cstdint>
#include <string>

// Signals about the debug settings and the bug reporter.

namespace Engine {
class Texture;
}

namespace Tavro {

enum class BugReporterSendResult : int32_t;
enum class DebugMovementType : int32_t;

struct BugReporterDidTriggerSignal {};
struct BugReporterInterfaceDidDismissSignal {};

struct BugReporterDidSendSignal {
    BugReporterSendResult Result{};
    std::string Message;
    /// The issue stands though the send failed: only its screenshot is still to go.
    bool IssueFiled = false;
};

struct BugReporterDidTakeScreenshotSignal {
    Ref<Engine::Texture> Texture;
};

struct DebugConsoleSettingDidChangeSignal {
    bool Enabled = false;
};

struct DebugHapticStateDidChangeSignal {
    bool HapticIsEnabled = false;
};

struct DebugLocationProviderMethodDidChangeSignal {
    DebugMovementType MovementType{};
};

struct DebugTeleportLocationDidChangeSignal {
    VeltrixLabs::Client::LatLng LatLng;
};

struct DebugTinkrelSpawnSettingDidChangeSignal {
    bool Enabled = false;
};

struct LastServerTimestampSettingDidChange {
    bool Enabled = false;
};

struct StatsMonitorSettingDidChange {
    bool Enabled = false;
};

// Not defined until their members' types are; a name is enough to declare a signal on a container.
struct BugReporterDidSubmitSignal;

} // namespace Tavro
