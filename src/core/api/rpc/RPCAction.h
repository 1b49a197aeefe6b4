#pragma once

#include "protocol/Protos.h"
#include "protocol/core/Rpc.h"

namespace Veltrix::Platform::Protos {
enum class GameSocialAction : int32_t;
enum class PlatformClientAction : int32_t;
} // namespace Veltrix::Platform::Protos
namespace Veltrix::Social::Protos {
enum class SocialAction : int32_t;
}

namespace Tavro {

/// The id of something the server does, from any of the enumerations that name one.
struct RPCAction {
    enum class Kind {
        Method,
        Plain,
        Social, ///< Travels inside the proxy action.
    };

    // clang-format off
    RPCAction(int32_t number) : id(number) {}
    RPCAction(Protos::Method method) : id(int32_t(method)), kind(Kind::Method) {}
    RPCAction(Veltrix::Platform::Protos::PlatformClientAction action) : id(int32_t(action)) {}
    RPCAction(Veltrix::Platform::Protos::GameSocialAction action) : id(int32_t(action)) {}
    RPCAction(Veltrix::Social::Protos::SocialAction action) : id(int32_t(action)), kind(Kind::Social) {}
    // clang-format on

    int32_t id;
    Kind kind = Kind::Plain;
};

} // namespace Tavro
