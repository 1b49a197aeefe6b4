#pragma once

#include "engine/object/Callback.h"
#include "protocol/tinkrel/TinkrelCommonFwd.h"
#include "protocol/tinkrel/TinkrelV3RpcFwd.h"

#include <cstdint>
#include <string>

namespace Tavro {

/// What a recycle request came to. A companion that is already gone counts as recycled.
enum class RecycleTinkrelStatus : int32_t { None, Success, FailureInUse, FailureUnknown };

/// The server's companion methods. Each returns at once; its callback, which may be empty, hears the reply on the
/// main thread. The new record itself comes with the next inventory delta.
class ITinkrelService : public virtual Object {
public:
    /// True when the server accepted.
    virtual void ChangeFavoriteStatusOnTinkrel(int64_t id, bool favorite, Callback<void(bool)> callback) = 0;
    /// True when the server accepted.
    virtual void NicknameTinkrel(int64_t id, const std::string& nickname, Callback<void(bool)> callback) = 0;
    virtual void RecycleTinkrel(int64_t id, Callback<void(RecycleTinkrelStatus)> callback) = 0;
    /// The reply as it came.
    virtual void
    LevelUpTinkrel(Corvane::SharedProtos::Tinkrel::TinkrelV3Type type,
                   Callback<void(const Corvane::SharedProtos::Tinkrel::LevelUpTinkrelOutProto&)> callback) = 0;
};

} // namespace Tavro
