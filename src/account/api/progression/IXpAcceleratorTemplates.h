#pragma once

#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/item/ItemFwd.h"
#include "protocol/player/PlayerProgressionFwd.h"

namespace Tavro {

/// How much extra XP an accelerator gives. The rates are fractions.
struct XpAcceleratorTemplate {
    int32_t Capacity = 0;
    Protos::Player::XpBoostType XPBoostType{};
    float BonusRate = 0;
    float SocialBonusRate = 0;
};

/// The XP accelerators, whose template ids are the names of their boost types.
class IXpAcceleratorTemplates : public virtual Object {
public:
    virtual const XpAcceleratorTemplate* TryGetTemplate(const std::string& id) const = 0;
    virtual const XpAcceleratorTemplate* TryGetTemplate(Protos::Item::ItemType itemType) const = 0;
};

} // namespace Tavro
