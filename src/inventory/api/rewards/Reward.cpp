/*
 * Gives a granted reward its readers, its XP split, its display name and its equality, all taken
 * from one shared loot message. Which kind of reward it is depends on the message's type case, and
 * the accessors, the gain methods and the naming switch all follow that case. A reward without a
 * message answers with defaults, zeros or empty text instead of failing. Hashing and comparison go
 * through a copy with its amount cleared, so the amount plays no part in either. The end of the
 * code names reward groups and identifies loot boxes.
 */
#include "inventory/api/rewards/Reward.h"

#include "account/api/player/IPlayerGameMasterTemplates.h"
#include "account/api/progression/IAvatarPortraitTemplates.h"
#include "characters/api/templates/ICharacterModItemTemplates.h"
#include "core/api/config/templates/IGameMasterTemplateService.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "foundation/tarrow/values/HashCode.h"
#include "inventory/api/items/IItemGameMasterTemplates.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"

namespace Tavro {

namespace {

using Track = Reward::Track;
using BoostType = Protos::Player::XpBoostType;

// The template table and the record in it may each be missing, and either case gives an empty
// string. The local Ref holds the table while the name is read through the record pointer. The
// item, mod and portrait lookups below follow the same pattern.
std::string LocalizedContactName(IGameMasterTemplateService& templates, Protos::Common::Character character)
{
    const Ref<IContactGameMasterTemplates> contacts = templates.ContactGameMasterTemplates();
    const ContactCharacterData* data = contacts ? contacts->TryGetContactCharacterData(character) : nullptr;
    return data ? Localized(data->Name) : std::string();
}

// Joins the name of the track's owner with the XP label. The default track is the player's own and
// is settled before any template is asked for; for another track the progression data names a
// character, whose contact record gives the name.
std::string XpRewardName(IGameMasterTemplateService& templates, Track track)
{
    std::string owner;
    if (track == Track::PLAYER_PROGRESSION_TRACK_DEFAULT) {
        owner = Localized("ID_PLAYER");
    } else if (const Ref<IPlayerGameMasterTemplates> player = templates.PlayerTemplates()) {
        if (const PlayerProgressionData* data = player->TryGetProgressionData(track))
            owner = LocalizedContactName(templates, data->Character);
    }
    return owner + " " + Localized("ID_ITEM_NAME_XP");
}

std::string ItemName(IGameMasterTemplateService& templates, Protos::Item::ItemType item)
{
    const Ref<IItemGameMasterTemplates> items = templates.ItemTemplates();
    const ItemData* data = items ? items->TryGetItem(item) : nullptr;
    return data ? Localized(data->Name) : std::string();
}

std::string ModItemName(IGameMasterTemplateService& templates, const std::string& templateID)
{
    const Ref<ICharacterModItemTemplates> mods = templates.CharacterModItemTemplates();
    const CharacterModItemTemplate* data = mods ? mods->TryGetTemplate(templateID) : nullptr;
    return data ? Localized(data->Display.Name) : std::string();
}

std::string PortraitName(IGameMasterTemplateService& templates, Protos::Player::AvatarPortrait portrait)
{
    const Ref<IAvatarPortraitTemplates> portraits = templates.AvatarPortraitTemplates();
    const AvatarPortraitTemplate* data = portraits ? portraits->TryGetTemplate(portrait) : nullptr;
    return data ? Localized(data->Name) : std::string();
}

} // namespace

// Shares the caller's message rather than copying it, so SetAmount on this reward also changes
// what the caller's pointer shows. A null pointer gives the same state as the default constructor.
Reward::Reward(std::shared_ptr<Protos::Common::LootItemProto> lootItemProto)
    : m_lootItemProto(std::move(lootItemProto))
{
}

// Copies the message into one that this reward holds alone; Copy relies on this to cut the tie to
// the original.
Reward::Reward(const Protos::Common::LootItemProto& lootItemProto)
    : m_lootItemProto(std::make_shared<Protos::Common::LootItemProto>(lootItemProto))
{
}

// The amount goes in with the new message, and SetItem then chooses the type case. Without that
// second step Type would not report an item.
Reward::Reward(Protos::Item::ItemType item, int32_t amount)
    : m_lootItemProto(std::make_shared<Protos::Common::LootItemProto>(Protos::Common::LootItemProto{.Count = amount}))
{
    m_lootItemProto->SetItem(item);
}

Reward::Reward(int32_t amount, Track trackType)
    : m_lootItemProto(std::make_shared<Protos::Common::LootItemProto>(Protos::Common::LootItemProto{.Count = amount}))
{
    m_lootItemProto->SetXpTrack(trackType);
}

// Copying a reward without a message gives another without one, not an empty message, so the two
// still compare equal.
Reward Reward::Copy() const
{
    return m_lootItemProto ? Reward(*m_lootItemProto) : Reward();
}

// Covers more cases than the gain methods do: those split only XpTrack and XpBoostLoot. A
// BuddyCharacterXp reward of 40 is therefore an XP reward here, while its six gains are all 0.
bool Reward::IsXPReward() const
{
    switch (Type()) {
    case Case::XpTrack:
    case Case::ActionSpecificCharacterXpTrack:
    case Case::PlayerAndBuddyCharacterXp:
    case Case::BuddyCharacterXp:
    case Case::XpBoostLoot:
        return true;
    default:
        return false;
    }
}

// Does nothing without a message, and Amount then stays 0. Hash and equality are unaffected, so
// changing the amount of a reward used as a hash key does not move it to another bucket.
void Reward::SetAmount(int32_t amount)
{
    if (m_lootItemProto)
        m_lootItemProto->Count = amount;
}

// A case accessor of the message reads as its default when another case is set; so do these without a message.
Track Reward::XpTrack() const
{
    return m_lootItemProto ? m_lootItemProto->XpTrack() : Track{};
}
Protos::Common::QuoriteType Reward::QuoriteType() const
{
    return m_lootItemProto ? m_lootItemProto->Quorite() : Protos::Common::QuoriteType{};
}
Protos::Common::MapResourceType Reward::MapResourceType() const
{
    return m_lootItemProto ? m_lootItemProto->MapResource() : Protos::Common::MapResourceType{};
}
Protos::Item::ItemType Reward::Item() const
{
    return m_lootItemProto ? m_lootItemProto->Item() : Protos::Item::ItemType{};
}
Protos::InAppPurchase::CorvaneCurrencyProto::Types::Currency Reward::Currency() const
{
    return m_lootItemProto ? m_lootItemProto->Currency()
                           : Protos::InAppPurchase::CorvaneCurrencyProto::Types::Currency{};
}
Protos::Common::Character Reward::CharacterLoadout() const
{
    return m_lootItemProto ? m_lootItemProto->CharacterLoadout() : Protos::Common::Character{};
}
Protos::Player::AvatarPortrait Reward::AvatarPortraitType() const
{
    return m_lootItemProto ? m_lootItemProto->AvatarPortrait() : Protos::Player::AvatarPortrait{};
}
// This and the four accessors after it return a pointer into the shared message, not a copy. It is
// null when another case is set, and it must not outlive the last holder of the message.
const Protos::Tinkrel::TinkrelV3LootProto* Reward::TinkrelV3() const
{
    return m_lootItemProto ? m_lootItemProto->TinkrelV3Loot().Get() : nullptr;
}
const Protos::Relic::RelicUnlockerItemProto* Reward::RelicUnlockerItem() const
{
    return m_lootItemProto ? m_lootItemProto->RelicUnlockerItem().Get() : nullptr;
}
const Protos::Relic::RelicItemProto* Reward::RelicItem() const
{
    return m_lootItemProto ? m_lootItemProto->RelicItem().Get() : nullptr;
}
const Protos::Player::XpBoostLootProto* Reward::XpBoostLoot() const
{
    return m_lootItemProto ? m_lootItemProto->XpBoostLoot().Get() : nullptr;
}
const Protos::CharacterLoadout::CharacterModItemProto* Reward::CharacterModItemProto() const
{
    return m_lootItemProto ? m_lootItemProto->CharacterModItem().Get() : nullptr;
}

// Every track other than the default and the unset one counts as a robot's, so a newly added track
// lands there without a change here.
Reward::Owner Reward::OwnerOf(Track track)
{
    if (track == Track::PLAYER_PROGRESSION_TRACK_DEFAULT)
        return Owner::Player;
    return track == Track::PLAYER_PROGRESSION_TRACK_UNSET ? Owner::Neither : Owner::Robot;
}

// Gives the full amount to the one owner and kind that match, and 0 otherwise. A social
// accelerator of 50 on the default track gives 50 for Player with social true, and 0 for the other
// three combinations.
int32_t Reward::XpBoostGain(Owner owner, bool social) const
{
    const Protos::Player::XpBoostLootProto* boost = XpBoostLoot();
    // A boost of unset type is dropped here; otherwise the comparison below would count it as a
    // non-social one.
    if (!boost || OwnerOf(boost->XpTrack) != owner || boost->XpBoostType == BoostType::XP_BOOST_TYPE_UNSET)
        return 0;
    return (boost->XpBoostType == BoostType::XP_BOOST_TYPE_ACCELERATOR_SOCIAL) == social ? Amount() : 0;
}

// Counts plain track XP only, since boosts arrive as a case of their own. A reward of 100 on the
// default track gives 100 here and 0 in NonPlayerBaseXpGain; on an unset track both give 0.
int32_t Reward::BaseXpGain() const
{
    return Type() == Case::XpTrack && OwnerOf(XpTrack()) == Owner::Player ? Amount() : 0;
}

int32_t Reward::NonPlayerBaseXpGain() const
{
    return Type() == Case::XpTrack && OwnerOf(XpTrack()) == Owner::Robot ? Amount() : 0;
}

int32_t Reward::SocialPlayerXpBoostGain() const
{
    return XpBoostGain(Owner::Player, true);
}
int32_t Reward::NonSocialPlayerXpBoostGain() const
{
    return XpBoostGain(Owner::Player, false);
}
int32_t Reward::NonPlayerSocialXpGain() const
{
    return XpBoostGain(Owner::Robot, true);
}
int32_t Reward::NonPlayerBoostXpGain() const
{
    return XpBoostGain(Owner::Robot, false);
}

// Picks the source of the name by type case: a fixed text key, a key built from an enum name, or a
// template record. Cases not listed, such as XpBoostLoot, give an empty string, so a new kind of
// reward stays nameless until it gets a case here.
std::string Reward::GetRewardName(IGameMasterTemplateService& templates) const
{
    if (!m_lootItemProto)
        return {};
    const Protos::Common::LootItemProto& loot = *m_lootItemProto;
    switch (loot.TypeCase()) {
    case Case::XpTrack:
        return XpRewardName(templates, loot.XpTrack());
    case Case::Quorite:
        // The enumerator's name is part of the text key, so a new or renamed Quorite type needs a
        // matching localized text. The currency case works the same way.
        return Localized(fmt::format("ID_ITEM_NAME_{}", Engine::EnumName(loot.Quorite())));
    case Case::Item:
        return ItemName(templates, loot.Item());
    case Case::SendOnlyGift:
        return Localized("ID_ITEM_NAME_GIFT");
    case Case::CharacterLoadout:
        return LocalizedContactName(templates, loot.CharacterLoadout());
    case Case::CharacterModItem:
        return ModItemName(templates, loot.CharacterModItem().OrDefault().TemplateId);
    case Case::Rereviv:
        return Localized("ID_REWARD_REREVIV");
    case Case::AvatarPortrait:
        return PortraitName(templates, loot.AvatarPortrait());
    case Case::RelicItem:
        return Localized("ID_RELICS_NAME");
    case Case::RelicUnlockerItem:
        return Localized("ID_RELICS_UNLOCKER_NAME");
    case Case::BuddyCharacterXp:
        return Localized("ID_ITEM_NAME_BOT_XP");
    case Case::Currency:
        return Localized(fmt::format("ID_REWARD_{}", Engine::EnumName(loot.Currency())));
    case Case::TinkrelV3Loot:
        // Shows the enum name itself, without looking up a localized text.
        return Engine::EnumName(loot.TinkrelV3Loot().OrDefault().Type);
    default:
        return {};
    }
}

// Needs a message, as it dereferences the pointer unchecked; both callers test for one first. It
// works on a copy, because clearing the count in place would wipe the amount for every holder.
Protos::Common::LootItemProto Reward::Identity() const
{
    Protos::Common::LootItemProto identity = *m_lootItemProto;
    identity.Count = 0;
    return identity;
}

// Must leave out the same things as the equality operator, or equal rewards could hash
// differently. 5 and 20 of one item give the same hash.
int Reward::GetHashCode() const
{
    return m_lootItemProto ? Identity().GetHashCode() : 0;
}

// Compared by content: two different things whose hashes collide are still two rewards.
bool Reward::operator==(const Reward& other) const
{
    // Two rewards without a message are equal, and one without never equals one with. Settling
    // this first also keeps Identity from being called on a null pointer.
    if (!m_lootItemProto || !other.m_lootItemProto)
        return !m_lootItemProto && !other.m_lootItemProto;
    return Identity() == other.Identity();
}

std::string Reward::ToString() const
{
    return m_lootItemProto ? m_lootItemProto->ToString() : "{}";
}

// None has no title of its own and takes the default one, as would a kind added without a case
// here.
std::string LootBoxRewards::GetHeaderTitle() const
{
    switch (LootBoxRewardType) {
    case LootBoxRewardType::POI:
        return Localized("ID_TITLE_POI_REWARDS");
    case LootBoxRewardType::Map:
        return Localized("ID_TITLE_MAP_REWARDS");
    case LootBoxRewardType::BotLevelUp:
        return Localized("ID_TITLE_BOT_LEVEL_UP_REWARDS");
    case LootBoxRewardType::PlayerLevelUp:
        return Localized("ID_TITLE_PLAYER_LEVEL_UP_REWARDS");
    case LootBoxRewardType::Combat:
        return Localized("ID_TITLE_COMBAT_REWARDS");
    case LootBoxRewardType::Gift:
        return Localized("ID_TITLE_GIFT_REWARDS");
    case LootBoxRewardType::Beacons:
        return Localized("ID_TITLE_BEACONS_REWARDS");
    case LootBoxRewardType::Raid:
        return Localized("ID_TITLE_RAID_REWARDS");
    case LootBoxRewardType::Mission:
        return Localized("ID_TITLE_MISSIONS_REWARDS");
    default:
        return Localized("ID_TITLE_DEFAULT_REWARDS");
    }
}

void LootBoxID::Describe(TypeBuilder<LootBoxID>& type)
{
    type.Field<&LootBoxID::Type>().Field<&LootBoxID::Rarity>();
}

// Uses the same two fields that equality compares, so map boxes of different rarity stay distinct
// keys. A field added to the struct belongs here as well.
int LootBoxID::GetHashCode() const
{
    return Tarrow::HashCode::Get(Rarity, Type);
}

// Map boxes of different rarity give the same text, so it cannot serve as a key.
std::string LootBoxID::ToString() const
{
    return Engine::EnumName(Type);
}

} // namespace Tavro
