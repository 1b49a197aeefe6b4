/*
 * Declares requests that return nothing themselves and give their outcome to a callback, a bool
 * for the two small edits and the whole reply for a level-up.
 */
#pragma once

#include "engine/object/Callback.h"
#include "protocol/tinkrel/TinkrelCommonFwd.h"
#include "protocol/tinkrel/TinkrelV3RpcFwd.h"

#include <cstdint>
#include <string>

namespace Tavro {

/// The server's companion methods.
class ITinkrelService : public virtual Object {
public:
    virtual void ChangeFavoriteStatusOnTinkrel(int64_t id, bool favorite, Callback<void(bool)> callback) = 0;
    virtual void NicknameTinkrel(int64_t id, const std::string& nickname, Callback<void(bool)> callback) = 0;
    // Takes the companion's kind, whereas the other two requests take an id.
    virtual void
    LevelUpTinkrel(Corvane::SharedProtos::Tinkrel::TinkrelV3Type type,
                   Callback<void(const Corvane::SharedProtos::Tinkrel::LevelUpTinkrelOutProto&)> callback) = 0;
};

} // namespace Tavro
