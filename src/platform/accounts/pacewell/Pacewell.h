#pragma once

#include "engine/base/Enum.h"
#include "foundation/promises/PromiseUtil.h"

/// The optional background fitness and location sync, which a native library carries out while the game is closed.
namespace Veltrix::Platform::Pacewell {

using Promises::Failure;
using Promises::Future;
using Promises::Promise;
namespace PromiseUtil = Promises::PromiseUtil;

enum class ApiError : int32_t {
    Success,
    PluginNotReady,
    NotSupported,
    NotImplementedYet,
    InternalError,
    InvalidParamaters,
};

inline namespace BackgroundApiService {

enum class BgService : int32_t { Unset = 0, Fitness = 1, Awareness = 2, Breadcrumb = 4, Sensor = 8 };

enum class BgPermission : int32_t {
    Unset = 0,
    Location = 1,
    BackgroundLocation = 2,
    Activity = 4,
    PreciseLocation = 8,
    Fitness = 16,
};

enum class BgPermissionStatus : int32_t { Unknown, Requested, GrantedInUse, GrantedAlways, Denied };

// clang-format off
constexpr bool IsFlags(BgService) { return true; }
constexpr bool IsFlags(BgPermission) { return true; }
// clang-format on

/// The sync's own failures: overlapping requests, or a missing set-up.
struct PacewellException : Error {
    using Error::Error;
};

class IBackgroundApiService;

} // namespace BackgroundApiService

class IPacewellProvider;

} // namespace Veltrix::Platform::Pacewell
