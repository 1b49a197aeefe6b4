#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/tinkrel/TinkrelCommonFwd.h"

namespace Tavro {

struct TinkrelTemplate;

/// The companions' templates, by kind.
class ITinkrelGameMasterTemplates : public virtual Object {
public:
    virtual const OrderedMap<Protos::Tinkrel::TinkrelV3Type, TinkrelTemplate>& Tinkrels() const = 0;
    virtual const TinkrelTemplate* TryGetTinkrel(Protos::Tinkrel::TinkrelV3Type kind) const = 0;
    /// The first companion that grants this card at some level.
    virtual const TinkrelTemplate* TryGetTinkrel(const std::string& cardTemplateId) const = 0;
};

} // namespace Tavro
