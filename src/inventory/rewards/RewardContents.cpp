#include "characters/api/mods/CharacterModItem.h"
#include "inventory/api/rewards/Reward.h"
#include "social/api/gifting/GiftItem.h"

// The boost core and the gift that a reward grants are built with the robots' and the social records, whose code the
// inventory's face does not stand on: the inventory's body, which stands on every face, builds them.
namespace Tavro {

std::unique_ptr<Tavro::CharacterModItem> Reward::CharacterModItem() const
{
    const auto* item = CharacterModItemProto();
    return item ? std::make_unique<Tavro::CharacterModItem>(*item) : nullptr;
}

GiftItem Reward::SendOnlyGift() const
{
    const auto* gift = m_lootItemProto ? m_lootItemProto->SendOnlyGift().Get() : nullptr;
    return gift ? GiftItem(gift->Id, gift->GiftItem.OrDefault()) : GiftItem();
}

} // namespace Tavro
