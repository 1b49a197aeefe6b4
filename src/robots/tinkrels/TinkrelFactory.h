#pragma once

#include "di/Factory.h"
#include "protocol/Protos.h"
#include "protocol/tinkrel/TinkrelCommon.h"
#include "robots/models/CharacterModel.h"

#include <optional>

namespace Tavro {

/// Makes a companion's model under a parent, by its model key or its kind, from the templates of its context.
class TinkrelFactory
    : public IFactory<Task<Ref<CharacterModel>>(std::optional<Protos::Tinkrel::Tinkrel>, Ref<Transform>,
                                                std::optional<Protos::Tinkrel::TinkrelV3Type>)> {};

} // namespace Tavro
