#pragma once

#include "engine/object/Callback.h"
#include "protocol/Protos.h"
#include "protocol/common/Loot.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tavro {

class CharacterModItem;
class IGameMasterTemplateService;
struct GiftItem;

/// One granted thing. Holds its loot message by a shared reference: a change of the amount is seen by every holder
/// of the same message. Equal rewards are of the same thing, whatever their amounts.
class Reward {
public:
    using Case = Protos::Common::LootItemProto::TypeOneofCase;
    using Track = Protos::Player::PlayerProgressionTrackType;

    Reward() = default;
    explicit Reward(std::shared_ptr<Protos::Common::LootItemProto> lootItemProto);
    explicit Reward(const Protos::Common::LootItemProto& lootItemProto);
    Reward(Protos::Item::ItemType item, int32_t amount);
    Reward(int32_t amount, Track trackType);

    /// A reward of its own message, so that changing its amount changes no other.
    Reward Copy() const;
    const Protos::Common::LootItemProto* LootItem() const { return m_lootItemProto.get(); }

    Case Type() const { return m_lootItemProto ? m_lootItemProto->TypeCase() : Case::None; }
    bool IsValid() const { return !m_lootItemProto || m_lootItemProto->TypeCase() != Case::None; }
    bool IsXPReward() const;
    int32_t Amount() const { return m_lootItemProto ? m_lootItemProto->Count : 0; }
    void SetAmount(int32_t amount);

    Track XpTrack() const;
    Protos::Common::QuoriteType QuoriteType() const;
    Protos::Common::MapResourceType MapResourceType() const;
    Protos::Item::ItemType Item() const;
    Protos::InAppPurchase::CorvaneCurrencyProto::Types::Currency Currency() const;
    Protos::Common::Character CharacterLoadout() const;
    Protos::Player::AvatarPortrait AvatarPortraitType() const;
    const Protos::Tinkrel::TinkrelV3LootProto* TinkrelV3() const;
    const Protos::Relic::RelicUnlockerItemProto* RelicUnlockerItem() const;
    const Protos::Relic::RelicItemProto* RelicItem() const;
    const Protos::Player::XpBoostLootProto* XpBoostLoot() const;
    // The boost core and the gift are built in the inventory's body, from records of faces this one does not stand on.
    /// The granted boost core as the loadouts hold one; null when the reward is none.
    std::unique_ptr<Tavro::CharacterModItem> CharacterModItem() const;
    /// The wire record of the granted boost core; null when the reward is none.
    const Protos::CharacterLoadout::CharacterModItemProto* CharacterModItemProto() const;
    /// Empty when the reward is no gift.
    GiftItem SendOnlyGift() const;

    // How the XP of a grant splits into base, boost and social gains, for the player and for robots.
    int32_t BaseXpGain() const;
    int32_t SocialPlayerXpBoostGain() const;
    int32_t NonSocialPlayerXpBoostGain() const;
    int32_t NonPlayerBaseXpGain() const;
    int32_t NonPlayerSocialXpGain() const;
    int32_t NonPlayerBoostXpGain() const;

    /// The name to show; empty where the templates know none.
    std::string GetRewardName(IGameMasterTemplateService& templateService) const;

    /// Of the message without its amount; 0 without a message.
    int GetHashCode() const;
    /// Compares what the messages hold, without their amounts.
    bool operator==(const Reward& other) const;
    std::string ToString() const;

private:
    enum class Owner { Player, Robot, Neither };
    static Owner OwnerOf(Track track);
    int32_t XpBoostGain(Owner owner, bool social) const;
    /// The message with its amount at 0, which is what identifies the reward.
    Protos::Common::LootItemProto Identity() const;

    std::shared_ptr<Protos::Common::LootItemProto> m_lootItemProto;
};

/// What a titled group of rewards was granted for.
enum class LootBoxRewardType : int32_t {
    None,
    POI,
    Map,
    BotLevelUp,
    PlayerLevelUp,
    Combat,
    Gift,
    Beacons,
    Raid,
    Mission,
};

/// One titled group of rewards.
class LootBoxRewards {
public:
    LootBoxRewards() = default;
    LootBoxRewards(Tavro::LootBoxRewardType type, std::vector<Reward> rewards)
        : LootBoxRewardType(type)
        , Rewards(std::move(rewards))
    {
    }

    /// The localized title of the group's kind.
    std::string GetHeaderTitle() const;

    Tavro::LootBoxRewardType LootBoxRewardType = Tavro::LootBoxRewardType::None;
    std::vector<Reward> Rewards;
};

enum class LootBoxType : int32_t { None, Geode, POI, Combat, Gift, Mission, LevelUp, Raid, MapLootBox, Beacon };

/// Which box a grant is shown in. Map boxes come in the rarity of the relic they stand for.
struct LootBoxID {
    static void Describe(TypeBuilder<LootBoxID>& type);

    LootBoxID() = default;
    LootBoxID(LootBoxType type) // NOLINT(google-explicit-constructor): a type names its box
        : Type(type)
    {
    }
    LootBoxID(Protos::Relic::Relic relic) // NOLINT(google-explicit-constructor): so does a relic
        : Type(LootBoxType::MapLootBox)
        , Rarity(static_cast<int32_t>(relic))
    {
    }
    bool operator==(const LootBoxID&) const = default;
    int GetHashCode() const;
    /// The name of the type, without the rarity.
    std::string ToString() const;

    LootBoxType Type = LootBoxType::None;
    int32_t Rarity = 0;
};

} // namespace Tavro

template <>
struct std::hash<Tavro::LootBoxID> {
    size_t operator()(const Tavro::LootBoxID& id) const { return static_cast<size_t>(id.GetHashCode()); }
};

template <>
struct std::hash<Tavro::Reward> {
    size_t operator()(const Tavro::Reward& reward) const { return static_cast<size_t>(reward.GetHashCode()); }
};
