#pragma once

#include "engine/base/Enum.h"
#include "protocol/characterloadout/CharacterCombatCardSlot.h"
#include "protocol/combatv2/CombatV2.h"
#include "protocol/stringtemplate/StringTemplate.h"
#include "sandbox/server/features/characters/Robots.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

// The combat cards of the sandbox's robots: one for each combat card slot and one for each ultimate. Decks, ultimate
// templates and combat templates all name their cards from here.

namespace Sandbox {

/// The bundle of the cards' icons; its atlas is "Atlas_combatcards".
inline constexpr const char* CARD_BUNDLE = "combat/cards";

/// What a card does, which also picks its icon and the placeholder of its description.
enum class CardKind { Attack, Defend, Boost, Special, Ultimate };

struct RobotCard {
    Protos::CombatV2::CombatCardV2 card;
    CardKind kind;
    int32_t amount;     ///< What it deals, shields or raises at level 1.
    int32_t perLevel;   ///< Added for each level of its slot above 1.
    int32_t energyCost; ///< Of a card played from the hand.
    int32_t cooldown;   ///< Of an ultimate: the turns it takes to charge.
};

/// Where a robot's ultimates begin among its cards.
inline constexpr size_t ROBOT_ULTIMATE_CARDS = 4;

/// A robot's cards in the order of its combat card slots (see CardSlotsOf), then its two ultimates.
struct RobotDeck {
    Protos::Common::Character character;
    std::array<RobotCard, 6> cards;
};

inline std::span<const RobotDeck> RobotDecks()
{
    using enum Protos::Common::Character;
    using enum Protos::CombatV2::CombatCardV2;
    using enum CardKind;
    // clang-format off
    static const RobotDeck decks[] = {
        {CHARACTER_KESTRIN, {{{COMBAT_CARD_SCOUT_1, Attack, 12, 3, 1, 0}, {COMBAT_CARD_SCOUT_2, Defend, 8, 2, 1, 0},
                              {COMBAT_CARD_SCOUT_3, Boost, 2, 1, 2, 0}, {COMBAT_CARD_SCOUT_4, Special, 18, 4, 2, 0},
                              {COMBAT_CARD_SCOUT_5, Ultimate, 40, 0, 0, 3}, {COMBAT_CARD_ATTACK_3, Ultimate, 30, 0, 0, 2}}}},
        {CHARACTER_IRISA, {{{COMBAT_CARD_HACKER_1, Attack, 10, 3, 1, 0}, {COMBAT_CARD_HACKER_2, Defend, 9, 2, 1, 0},
                            {COMBAT_CARD_HACKER_3, Boost, 3, 1, 2, 0}, {COMBAT_CARD_HACKER_4, Special, 16, 4, 2, 0},
                            {COMBAT_CARD_HACKER_5, Ultimate, 36, 0, 0, 3}, {COMBAT_CARD_HACKER_6, Ultimate, 28, 0, 0, 2}}}},
        {CHARACTER_BRENNIC, {{{COMBAT_CARD_PALADIN_1, Attack, 11, 3, 1, 0}, {COMBAT_CARD_PALADIN_2, Defend, 12, 3, 1, 0},
                              {COMBAT_CARD_PALADIN_3, Boost, 2, 1, 2, 0}, {COMBAT_CARD_PALADIN_4, Special, 20, 4, 2, 0},
                              {COMBAT_CARD_PALADIN_5, Ultimate, 44, 0, 0, 4}, {COMBAT_CARD_ATTACK_4, Ultimate, 32, 0, 0, 3}}}},
        {CHARACTER_TORVIK, {{{COMBAT_CARD_FIGHTER_1, Attack, 14, 3, 1, 0}, {COMBAT_CARD_FIGHTER_2, Defend, 7, 2, 1, 0},
                             {COMBAT_CARD_FIGHTER_3, Boost, 2, 1, 2, 0}, {COMBAT_CARD_FIGHTER_4, Special, 22, 4, 2, 0},
                             {COMBAT_CARD_FIGHTER_5, Ultimate, 48, 0, 0, 4}, {COMBAT_CARD_ATTACK_5, Ultimate, 34, 0, 0, 3}}}},
        {CHARACTER_SKARRA, {{{COMBAT_CARD_TACTICIAN_1, Attack, 11, 3, 1, 0}, {COMBAT_CARD_TACTICIAN_2, Defend, 10, 2, 1, 0},
                             {COMBAT_CARD_TACTICIAN_3, Boost, 3, 1, 2, 0}, {COMBAT_CARD_TACTICIAN_4, Special, 17, 4, 2, 0},
                             {COMBAT_CARD_TACTICIAN_5, Ultimate, 42, 0, 0, 3}, {COMBAT_CARD_ATTACK_6, Ultimate, 30, 0, 0, 2}}}},
    };
    // clang-format on
    return decks;
}

/// The card at that place among the robot's, or none.
inline const RobotCard* FindRobotCard(Protos::Common::Character character, size_t index)
{
    for (const RobotDeck& deck : RobotDecks()) {
        if (deck.character == character)
            return index < deck.cards.size() ? &deck.cards[index] : nullptr;
    }
    return nullptr;
}

/// The id of a card's combat template, which an ultimate's template names.
inline std::string CardTemplateIdOf(Protos::CombatV2::CombatCardV2 card)
{
    return EnumName(card);
}

/// The text key of a card's name.
inline std::string CardNameIdOf(Protos::CombatV2::CombatCardV2 card)
{
    return "ID_" + EnumName(card);
}

/// A robot's combat card slots: two replaceable ones, then two that are upgraded 20 further on.
inline std::vector<Protos::characterloadout::CharacterCombatCardSlot> CardSlotsOf(const Robot& robot)
{
    const int32_t first = robot.firstCardSlot;
    using Slot = Protos::characterloadout::CharacterCombatCardSlot;
    return {Slot(first), Slot(first + 1), Slot(first + 20), Slot(first + 21)};
}

/// What each kind of card says it does, and the placeholder of its number.
struct CardText {
    CardKind kind;
    const char* descriptionId;
    const char* icon;
    Protos::StringTemplate::DynamicStringFormatArgProto::Types::Key placeholder;
};

inline constexpr CardText CARD_TEXTS[] = {
    {CardKind::Attack, "ID_CARD_DESCRIPTION_ATTACK", "Attack.png",
     Protos::StringTemplate::DynamicStringFormatArgProto::Types::Key::CARD_ATTACK_DAMAGE},
    {CardKind::Defend, "ID_CARD_DESCRIPTION_DEFEND", "Defend.png",
     Protos::StringTemplate::DynamicStringFormatArgProto::Types::Key::CARD_DEFEND_ARMOR},
    {CardKind::Boost, "ID_CARD_DESCRIPTION_BOOST", "Boost.png",
     Protos::StringTemplate::DynamicStringFormatArgProto::Types::Key::CARD_MODIFY_STAT_DELTA},
    {CardKind::Special, "ID_CARD_DESCRIPTION_SPECIAL", "Special.png",
     Protos::StringTemplate::DynamicStringFormatArgProto::Types::Key::CARD_ATTACK_DAMAGE},
    {CardKind::Ultimate, "ID_CARD_DESCRIPTION_ULTIMATE", "Ultimate.png",
     Protos::StringTemplate::DynamicStringFormatArgProto::Types::Key::CARD_ATTACK_DAMAGE},
};

/// A robot's card as its deck shows it at the level of its slot: the number over its level-1 value, which the client
/// colours when they differ.
inline Protos::CombatV2::CombatCardV2Proto DeckCard(const RobotCard& card, int32_t level)
{
    const CardText& text = *std::ranges::find(CARD_TEXTS, card.kind, &CardText::kind);
    Protos::CombatV2::CombatCardV2Proto proto{.CombatCard = card.card};
    auto& display = proto.CombatCardDisplay.Mutable();
    display.Name = CardNameIdOf(card.card);
    display.AssetBundleName = CARD_BUNDLE;
    display.IconAssetName = text.icon;
    Protos::StringTemplate::DynamicStringFormatArgProto number{.Key = text.placeholder};
    number.Value.Mutable().SetInt32(card.amount + card.perLevel * std::max(level - 1, 0));
    number.BaseValue.Mutable().SetInt32(card.amount);
    auto& description = display.BehaviorDescription.Mutable();
    description.TemplateId = text.descriptionId;
    description.FormatArgs[0] = number;
    proto.CombatCost =
        Protos::CombatV2::CombatCardCostV2Proto{.EnergyCost = card.energyCost, .TurnCooldownCost = card.cooldown};
    return proto;
}

} // namespace Sandbox
