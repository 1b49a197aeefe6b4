/*
 * Runs turn-based card fights between a player's robot and a computer enemy, as request handlers
 * over a record kept in the account. `Join` and `TutorialJoin` fill that record through
 * `StartFight`; the client then asks for `Upkeep` and `PickMove` in turn for both sides. Those two
 * pass through `Step`, which checks the state and lets a short-lived `Fight` change the record and
 * its log. `Poll`, `Leave` and `Rewards` read or close the same record. Card tables become a
 * `CardSpec` first, from which both the catalog's templates and the cards in play are made, so the
 * two agree.
 */
#include "sandbox/server/features/combat/Combat.h"

#include "engine/base/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/core/Rpc.h"
#include "protocol/emote/EmoteRpc.h"
#include "protocol/player/ClientPlayer.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "protocol/tutorial/TutorialRpc.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "sandbox/server/features/characters/RobotCards.h"
#include "sandbox/server/features/characters/Robots.h"
#include "sandbox/server/features/companions/Tinkrels.h"
#include "sandbox/server/features/core/TemplateCatalog.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "sandbox/server/features/map/Regions.h"
#include "sandbox/server/features/missions/Streaks.h"
#include "sandbox/server/features/raid/Raids.h"

#include <algorithm>

namespace Sandbox {

void CombatPile::Describe(TypeBuilder<CombatPile>& type)
{
    type.Field<&CombatPile::draw>().Field<&CombatPile::discard>();
}

// The seed and the roll count belong together: `Fight::Roll` derives its numbers from these two
// alone. A record that carries both goes on with the same sequence at the next request, while one
// that lost the count would repeat its earlier rolls.
void SandboxCombat::Describe(TypeBuilder<SandboxCombat>& type)
{
    type.Field<&SandboxCombat::combat>()
        .Field<&SandboxCombat::join>()
        .Field<&SandboxCombat::playerCards>()
        .Field<&SandboxCombat::enemyCards>()
        .Field<&SandboxCombat::playerCharacter>()
        .Field<&SandboxCombat::seed>()
        .Field<&SandboxCombat::rolls>()
        .Field<&SandboxCombat::nextLogId>()
        .Field<&SandboxCombat::hasLeft>()
        .Field<&SandboxCombat::hasCollectedRewards>();
}

// `beaten` is keyed by `EncounterKey`, and `nextCombatId` numbers both a fight's id and its seed,
// so it must keep rising: a number used twice would reopen an old record under the same id.
void CombatsState::Describe(TypeBuilder<CombatsState>& type)
{
    type.Field<&CombatsState::combats>().Field<&CombatsState::beaten>().Field<&CombatsState::nextCombatId>();
}

// The order and the length matter, because `Join` picks from this list by remainder. Spawnpoint 7
// gives 7 % 2 = 1, the hacker; spawnpoint 8 gives the soldier. Adding an enemy changes who stands
// at the existing spawnpoints. What is listed here needs a row in `ENEMIES`, or its combat
// template is missing and the fight is refused.
std::vector<Protos::Common::Character> CombatEnemies()
{
    using enum Protos::Common::Character;
    return {CHARACTER_NOCTURI_SOLDIER, CHARACTER_NOCTURI_HACKER};
}

namespace {

namespace CombatV2 = Protos::CombatV2;
using Character = Protos::Common::Character;
using Action = CombatV2::CombatActionV2;
using CardAction = CombatV2::CombatCardActionV2;
using CardId = CombatV2::CombatCardV2;
using Stat = CombatV2::CombatStatV2;
using Target = CombatV2::CombatTargetV2;
using State = CombatV2::CombatV2Proto_CombatState;
using Result = CombatV2::CombatV2Proto_CombatResult;
using Type = CombatV2::CombatV2Proto_CombatType;
using Key = Protos::StringTemplate::DynamicStringFormatArgProto::Types::Key;
using Template = TemplateCatalog::Template;
using Method = Protos::Method;

// The rules of the sandbox's fights.

/// Energy never rises above this.
constexpr int32_t MAX_ENERGY = 10;
/// What discarding the card in hand gives back.
constexpr int32_t RECHARGE_ENERGY = 2;
/// A deck holds each of its cards this many times.
constexpr int DECK_COPIES = 2;
/// Corrode acts for this many of its holder's upkeeps.
constexpr int32_t CORRODE_TURNS = 3;
/// The computer recharges now and then, even when it could play: one time in this many.
constexpr int ENEMY_RECHARGE_ODDS = 5;
/// What a won fight gives: the player's XP, the robot's XP, Quorite and a repair kit.
constexpr int32_t WIN_PLAYER_XP = 150;
constexpr int32_t WIN_ROBOT_XP = 100;
constexpr int32_t WIN_QUORITE = 30;
/// What a lost fight still gives: a little XP.
constexpr int32_t LOSS_PLAYER_XP = 25;
/// A raid team-mate's card on the enemy deals at least this much, and up to this much more.
constexpr int32_t TEAMMATE_DAMAGE = 24;
// `Roll` stays below its number of faces, so 13 faces add 0 to 12 and a strike deals 24 to 36
// before armor.
constexpr int TEAMMATE_DAMAGE_SPREAD = 13;
constexpr const char* ENEMY_CARD_BUNDLE = CARD_BUNDLE;
/// The model, portrait and icon of every enemy.
constexpr const char* ENEMY_MODEL = "Skarra";

/// What a card does; every card does one thing.
enum class Effect { Attack, Defend, RaiseAttack, Corrode, AddToDeck, Scrap };

// The common form of a card between the tables and the client. The three `SpecOf` overloads make
// it from an enemy's, a robot's or a companion's card; `WireCard` and `TemplateOf` turn it into
// what a fight and the catalog hold. A new kind of card needs only another `SpecOf`, as long as
// one of the existing effects fits it.
struct CardSpec {
    CardId card;
    std::string templateId;
    std::string nameId;
    std::string descriptionId;
    std::string icon;
    Effect effect;
    int32_t amount = 0;     ///< At the card's level.
    int32_t baseAmount = 0; ///< At level 1, which the client compares the amount with.
    int32_t energyCost = 0;
    int32_t cooldown = 0; ///< Of an ultimate.
    CardAction playerAction{};
    // Left at the enum's zero value for cards that give the other side nothing to react to, such
    // as a robot's defend and boost cards.
    CardAction opponentAction{};
};

/// The card that an enemy's scrap heap puts into its opponent's deck.
const std::string SCRAP_CARD = "COMBAT_CARD_GLITCH_NOCTURI";

// A row of the fixed card tables. The number of copies counts only in `ENEMY_CARDS`, which
// `EnemyDeck` deals from; the tutorial's cards and the scrap card hold 0 there, because
// `TUTORIAL_DRAWS` and the add-to-deck behaviour decide how often those appear.
struct EnemyCard {
    CardId card;
    const char* name;
    const char* descriptionId;
    const char* icon;
    Effect effect;
    int32_t amount;
    int32_t energyCost;
    CardAction playerAction;
    CardAction opponentAction;
    int copies; ///< In the enemy's deck.
};

// clang-format off
const EnemyCard ENEMY_CARDS[] = {
    {CardId::COMBAT_CARD_SOLDIER_1, "ID_COMBAT_CARD_SOLDIER_1", "ID_CARD_DESCRIPTION_ATTACK", "Attack.png", Effect::Attack, 10, 1, CardAction::COMBAT_CARD_ACTION_ATTACK_1, CardAction::COMBAT_CARD_ACTION_REACT_1, 3},
    {CardId::COMBAT_CARD_SOLDIER_2, "ID_COMBAT_CARD_SOLDIER_2", "ID_CARD_DESCRIPTION_DEFEND", "Defend.png", Effect::Defend, 8, 1, CardAction::COMBAT_CARD_ACTION_BUFF, CardAction::COMBAT_CARD_ACTION_UNSET, 2},
    {CardId::COMBAT_CARD_SOLDIER_3, "ID_COMBAT_CARD_SOLDIER_3", "ID_CARD_DESCRIPTION_CORRODE", "Special.png", Effect::Corrode, 5, 2, CardAction::COMBAT_CARD_ACTION_DEBUFF, CardAction::COMBAT_CARD_ACTION_REACT_2, 2},
    {CardId::COMBAT_CARD_SOLDIER_4, "ID_COMBAT_CARD_SOLDIER_4", "ID_CARD_DESCRIPTION_ADD_TO_DECK", "Boost.png", Effect::AddToDeck, 2, 1, CardAction::COMBAT_CARD_ACTION_CAST_1, CardAction::COMBAT_CARD_ACTION_UNSET, 2},
};

// The first-time fight's own two cards, whose ids the tutorial's story tells apart: an attack and a block.
const EnemyCard TUTORIAL_CARDS[] = {
    {CardId::COMBAT_CARD_KESTRIN_1, "ID_COMBAT_CARD_KESTRIN_1", "ID_CARD_DESCRIPTION_ATTACK", "Attack.png", Effect::Attack, 30, 1, CardAction::COMBAT_CARD_ACTION_ATTACK_1, CardAction::COMBAT_CARD_ACTION_REACT_1, 0},
    {CardId::COMBAT_CARD_KESTRIN_2, "ID_COMBAT_CARD_KESTRIN_2", "ID_CARD_DESCRIPTION_DEFEND", "Defend.png", Effect::Defend, 12, 1, CardAction::COMBAT_CARD_ACTION_BUFF, CardAction::COMBAT_CARD_ACTION_UNSET, 0},
};
// clang-format on
/// They come in the order that the story asks for them: the attack, a card to recharge, the block, and the attack
/// that finishes the Corviel; then round again, should the player take longer.
constexpr size_t TUTORIAL_DRAWS[] = {0, 1, 1, 0, 0, 1, 0, 1};

/// The scrap card: a weak hit that falls apart once played.
const EnemyCard SCRAP = {CardId::COMBAT_CARD_GLITCH_NOCTURI,
                         "ID_COMBAT_CARD_GLITCH_NOCTURI",
                         "ID_CARD_DESCRIPTION_SCRAP",
                         "Attack.png",
                         Effect::Scrap,
                         3,
                         1,
                         CardAction::COMBAT_CARD_ACTION_BASIC_ATTACK,
                         CardAction::COMBAT_CARD_ACTION_REACT_1,
                         0};

// One row feeds three templates in `AddTemplates`: the deck, the combat character and the assets.
// The health is read back from the combat template when a fight starts, not from this row.
struct Enemy {
    Character character;
    const char* name; ///< As the robots', a name and no text key.
    int32_t health;
    int32_t difficulty;
};

// Being in this table makes an enemy known to `FindEnemy` and to the debug origin of `Join`.
// Ordinary spawns and patrols draw from `CombatEnemies` instead, so a row added here alone does
// not appear there.
const Enemy ENEMIES[] = {
    {Character::CHARACTER_NOCTURI_SOLDIER, "Nocturi Soldier", 120, 1},
    {Character::CHARACTER_NOCTURI_HACKER, "Nocturi Hacker", 150, 2},
    // A raid's boss, whom only a raid's last floor sends: the strongest of them.
    {Character::CHARACTER_NOCTURI_TACTICIAN, "Nocturi Tactician", 180, 3},
    // The first-time fight's enemy, whom the tutorial map stages; no ordinary spawn uses it. Its health is that of
    // the tutorial's two attacks, so that the one the story calls the finishing blow empties its bar.
    {Character::CHARACTER_CORVIEL_FTUE, "Corviel", 60, 1},
};

int32_t StatKey(Stat stat)
{
    return static_cast<int32_t>(stat);
}

// Enemy cards have no levels, so the amount and the base amount are the same and the client has no
// raise to point out. The cooldown keeps its default of 0.
CardSpec SpecOf(const EnemyCard& card)
{
    return {.card = card.card,
            .templateId = EnumName(card.card),
            .nameId = card.name,
            .descriptionId = card.descriptionId,
            .icon = card.icon,
            .effect = card.effect,
            .amount = card.amount,
            .baseAmount = card.amount,
            .energyCost = card.energyCost,
            .playerAction = card.playerAction,
            .opponentAction = card.opponentAction};
}

/// A robot's card at the level of its slot, as its kind plays it.
CardSpec SpecOf(const RobotCard& card, int32_t level)
{
    // The result is dereferenced without a test, so `CARD_TEXTS` must hold an entry for each kind
    // that a robot's card can have. Add the text together with a new kind.
    const CardText& text = *std::ranges::find(CARD_TEXTS, card.kind, &CardText::kind);
    // Level 1 is the table's amount and each further level adds `perLevel`: an amount of 20 with 3
    // per level is 20 + 3 * 3 = 29 at level 4. A level of 0 or below counts as level 1. The effect
    // is not named here and starts as the enum's first value until the switch sets it.
    CardSpec spec{.card = card.card,
                  .templateId = CardTemplateIdOf(card.card),
                  .nameId = CardNameIdOf(card.card),
                  .descriptionId = text.descriptionId,
                  .icon = text.icon,
                  .amount = card.amount + card.perLevel * std::max(level - 1, 0),
                  .baseAmount = card.amount,
                  .energyCost = card.energyCost,
                  .cooldown = card.cooldown};
    // Attack, special and ultimate cards all become plain attacks; they differ in the actions that
    // the client is given. What sets an ultimate apart in the rules is its cooldown and that
    // `Move` takes it from the character and not from the pile.
    switch (card.kind) {
    case CardKind::Attack:
        spec.effect = Effect::Attack;
        spec.playerAction = CardAction::COMBAT_CARD_ACTION_ATTACK_1;
        spec.opponentAction = CardAction::COMBAT_CARD_ACTION_REACT_1;
        break;
    case CardKind::Defend:
        spec.effect = Effect::Defend;
        spec.playerAction = CardAction::COMBAT_CARD_ACTION_BUFF;
        break;
    case CardKind::Boost:
        spec.effect = Effect::RaiseAttack;
        spec.playerAction = CardAction::COMBAT_CARD_ACTION_BUFF;
        break;
    case CardKind::Special:
        spec.effect = Effect::Attack;
        spec.playerAction = CardAction::COMBAT_CARD_ACTION_SPECIAL_ATTACK_1;
        spec.opponentAction = CardAction::COMBAT_CARD_ACTION_REACT_2;
        break;
    case CardKind::Ultimate:
        spec.effect = Effect::Attack;
        spec.playerAction = CardAction::COMBAT_CARD_ACTION_CAST_1;
        spec.opponentAction = CardAction::COMBAT_CARD_ACTION_REACT_3;
        break;
    }
    return spec;
}

/// A companion's card at the companion's level.
CardSpec SpecOf(const TinkrelKind& kind, int32_t level)
{
    // The division drops the last two digits, and each hundred gets a block of a thousand card
    // ids. A type numbered 300 gives base 3, so its level 2 card lies 2 * 1000 + 1 = 2001 after
    // the first companion card. The type must be at least 100, or the offset turns negative, and
    // two types within the same hundred would share their ids.
    const auto base = static_cast<int32_t>(kind.type) / 100;
    return {.card =
                CardId(int32_t(CardId::COMBAT_CARD_FIRST_COMPANION_ABILITY_1_POWER_1) + (base - 1) * 1000 + level - 1),
            .templateId = "CARD_TINKREL_" + kind.name + "_" + std::to_string(level),
            .nameId = NameIdOf(kind),
            .descriptionId = "ID_CARD_TINKREL_DESCRIPTION_" + kind.name,
            .icon = "Special.png",
            .effect = Effect::Attack,
            .amount = kind.damage + 2 * (level - 1),
            .baseAmount = kind.damage,
            .energyCost = 1,
            .playerAction = CardAction::COMBAT_CARD_ACTION_USE_TINKREL_1,
            .opponentAction = CardAction::COMBAT_CARD_ACTION_REACT_1};
}

// The attack, where there is one, has to be the first entry, because `Redescribe` looks at
// `Behaviors[0]` alone to refresh the damage in a card's text. `Play` then runs the entries in
// this order.
std::vector<CombatV2::CombatCardBehaviorV2Proto> BehaviorsOf(const CardSpec& spec)
{
    std::vector<CombatV2::CombatCardBehaviorV2Proto> behaviors(1);
    CombatV2::CombatCardBehaviorV2Proto& behavior = behaviors[0];
    switch (spec.effect) {
    case Effect::Attack:
    case Effect::Scrap: {
        CombatV2::CardAttackBehaviorV2Proto attack{.Target = Target::COMBAT_TARGET_OPPONENT};
        attack.SetDamage(spec.amount);
        behavior.SetAttackBehavior(attack);
        // Growing the vector may move its storage and leave `behavior` dangling. That is why the
        // attack is stored before this line and `behavior` is not used after it.
        if (spec.effect == Effect::Scrap)
            behaviors.emplace_back().SetRemoveFromDeckBehavior({});
        break;
    }
    case Effect::Defend: {
        CombatV2::CardDefendBehaviorV2Proto defend;
        defend.SetArmor(spec.amount);
        behavior.SetDefendBehavior(defend);
        break;
    }
    // The raise goes into the character's base attack, which the upkeep does not reset as it does
    // armor. It therefore lasts for the rest of the fight, and a second boost adds to the first.
    case Effect::RaiseAttack:
        behavior.SetModifyStatBehavior(
            {.Target = CombatV2::CombatStatTargetV2Proto{.Target = Target::COMBAT_TARGET_SELF,
                                                         .Stat = Stat::COMBAT_STAT_ATTACK_BASE},
             .StatDelta = spec.amount});
        break;
    // Two targets are at work here: the outer one says who receives the lasting behaviour, the
    // inner one whom it hurts once it acts. Played by the enemy with an amount of 5, it is handed
    // to the player, whose next three upkeeps take 5 health each, 15 in all.
    case Effect::Corrode: {
        // The damage is seen from the side that holds it: the opponent hurts itself at each of its upkeeps.
        CombatV2::CardAttackBehaviorV2Proto attack{.Target = Target::COMBAT_TARGET_SELF, .BypassArmor = true};
        attack.SetDamage(spec.amount);
        behavior.SetAttackBehavior(attack);
        behavior.AddAsMultiTurn = true;
        behavior.AddMultiTurnTarget = CombatV2::AddMultiTurnBehaviorTargetV2Proto{
            .Target = Target::COMBAT_TARGET_OPPONENT,
            .Trigger = CombatV2::AddMultiTurnBehaviorTargetV2Proto_Trigger::UPKEEP,
            .Turns = CORRODE_TURNS};
        break;
    }
    // The amount is a number of cards and not damage: 2 puts two scrap cards into the other pile.
    // The id given here is what the client is told; `Apply` makes the cards from `SCRAP` directly,
    // so the two must name the same card.
    case Effect::AddToDeck:
        behavior.SetAddToDeckBehavior(
            {.CombatCard = SCRAP_CARD, .Count = spec.amount, .Target = Target::COMBAT_TARGET_OPPONENT});
        break;
    }
    return behaviors;
}

/// The numbers of a card's description, with the holder's attack added to what it deals.
Protos::StringTemplate::DynamicStringTemplateProto DescriptionOf(const CardSpec& spec, int32_t attackBase)
{
    Protos::StringTemplate::DynamicStringTemplateProto description{.TemplateId = spec.descriptionId};
    // The arguments are numbered by the map's current size, so the first call fills index 0 and
    // the next one index 1. The order of the calls is thus the order of the placeholders in the
    // text: for corrode, the damage first and then the turns.
    const auto add = [&](Key key, int32_t value, int32_t base) {
        Protos::StringTemplate::DynamicStringFormatArgProto arg{.Key = key};
        arg.Value.Mutable().SetInt32(value);
        arg.BaseValue.Mutable().SetInt32(base);
        description.FormatArgs[int32_t(description.FormatArgs.size())] = arg;
    };
    switch (spec.effect) {
    case Effect::Attack:
    case Effect::Scrap:
        // The holder's attack goes into the value but not into the base. A card of 10 held at an
        // attack of 4 reads 14 against a base of 10, which lets the client tell a raised number
        // from a plain one.
        add(Key::CARD_ATTACK_DAMAGE, spec.amount + attackBase, spec.baseAmount);
        break;
    case Effect::Defend:
        add(Key::CARD_DEFEND_ARMOR, spec.amount, spec.baseAmount);
        break;
    case Effect::RaiseAttack:
        add(Key::CARD_MODIFY_STAT_DELTA, spec.amount, spec.baseAmount);
        break;
    case Effect::Corrode:
        // The holder's attack is left out, as `Apply` adds no bonus to damage that a side does to
        // itself. Adding it here would promise more than the upkeep deals.
        add(Key::CARD_ATTACK_DAMAGE, spec.amount, spec.baseAmount);
        add(Key::CARD_ADD_MULTI_TURN_TARGET_TURNS, CORRODE_TURNS, CORRODE_TURNS);
        break;
    case Effect::AddToDeck:
        add(Key::CARD_ADD_TO_DECK_COUNT, spec.amount, spec.baseAmount);
        break;
    }
    return description;
}

/// What recharging any card does: the same energy for every card.
Protos::StringTemplate::DynamicStringTemplateProto RechargeDescription()
{
    Protos::StringTemplate::DynamicStringTemplateProto description{.TemplateId = "ID_CARD_DISCARD_DESCRIPTION"};
    Protos::StringTemplate::DynamicStringFormatArgProto arg{.Key = Key::CARD_ENERGIZE_ENERGY};
    arg.Value.Mutable().SetInt32(RECHARGE_ENERGY);
    arg.BaseValue.Mutable().SetInt32(RECHARGE_ENERGY);
    description.FormatArgs[0] = arg;
    return description;
}

// Builds the card that a fight holds and sends. The callers pass an attack of 0, since a pile's
// cards are dealt through `Show`, which writes the holder's real attack into the text. `source`
// tells the client where the card came from, and the rules do not read it.
CombatV2::CombatCardV2Proto WireCard(const CardSpec& spec, int32_t attackBase,
                                     const CombatV2::CombatCardSourceDisplayV2Proto& source)
{
    CombatV2::CombatCardV2Proto card{.CombatCard = spec.card};
    auto& display = card.CombatCardDisplay.Mutable();
    display.Name = spec.nameId;
    display.BehaviorDescription = DescriptionOf(spec, attackBase);
    display.DiscardBehaviorDescription = RechargeDescription();
    display.Source = source;
    display.AssetBundleName = ENEMY_CARD_BUNDLE;
    display.IconAssetName = spec.icon;
    // The cost is set even when both numbers are 0, unlike in `TemplateOf`. `Move` reads the
    // energy cost for cards in hand and the cooldown cost for ultimates.
    card.CombatCost = CombatV2::CombatCardCostV2Proto{.EnergyCost = spec.energyCost, .TurnCooldownCost = spec.cooldown};
    card.Behaviors = BehaviorsOf(spec);
    card.PlayerAction = spec.playerAction;
    card.OpponentAction = spec.opponentAction;
    return card;
}

/// The card as the client's templates keep it, at level 1.
Protos::Settings::CombatCardV2TemplateProto TemplateOf(CardSpec spec)
{
    // The spec was taken by value, so this changes a copy. Without it, the behaviours made below
    // from a companion's level 3 card would carry the raised damage instead of the base.
    spec.amount = spec.baseAmount;
    Protos::Settings::CombatCardV2TemplateProto card{.CombatCard = spec.card};
    auto& display = card.CombatCardDisplay.Mutable();
    display.Name = spec.nameId;
    display.BehaviorDescriptionTemplate.Mutable().TemplateId = spec.descriptionId;
    display.AssetBundleName = ENEMY_CARD_BUNDLE;
    display.IconAssetName = spec.icon;
    // A card that is free and has no cooldown goes without a cost altogether.
    if (spec.energyCost > 0 || spec.cooldown > 0)
        card.CombatCost = Protos::Settings::CombatCardCostV2TemplateProto{.EnergyCost = spec.energyCost,
                                                                          .TurnCooldownCost = spec.cooldown};
    // The template and the wire forms of a behaviour share their fields.
    for (const auto& behavior : BehaviorsOf(spec))
        card.Behaviors.push_back(Protos::Settings::CombatCardBehaviorV2TemplateProto::Parse(behavior.ToBytes()));
    card.PlayerAction = spec.playerAction;
    card.OpponentAction = spec.opponentAction;
    return card;
}

// Makes and fills a source in one expression, so that it can stand as an argument of `WireCard`.
// The callback chooses which one of the possible origins is set.
CombatV2::CombatCardSourceDisplayV2Proto Source(auto set)
{
    CombatV2::CombatCardSourceDisplayV2Proto source;
    set(source);
    return source;
}

// The templates.

void AddTemplates(TemplateCatalog& catalog)
{
    // The first `ROBOT_ULTIMATE_CARDS` cards of a robot's deck are its ordinary ones, and those
    // from that index on are its ultimates. Both get a card template, but the deck template lists
    // only the ordinary ones. `PlayerUltimate` counts from the same index.
    for (const RobotDeck& deck : RobotDecks()) {
        Protos::Settings::CombatDeckV2TemplateProto deckTemplate;
        for (size_t index = 0; index < deck.cards.size(); ++index) {
            const CardSpec spec = SpecOf(deck.cards[index], 1);
            catalog.Set(spec.templateId, &Template::SetCombatCardTemplate, TemplateOf(spec));
            if (index < ROBOT_ULTIMATE_CARDS)
                deckTemplate.Card.push_back({.CombatCardTemplateId = spec.templateId});
        }
        catalog.Set("DECK_" + EnumName(deck.character), &Template::SetCombatDeckTemplate, deckTemplate);
    }
    // A companion's template id holds its level, so it needs one template for each of the levels 1
    // to 3. `PlayerDeck` clamps to the same range; raising the limit in one place alone would deal
    // cards that have no template.
    for (const TinkrelKind& kind : TinkrelKinds())
        for (int32_t level = 1; level <= 3; ++level) {
            const CardSpec spec = SpecOf(kind, level);
            catalog.Set(spec.templateId, &Template::SetCombatCardTemplate, TemplateOf(spec));
        }
    // One deck serves all the enemies and is stored again under each one's name below. The number
    // of copies is passed on as the priority.
    Protos::Settings::CombatDeckV2TemplateProto enemyDeck;
    for (const EnemyCard& card : ENEMY_CARDS) {
        catalog.Set(EnumName(card.card), &Template::SetCombatCardTemplate, TemplateOf(SpecOf(card)));
        enemyDeck.Card.push_back({.CombatCardTemplateId = EnumName(card.card), .NpcPriority = card.copies});
    }
    catalog.Set(SCRAP_CARD, &Template::SetCombatCardTemplate, TemplateOf(SpecOf(SCRAP)));
    for (const EnemyCard& card : TUTORIAL_CARDS)
        catalog.Set(EnumName(card.card), &Template::SetCombatCardTemplate, TemplateOf(SpecOf(card)));
    // The three ids share the enemy's name as their ending, and other code rebuilds them from it:
    // `StartFight` looks for "COMBAT_" and the name, and the combat template points to "DECK_" and
    // the name. A changed prefix has to change in all those places.
    for (const Enemy& enemy : ENEMIES) {
        const std::string name = EnumName(enemy.character);
        catalog.Set("DECK_" + name, &Template::SetCombatDeckTemplate, enemyDeck);
        // An enemy starts with 3 energy and gains 1 at each of its upkeeps, so it makes its first
        // move with 4. Its deck is referred to by id, while the cards it really plays come from
        // `EnemyDeck`; both are made from `ENEMY_CARDS`.
        catalog.Set("COMBAT_" + name, &Template::SetClientCombatCharacterTemplate,
                    {.Character = enemy.character,
                     .CombatCharacterDisplay =
                         Protos::Settings::CombatCharacterDisplayV2TemplateProto{
                             .DisplayName = enemy.name, .Alignment = Protos::Common::Alignment::ALIGNMENT_NOCTURI},
                     .MaxHealth = enemy.health,
                     .BaseEnergy = 3,
                     .CombatDeckTemplateId = "DECK_" + name,
                     .BaseEnergize = 1,
                     .CharacterDifficulty = enemy.difficulty});
        // The Nocturi look alike in the screens, on the map and in a fight, but for the tutorial's winged Corviel; the
        // portraits are those of a robot.
        const bool corviel = enemy.character == Character::CHARACTER_CORVIEL_FTUE;
        catalog.Set("CHARACTER_ASSET_" + name, &Template::SetCharacterAssetTemplate,
                    {.Enabled = true,
                     .Character = enemy.character,
                     .AssetBundleName = "characters/robots",
                     .AssetLargeIcon = ENEMY_MODEL,
                     .AssetSmallIcon = ENEMY_MODEL,
                     // A fight's model carries the combat animations that the playback waits for. The tutorial's
                     // Corviel keeps in the arena and in the screens the winged shell it has on the tutorial's street.
                     .PrefabName = corviel ? "CorvielCombat.prefab" : "NocturiCombat.prefab",
                     .MapPrefabName = "NocturiMap",
                     .UiPrefabName = corviel ? "Corviel" : "Nocturi",
                     .RaidBackgroundPrefabName = "Nocturi"});
    }
}

// A fight.

std::optional<Robot> RobotOf(Character character)
{
    // The vector is a temporary that ends with the loop, so the match is returned as a copy. A
    // pointer to it would dangle, unlike the one that `FindEnemy` may give out.
    for (const Robot& robot : Robots())
        if (robot.character == character)
            return robot;
    return std::nullopt;
}

// The table lives as long as the program, so the pointer stays valid. It is null for a character
// with no row, robots among them.
const Enemy* FindEnemy(Character character)
{
    const auto found = std::ranges::find(ENEMIES, character, &Enemy::character);
    return found == std::end(ENEMIES) ? nullptr : &*found;
}

/// A robot's template id, "COMBAT_" and its name, back to the robot.
std::optional<Character> CharacterOfTemplate(const std::string& templateId)
{
    // Rebuilds each known id and compares, rather than cutting the prefix off the given one, so an
    // unknown or malformed id simply finds nothing. Enemies are found as well as robots. A caller
    // that needs one of the two must check which it got, as `StartFight` does with `RobotOf` and
    // `Join` with `FindEnemy`.
    for (const Robot& robot : Robots())
        if ("COMBAT_" + EnumName(robot.character) == templateId)
            return robot.character;
    for (const Enemy& enemy : ENEMIES)
        if ("COMBAT_" + EnumName(enemy.character) == templateId)
            return enemy.character;
    return std::nullopt;
}

// The name is the player's key in the fight's `Players`, so it must not be empty. The same
// fallback signs the player's emotes.
std::string CodenameOf(Call& call)
{
    const std::string& codename = call.account.Get<Protos::Player::ClientPlayerProto>().Codename;
    return codename.empty() ? "Player" : codename;
}

/// Plays one fight: each step changes the kept record and writes its log entries.
class Fight {
public:
    // Holds nothing but a reference to the kept record, so handlers make one for a single request
    // and drop it. The record must outlive it.
    explicit Fight(SandboxCombat& combat)
        : m_combat(combat)
    {
    }

    // Both look the side up by its key at each call, so the two players must be in the record
    // before a `Fight` deals, logs or moves.
    CombatV2::CombatPlayerV2Proto& Player() { return m_combat.combat.Players[PlayerCodename()]; }
    CombatV2::CombatPlayerV2Proto& EnemyPlayer() { return m_combat.combat.Players[ENEMY_CODENAME]; }
    // Finds the one entry that is no computer player instead of asking the account, so the fight
    // keeps to the name under which it was started. Raid team-mates do not disturb this, because
    // they appear in the shared log and not in `Players`. The result is empty when no such entry
    // exists.
    std::string PlayerCodename() const
    {
        for (const auto& [codename, player] : m_combat.combat.Players)
            if (!player.IsNpc)
                return codename;
        return {};
    }

    // True for a win or a loss alone. A fight that the player walked out of has the state
    // `LEAVE_COMBAT` and does not count as over.
    bool IsOver() const { return m_combat.combat.CombatState == State::END_COMBAT; }

    // Starts a side's turn. Armor is cleared at the holder's own upkeep, so a block outlasts the
    // opponent's turn in between and no longer. Lasting damage comes after the energy and the
    // cooldown and may bring the side down, in which case the fight ends here and no move is
    // entered.
    void UpkeepOf(bool isNpc)
    {
        CombatV2::CombatPlayerV2Proto& side = isNpc ? EnemyPlayer() : Player();
        // A copy, taken before the stats change: the log entry pairs it with the character as it
        // is afterwards, which gives the client both ends of the step.
        const auto before = side.Character.OrDefault().CombatStats;
        auto& character = side.Character.Mutable();
        Set(character, Stat::COMBAT_STAT_ARMOR, 0);
        // At the cap, further energy is lost: 10 and a gain of 1 stay 10.
        Set(character, Stat::COMBAT_STAT_ENERGY,
            std::min(MAX_ENERGY,
                     Get(character, Stat::COMBAT_STAT_ENERGY) + Get(character, Stat::COMBAT_STAT_ENERGIZE_BASE)));
        // This counter runs upward, and the ultimate is ready once it reaches the maximum. With a
        // cooldown of 3 and a start at 0 it goes 1, 2, 3 and stays there. For a side without an
        // ultimate both stats read 0, so it remains 0.
        Set(character, Stat::COMBAT_STAT_ULTIMATE_CURRENT_COOLDOWN,
            std::min(Get(character, Stat::COMBAT_STAT_ULTIMATE_MAX_COOLDOWN),
                     Get(character, Stat::COMBAT_STAT_ULTIMATE_CURRENT_COOLDOWN) + 1));
        RunMultiTurnBehaviors(character);
        Log(side, Action::COMBAT_ACTION_PROCESS_UPKEEP, nullptr, before);
        if (!FaintIfDown(isNpc))
            Enter(isNpc ? State::OPPONENT_PICK_MOVE : State::PICK_MOVE, isNpc);
    }

    /// The move's refusal, or none when it was played.
    template <class Status>
    std::optional<Status> Move(bool isNpc, Action action)
    {
        // The refusals below return before any stat or pile has changed, so a refused move leaves
        // the turn with the same side and can be tried again. They are named in the caller's own
        // status enum, which must have the four names used here.
        CombatV2::CombatPlayerV2Proto& side = isNpc ? EnemyPlayer() : Player();
        CombatPile& pile = isNpc ? m_combat.enemyCards : m_combat.playerCards;
        auto& character = side.Character.Mutable();
        const auto before = character.CombatStats;
        switch (action) {
        case Action::COMBAT_ACTION_USE_CARD: {
            if (pile.draw.empty())
                return Status::ERROR_INVALID_COMBAT_CARD;
            // Copied, because the card leaves the pile below and is still needed afterwards for
            // the discard pile and the log. A reference into the vector would not survive the
            // erase.
            const CombatV2::CombatCardV2Proto card = pile.draw.front();
            const int32_t cost = card.CombatCost.OrDefault().EnergyCost;
            if (Get(character, Stat::COMBAT_STAT_ENERGY) < cost)
                return Status::ERROR_INSUFFICIENT_ENERGY;
            Set(character, Stat::COMBAT_STAT_ENERGY, Get(character, Stat::COMBAT_STAT_ENERGY) - cost);
            Play(card, isNpc);
            // The front is still the played card, even if playing it added cards to this pile:
            // `Apply` inserts behind the cards in sight.
            pile.draw.erase(pile.draw.begin());
            if (!RemovesItself(card))
                pile.discard.push_back(card);
            // The played card is put on the discard pile first, so it takes part when that pile is
            // shuffled back. With two cards drawn and five discarded, playing one leaves a single
            // card, and the six discards then go under it.
            Draw(pile, isNpc);
            Log(side, action, &card, before);
            break;
        }
        case Action::COMBAT_ACTION_DISCARD_CARD: {
            if (pile.draw.empty())
                return Status::ERROR_INVALID_COMBAT_CARD;
            const CombatV2::CombatCardV2Proto card = pile.draw.front();
            // Recharging costs nothing and gives 2, up to the cap: from 9 energy it leads to 10.
            // The card's behaviours are not run, so a recharged scrap card goes to the discards
            // and comes back later, while a played one is gone.
            Set(character, Stat::COMBAT_STAT_ENERGY,
                std::min(MAX_ENERGY, Get(character, Stat::COMBAT_STAT_ENERGY) + RECHARGE_ENERGY));
            pile.draw.erase(pile.draw.begin());
            pile.discard.push_back(card);
            Draw(pile, isNpc);
            Log(side, action, &card, before);
            break;
        }
        // The ultimate belongs to the character and not to a pile, so the hand stays as it is. It
        // is paid for with its cooldown: the counter must have reached the card's cost and falls
        // back to 0.
        case Action::COMBAT_ACTION_USE_ULTIMATE_ABILITY: {
            if (!character.UltimateCombatCard)
                return Status::ERROR_INVALID_COMBAT_CARD;
            const CombatV2::CombatCardV2Proto card = *character.UltimateCombatCard;
            if (Get(character, Stat::COMBAT_STAT_ULTIMATE_CURRENT_COOLDOWN)
                < card.CombatCost.OrDefault().TurnCooldownCost)
                return Status::ERROR_ULTIMATE_ABILITY_ON_COOLDOWN;
            Set(character, Stat::COMBAT_STAT_ULTIMATE_CURRENT_COOLDOWN, 0);
            Play(card, isNpc);
            Log(side, action, &card, before);
            break;
        }
        default:
            return Status::ERROR_INVALID_COMBAT_ACTION;
        }
        // A card may have changed either side's attack or deck.
        Show(m_combat.playerCards, false);
        // Both sides are refreshed whoever moved, since a scrap card may have landed in the other
        // side's pile.
        Show(m_combat.enemyCards, true);
        // The mover's opponent is tested first. If it is down, the test ends the fight and the
        // rest is skipped, so one fight does not get two results. Otherwise the turn passes: after
        // the player's move comes the opponent's upkeep with the enemy active, and after the
        // enemy's move the player's.
        if (!FaintIfDown(!isNpc) && !FaintIfDown(isNpc))
            Enter(isNpc ? State::UPKEEP : State::OPPONENT_UPKEEP, !isNpc);
        return std::nullopt;
    }

    /// The computer's choice: the card in hand when it can pay for it, unless the seed says to recharge.
    Action EnemyChoice()
    {
        // An empty pile leads to a recharge, which `Move` then refuses for want of a card.
        const CombatV2::CombatCardV2Proto* card =
            m_combat.enemyCards.draw.empty() ? nullptr : &m_combat.enemyCards.draw.front();
        const bool canPay = card
                            && Get(EnemyPlayer().Character.Mutable(), Stat::COMBAT_STAT_ENERGY)
                                   >= card->CombatCost.OrDefault().EnergyCost;
        // The roll is made only when the card can be paid for, because the left side is tested
        // first. Turning the two around would use up a roll in more cases and so change all the
        // later ones of a seeded fight. Of the five faces, 0 means recharge and 1 to 4 mean play.
        return canPay && Roll(ENEMY_RECHARGE_ODDS) != 0 ? Action::COMBAT_ACTION_USE_CARD
                                                        : Action::COMBAT_ACTION_DISCARD_CARD;
    }

    // Marks the fight as left even when it is already over, but then keeps the end state, which
    // `Rewards` asks for. A fight left midway gets a state in which `Step` and `Rewards` refuse to
    // go on.
    void Leave()
    {
        m_combat.hasLeft = true;
        CombatV2::CombatPlayerV2Proto& player = Player();
        Log(player, Action::COMBAT_ACTION_LEAVE_COMBAT, nullptr, player.Character.OrDefault().CombatStats);
        if (!IsOver())
            m_combat.combat.CombatState = State::LEAVE_COMBAT;
    }

    /// A raid team-mate's card on the enemy, which the shared log tells the player. The enemy's fall ends the fight
    /// in the team's favour.
    void StrikeFromTeammate(const CombatV2::CombatPlayerV2Proto& teammate, const CombatV2::CombatCardV2Proto& card)
    {
        auto& enemy = EnemyPlayer().Character.Mutable();
        // The health is read before and after, because the loss can be smaller than the roll:
        // armor takes its part, and health stops at 0. A hit of 30 on an enemy with 20 health and
        // no armor is logged as -20.
        const int32_t before = Get(enemy, Stat::COMBAT_STAT_CURRENT_HEALTH);
        Hurt(enemy, TEAMMATE_DAMAGE + Roll(TEAMMATE_DAMAGE_SPREAD), false);
        const int32_t after = Get(enemy, Stat::COMBAT_STAT_CURRENT_HEALTH);
        auto& log = m_combat.combat.SharedCombatLog;
        // The shared log numbers its entries apart from the combat log, from 1 and one up from the
        // last, so the two need separate cursors.
        log.push_back({.CombatPlayer = teammate,
                       .CombatAction = Action::COMBAT_ACTION_USE_CARD,
                       .CombatCard = card,
                       .Id = log.empty() ? 1 : log.back().Id + 1,
                       .SharedCombatLogMetdata = CombatV2::SharedCombatLogMetadataProto{.DeltaHealth = after - before},
                       .CharacterStatsBeforeCombatAction = teammate.Character.OrDefault().CombatStats});
        // The state is not touched: strikes come once the player has fainted, when it is
        // `END_COMBAT` already. Turning the loss into a win is what stops further strikes, as
        // `TeamFightingOn` asks for a lost fight.
        if (after <= 0)
            m_combat.combat.CombatResult = Result::COMBAT_RESULT_WIN;
    }

    /// A scripted deck keeps its order.
    void Deal(CombatPile& pile, bool isNpc, bool shuffles = true)
    {
        // The top two cards become the hand, so the order must be final before `Show`. The
        // character has to be in the record by then, as `Show` writes to it.
        if (shuffles)
            Shuffle(pile.draw);
        Show(pile, isNpc);
    }

    // Comes after the dealing, because an entry copies the whole player and so carries the opening
    // hand.
    void LogJoin()
    {
        for (auto& [codename, player] : m_combat.combat.Players)
            Log(player, Action::COMBAT_ACTION_JOIN_COMBAT, nullptr, player.Character.OrDefault().CombatStats);
    }

    // A stat that was not set reads as 0, which the rules count on: an enemy has no cooldown stats
    // and still goes through the same upkeep.
    static int32_t Get(const CombatV2::CombatCharacterV2Proto& character, Stat stat)
    {
        const int32_t* value = character.CombatStats.TryGet(StatKey(stat));
        return value ? *value : 0;
    }
    static void Set(CombatV2::CombatCharacterV2Proto& character, Stat stat, int32_t value)
    {
        character.CombatStats[StatKey(stat)] = value;
    }

private:
    /// A seeded number below the faces: the fight's seed and how many rolls came before, mixed.
    int Roll(int faces)
    {
        // There is no generator to keep between requests: a number depends on the seed and the
        // running count only, and the count goes up with each call. The same moves on the same
        // seed therefore give the same fight. The unsigned arithmetic may wrap, which is well
        // defined. `faces` must be above 0, as it is the divisor.
        uint64_t mixed = uint64_t(m_combat.seed) * 0x9E3779B97F4A7C15ull + uint64_t(m_combat.rolls++);
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
        mixed ^= mixed >> 31;
        return int(mixed % uint64_t(faces));
    }

    // Walks from the back and swaps each place with one at or before it, which gives every order
    // its turn. Four cards take rolls of 4, 3 and 2 faces; a pile of one or none takes no roll.
    void Shuffle(std::vector<CombatV2::CombatCardV2Proto>& cards)
    {
        for (size_t i = cards.size(); i > 1; --i)
            std::swap(cards[i - 1], cards[size_t(Roll(int(i)))]);
    }

    /// Keeps two cards in sight: the discards go back under the pile, shuffled, when it runs short.
    void Draw(CombatPile& pile, bool isNpc)
    {
        // The discards are shuffled among themselves and put underneath, not mixed with what is
        // left. The card that the client was already shown as the next one thus really comes next.
        // With both piles too small, fewer than two cards stay in sight.
        if (pile.draw.size() < 2 && !pile.discard.empty()) {
            Shuffle(pile.discard);
            pile.draw.insert(pile.draw.end(), pile.discard.begin(), pile.discard.end());
            pile.discard.clear();
        }
        Show(pile, isNpc);
    }

    /// The hand as the side's character shows it, with the card numbers at its current attack.
    void Show(CombatPile& pile, bool isNpc)
    {
        // Must follow any change to a pile or to a side's attack, because the character holds
        // copies of the cards in sight and not references. The whole pile is redescribed, so a
        // card is right when it comes up later.
        auto& character = (isNpc ? EnemyPlayer() : Player()).Character.Mutable();
        const int32_t attackBase = Get(character, Stat::COMBAT_STAT_ATTACK_BASE);
        for (auto& card : pile.draw)
            Redescribe(card, attackBase);
        if (character.UltimateCombatCard)
            Redescribe(*character.UltimateCombatCard, attackBase);
        auto& deck = character.CombatDeck.Mutable();
        // Cleared first, so that a pile with fewer than two cards does not leave an old card in
        // the hand.
        deck.CurrentCard.Reset();
        deck.NextCard.Reset();
        if (!pile.draw.empty())
            deck.CurrentCard = pile.draw[0];
        if (pile.draw.size() > 1)
            deck.NextCard = pile.draw[1];
        // Counts the two cards in sight as well, but not the discards.
        deck.CardsInDeck = int32_t(pile.draw.size());
    }

    /// What a card deals follows its holder's attack.
    static void Redescribe(CombatV2::CombatCardV2Proto& card, int32_t attackBase)
    {
        // Picks out the cards whose first behaviour hits the opponent, the same case in which
        // `Apply` adds the attack. Corrode aims at its holder and keeps its text. The number is
        // worked out anew from the card's own damage: 10 with an attack of 4 reads 14 however
        // often this runs, where adding to the displayed value would pile up.
        auto* description = card.CombatCardDisplay ? card.CombatCardDisplay->BehaviorDescription.Get() : nullptr;
        const auto* attack = card.Behaviors.empty() ? nullptr : card.Behaviors[0].AttackBehavior().Get();
        if (!description || !attack || attack->Target != Target::COMBAT_TARGET_OPPONENT)
            return;
        for (auto& [index, arg] : card.CombatCardDisplay.Mutable().BehaviorDescription.Mutable().FormatArgs)
            if (arg.Key == Key::CARD_ATTACK_DAMAGE)
                arg.Value.Mutable().SetInt32(attack->Damage() + attackBase);
    }

    // Looks through all the behaviours, since the scrap card carries this one second, after its
    // attack. `Move` uses the answer to keep the card off the discard pile.
    static bool RemovesItself(const CombatV2::CombatCardV2Proto& card)
    {
        return std::ranges::any_of(card.Behaviors, [](const auto& behavior) {
            return behavior.BehaviorCase()
                   == CombatV2::CombatCardBehaviorV2Proto::BehaviorOneofCase::RemoveFromDeckBehavior;
        });
    }

    // Runs a card's behaviours in order. One meant to last is not applied now but handed to its
    // holder, to act at that side's upkeeps.
    void Play(const CombatV2::CombatCardV2Proto& card, bool isNpc)
    {
        auto& self = (isNpc ? EnemyPlayer() : Player()).Character.Mutable();
        auto& opponent = (isNpc ? Player() : EnemyPlayer()).Character.Mutable();
        for (const auto& behavior : card.Behaviors) {
            if (behavior.AddAsMultiTurn) {
                const auto& target = behavior.AddMultiTurnTarget.OrDefault();
                auto& holder = target.Target == Target::COMBAT_TARGET_OPPONENT ? opponent : self;
                // The stored copy drops its lasting marks and becomes an ordinary behaviour, with
                // the turns kept beside it. Its inner target, self, now means the holder.
                CombatV2::CombatCardBehaviorV2Proto lasting = behavior;
                lasting.AddAsMultiTurn = false;
                lasting.AddMultiTurnTarget.Reset();
                holder.MultiTurnBehaviors.Mutable().UpkeepBehaviors.push_back(
                    {.RemainingTurns = target.Turns, .Behavior = lasting});
                continue;
            }
            Apply(behavior, self, opponent, isNpc);
        }
    }

    void Apply(const CombatV2::CombatCardBehaviorV2Proto& behavior, CombatV2::CombatCharacterV2Proto& self,
               CombatV2::CombatCharacterV2Proto& opponent, bool isNpc)
    {
        using Case = CombatV2::CombatCardBehaviorV2Proto::BehaviorOneofCase;
        switch (behavior.BehaviorCase()) {
        case Case::AttackBehavior: {
            const auto& attack = *behavior.AttackBehavior();
            auto& target = attack.Target == Target::COMBAT_TARGET_SELF ? self : opponent;
            // The attacker's bonus counts for hits on the opponent only. A hit of 10 with an
            // attack of 4 takes 14 there, while damage to oneself keeps its plain number.
            const int32_t bonus =
                attack.Target == Target::COMBAT_TARGET_SELF ? 0 : Get(self, Stat::COMBAT_STAT_ATTACK_BASE);
            Hurt(target, attack.Damage() + bonus, attack.BypassArmor);
            break;
        }
        case Case::DefendBehavior:
            Set(self, Stat::COMBAT_STAT_ARMOR, Get(self, Stat::COMBAT_STAT_ARMOR) + behavior.DefendBehavior()->Armor());
            break;
        case Case::ModifyStatBehavior: {
            const auto& modify = *behavior.ModifyStatBehavior();
            const auto& target = modify.Target.OrDefault();
            // Any target other than the opponent, an unset one included, falls to the side that
            // played the card.
            auto& holder = target.Target == Target::COMBAT_TARGET_OPPONENT ? opponent : self;
            Set(holder, target.Stat, Get(holder, target.Stat) + modify.StatDelta);
            break;
        }
        // The target is seen from the player of the card, so it is turned into a pile first. When
        // the enemy plays it at its opponent, `isNpc` is true and `pileIsNpc` becomes false: the
        // cards go to the player. `Move` refreshes both hands afterwards, so this does not call
        // `Show`.
        case Case::AddToDeckBehavior: {
            const auto& add = *behavior.AddToDeckBehavior();
            const bool toOpponent = add.Target == Target::COMBAT_TARGET_OPPONENT;
            const bool pileIsNpc = toOpponent ? !isNpc : isNpc;
            CombatPile& pile = pileIsNpc ? m_combat.enemyCards : m_combat.playerCards;
            for (int32_t copy = 0; copy < add.Count; ++copy) {
                const auto source = Source([](auto& s) { s.SetIsAddToDeckBehavior(true); });
                // Behind the two cards in sight, somewhere in the rest of the pile.
                const size_t at = std::min(pile.draw.size(), size_t(2 + Roll(int(pile.draw.size()) + 1)));
                // In a pile of five, the roll gives 2 to 7, cut to 5: the card lands at index 2 to
                // 5, the bottom being the likeliest. A pile of two or fewer gets it at the end.
                // The size is read again for each copy, as the previous one has made the pile
                // longer.
                pile.draw.insert(pile.draw.begin() + std::ptrdiff_t(at), WireCard(SpecOf(SCRAP), 0, source));
            }
            break;
        }
        // Removal from the deck lands here and does nothing: `Move` deals with it when it decides
        // about the discard pile.
        default:
            break;
        }
    }

    // Armor is used up before health. With 8 armor, a hit of 10 leaves no armor and takes 2
    // health, and a hit of 5 leaves 3 armor and the health untouched. Health stops at 0, which
    // `FaintIfDown` takes as down.
    static void Hurt(CombatV2::CombatCharacterV2Proto& target, int32_t damage, bool bypassArmor)
    {
        if (!bypassArmor) {
            const int32_t armor = Get(target, Stat::COMBAT_STAT_ARMOR);
            const int32_t absorbed = std::min(armor, damage);
            Set(target, Stat::COMBAT_STAT_ARMOR, armor - absorbed);
            damage -= absorbed;
        }
        Set(target, Stat::COMBAT_STAT_CURRENT_HEALTH,
            std::max(0, Get(target, Stat::COMBAT_STAT_CURRENT_HEALTH) - damage));
    }

    /// The behaviours that act at the holder's upkeep: each once, then one turn fewer.
    void RunMultiTurnBehaviors(CombatV2::CombatCharacterV2Proto& holder)
    {
        // Returns early so that `Mutable` does not create an empty list on a side that holds
        // nothing.
        if (!holder.MultiTurnBehaviors)
            return;
        auto& lasting = holder.MultiTurnBehaviors.Mutable().UpkeepBehaviors;
        // Attacks are the one kind that acts here; another kind would just run out its turns.
        // Spent entries are removed after the loop, since erasing inside it would upset the
        // iteration. With 3 turns the counter goes 2, 1, 0, so the entry acts three times and is
        // dropped at the third upkeep.
        for (auto& behavior : lasting) {
            if (const auto* attack = behavior.Behavior.OrDefault().AttackBehavior().Get())
                Hurt(holder, attack->Damage(), attack->BypassArmor);
            --behavior.RemainingTurns;
        }
        std::erase_if(lasting, [](const auto& behavior) { return behavior.RemainingTurns <= 0; });
    }

    /// Ends the fight when that side is down.
    bool FaintIfDown(bool isNpc)
    {
        // Answers true for a fight that has already ended, so that the callers do not enter a new
        // turn over the end state, and a second faint is not logged.
        if (IsOver())
            return true;
        CombatV2::CombatPlayerV2Proto& side = isNpc ? EnemyPlayer() : Player();
        if (Get(side.Character.OrDefault(), Stat::COMBAT_STAT_CURRENT_HEALTH) > 0)
            return false;
        // The tutorial's Corviel falls to the finishing blow, but its story plays the end and then closes the fight.
        if (isNpc && m_combat.combat.CombatType == Type::COMBAT_TYPE_TUTORIAL_STANDARD)
            return false;
        Log(side, Action::COMBAT_ACTION_FAINT, nullptr, side.Character.OrDefault().CombatStats);
        m_combat.combat.CombatState = State::END_COMBAT;
        m_combat.combat.CombatResult = isNpc ? Result::COMBAT_RESULT_WIN : Result::COMBAT_RESULT_LOSE;
        // The end is reported with the player as the active side, whoever fell.
        m_combat.combat.ActivePlayer = PlayerCodename();
        return true;
    }

    // The state and the active player change together, since the client reads both. The caller
    // must pass a state that belongs to the side it names.
    void Enter(State state, bool isNpcActive)
    {
        m_combat.combat.CombatState = state;
        m_combat.combat.ActivePlayer = isNpcActive ? std::string(ENEMY_CODENAME) : PlayerCodename();
    }

    // The entry copies the player as it stands now, so call this after the step's changes, with
    // the stats saved before them. The ids rise by one within the fight, which is what the cursors
    // in `After` rely on.
    void Log(const CombatV2::CombatPlayerV2Proto& player, Action action, const CombatV2::CombatCardV2Proto* card,
             const OrderedMap<int32_t, int32_t>& statsBefore)
    {
        CombatV2::CombatLogEntryV2Proto entry{.CombatPlayer = player,
                                              .CombatAction = action,
                                              .Id = m_combat.nextLogId++,
                                              .CharacterStatsBeforeCombatAction = statsBefore};
        if (card)
            entry.CombatCard = *card;
        m_combat.combat.CombatLog.push_back(std::move(entry));
    }

    SandboxCombat& m_combat;
};

/// A side's robot at the start: its combat template's numbers, and for the player the loadout's health.
CombatV2::CombatPlayerV2Proto Combatant(const std::string& codename, bool isNpc,
                                        const Protos::Settings::ClientCombatCharacterV2TemplateProto& numbers,
                                        int32_t health, int32_t maxHealth,
                                        std::optional<CombatV2::CombatCardV2Proto> ultimate)
{
    // The health comes in apart from the template, because a robot brings what its last fights
    // left it, while an enemy starts full. The remaining numbers are the template's, for both
    // sides alike.
    CombatV2::CombatPlayerV2Proto player{.Codename = codename, .IsNpc = isNpc};
    auto& character = player.Character.Mutable();
    const auto& display = numbers.CombatCharacterDisplay.OrDefault();
    character.CombatCharacterDisplay =
        CombatV2::CombatCharacterDisplayV2Proto{.DisplayName = display.DisplayName, .Alignment = display.Alignment};
    character.AlternateMode = numbers.AlternateMode;
    Fight::Set(character, Stat::COMBAT_STAT_CURRENT_HEALTH, health);
    Fight::Set(character, Stat::COMBAT_STAT_MAX_HEALTH, maxHealth);
    Fight::Set(character, Stat::COMBAT_STAT_ATTACK_BASE, numbers.BaseAttack);
    Fight::Set(character, Stat::COMBAT_STAT_DEFEND_BASE, numbers.BaseDefend);
    Fight::Set(character, Stat::COMBAT_STAT_ENERGIZE_BASE, numbers.BaseEnergize);
    Fight::Set(character, Stat::COMBAT_STAT_ARMOR, numbers.BaseArmor);
    Fight::Set(character, Stat::COMBAT_STAT_ENERGY, numbers.BaseEnergy);
    // Without an ultimate the two cooldown stats stay unset and read as 0. The maximum is the
    // card's own cost, the same number that `Move` compares with, so the counter can reach it.
    if (ultimate) {
        Fight::Set(character, Stat::COMBAT_STAT_ULTIMATE_CURRENT_COOLDOWN, numbers.UltimateCurrentCooldown);
        Fight::Set(character, Stat::COMBAT_STAT_ULTIMATE_MAX_COOLDOWN,
                   ultimate->CombatCost.OrDefault().TurnCooldownCost);
        character.UltimateCombatCard = *ultimate;
    }
    return player;
}

/// A character's combat template, by its id.
std::optional<Protos::Settings::ClientCombatCharacterV2TemplateProto> CombatTemplateOf(Call& call,
                                                                                       const std::string& id)
{
    // An unknown id and the id of some other kind of template both give nothing, so callers have
    // one case to handle.
    const std::optional<Template> found = call.server.State<TemplateCatalog>()->TryGet(id);
    if (!found || !found->ClientCombatCharacterTemplate())
        return std::nullopt;
    return *found->ClientCombatCharacterTemplate();
}

/// The player's cards: each card slot's, or the companion's that sits in it, at its level, twice over.
std::vector<CombatV2::CombatCardV2Proto> PlayerDeck(Call& call,
                                                    const Protos::characterloadout::CharacterLoadoutProto& loadout)
{
    const std::optional<Robot> robot = RobotOf(loadout.Character);
    std::vector<CombatV2::CombatCardV2Proto> cards;
    if (!robot)
        return cards;
    PlayerInventory inventory(call);
    const std::vector<Protos::characterloadout::CharacterCombatCardSlot> slots = CardSlotsOf(*robot);
    for (const auto& slot : loadout.CombatCardSlot) {
        std::optional<CombatV2::CombatCardV2Proto> card;
        const auto* replacement = slot.Replacement.Get();
        // A companion takes the slot only if its kind is known and the player has it. Otherwise
        // `card` stays empty and the robot's own card steps in below, so a replacement that no
        // longer holds does not shrink the deck.
        if (replacement && replacement->Exists
            && replacement->TypeCase()
                   == Protos::characterloadout::CharacterCombatCardSlotReplacementProto::TypeOneofCase::TinkrelType) {
            const auto type = replacement->TinkrelType();
            const TinkrelKind* kind = FindTinkrelKind(type);
            const auto tinkrel = TinkrelOf(inventory, type);
            if (kind && tinkrel)
                card = WireCard(SpecOf(*kind, std::clamp(tinkrel->Level, 1, 3)), 0,
                                Source([&](auto& s) { s.SetTinkrelType(type); }));
        }
        if (!card) {
            // The slot's place in `CardSlotsOf` serves as the index of the robot's card, so the
            // slots and the cards of the deck must be listed in the same order.
            const size_t index = size_t(std::ranges::find(slots, slot.CharacterCombatCardSlot) - slots.begin());
            if (const RobotCard* robotCard = FindRobotCard(loadout.Character, index))
                card = WireCard(SpecOf(*robotCard, slot.Level), 0, Source([&](auto& s) {
                                    s.SetCharacterCombatCardSlot(
                                        {.CharacterCombatCardSlot = slot.CharacterCombatCardSlot, .Level = slot.Level});
                                }));
        }
        // A slot that yields no card is passed over. Five filled slots make ten cards.
        if (card)
            for (int copy = 0; copy < DECK_COPIES; ++copy)
                cards.push_back(*card);
    }
    return cards;
}

std::optional<CombatV2::CombatCardV2Proto>
PlayerUltimate(const Protos::characterloadout::CharacterLoadoutProto& loadout)
{
    const std::optional<Robot> robot = RobotOf(loadout.Character);
    const auto* slot = loadout.UltimateAbilitySlot.Get();
    if (!robot || !slot)
        return std::nullopt;
    // Ultimates follow the ordinary cards in the robot's deck. The robot's first one gives a
    // distance of 0 and thus the index `ROBOT_ULTIMATE_CARDS`, the second the index after it. This
    // needs the two enum values to be neighbours.
    const size_t index = ROBOT_ULTIMATE_CARDS + size_t(int32_t(slot->ActiveUltimate) - int32_t(robot->firstUltimate));
    const RobotCard* card = FindRobotCard(loadout.Character, index);
    if (!card)
        return std::nullopt;
    // Ultimates are dealt at level 1, whatever the levels of the card slots.
    return WireCard(SpecOf(*card, 1), 0, Source([&](auto& s) { s.SetCharacterUltimateAbilitySlot(*slot); }));
}

// Gives 3 + 2 + 2 + 2 = 9 cards, the same for every enemy and still in the table's order, which
// `Deal` then shuffles.
std::vector<CombatV2::CombatCardV2Proto> EnemyDeck()
{
    std::vector<CombatV2::CombatCardV2Proto> cards;
    const auto source = Source([](auto& s) { s.SetIsCharacterDefaultDeck(true); });
    for (const EnemyCard& card : ENEMY_CARDS)
        for (int copy = 0; copy < card.copies; ++copy)
            cards.push_back(WireCard(SpecOf(card), 0, source));
    return cards;
}

// Eight cards, four attacks and four blocks, already in their order. They must be dealt without
// shuffling, or the story's steps no longer meet the card that they speak of.
std::vector<CombatV2::CombatCardV2Proto> TutorialDeck()
{
    std::vector<CombatV2::CombatCardV2Proto> cards;
    const auto source = Source([](auto& s) { s.SetIsCharacterDefaultDeck(true); });
    for (const size_t draw : TUTORIAL_DRAWS)
        cards.push_back(WireCard(SpecOf(TUTORIAL_CARDS[draw]), 0, source));
    return cards;
}

/// The combat as a reply carries it: the log entries and emotes after the client's cursors.
CombatV2::CombatV2Proto After(const SandboxCombat& combat, int64_t lastLogEntryId, int64_t lastEmoteId = 0,
                              int64_t lastSharedLogEntryId = 0)
{
    // Trims a copy, so the kept record holds its whole history and a client that lost its place
    // can ask again from 0. A cursor names the last entry already seen: with 4, entries 3 and 4
    // are dropped and 5 is sent.
    CombatV2::CombatV2Proto reply = combat.combat;
    std::erase_if(reply.CombatLog, [&](const auto& entry) { return entry.Id <= lastLogEntryId; });
    std::erase_if(reply.SharedCombatLog, [&](const auto& entry) { return entry.Id <= lastSharedLogEntryId; });
    std::erase_if(reply.SharedEmoteLog, [&](const auto& entry) { return entry.Id <= lastEmoteId; });
    return reply;
}

/// As `After`, by a request's cursors.
template <class Request>
CombatV2::CombatV2Proto AfterCursors(const SandboxCombat& combat, const Request& request)
{
    // Works for any request that has these three fields, as the request types share no base.
    return After(combat, request.LastCombatLogEntryId, request.LastSharedEmoteLogEntryId,
                 request.LastSharedCombatLogEntryId);
}

CombatsState& Combats(Call& call)
{
    return call.account.Get<CombatsState>();
}

// Looks among the caller's own fights, so the id of another account's fight is unknown here. Null
// means no such fight.
SandboxCombat* FindCombat(Call& call, const std::string& combatId)
{
    return Combats(call).combats.TryGet(combatId);
}

/// The fight that the player has joined and neither finished nor left.
SandboxCombat* ActiveCombat(Call& call)
{
    // A finished fight does not count, even if its rewards still wait, so the player may start the
    // next one first.
    for (auto& [id, combat] : Combats(call).combats)
        if (!combat.hasLeft && combat.combat.CombatState != State::END_COMBAT)
            return &combat;
    return nullptr;
}

// The separator keeps pairs apart: spawnpoint 1 in cycle 23 is "1:23", spawnpoint 12 in cycle 3 is
// "12:3". `Rewards` writes the key, and `Join` and `IsBeaten` look it up, so they must all build
// it here.
std::string EncounterKey(int64_t spawnpointId, int64_t spawnCycle)
{
    return std::to_string(spawnpointId) + ":" + std::to_string(spawnCycle);
}

/// The robot's health after the fight, which its loadout keeps.
Protos::characterloadout::CharacterLoadoutProto KeepHealth(Call& call, SandboxCombat& combat)
{
    // Writes the health left in the fight back to the loadout, from which the next fight starts.
    // `Leave` and `Rewards` both call it, as a fight may end either way; a fainted robot is stored
    // with 0. If nothing could be set, the reply gets an empty loadout.
    Fight fight(combat);
    const int32_t health = Fight::Get(fight.Player().Character.OrDefault(), Stat::COMBAT_STAT_CURRENT_HEALTH);
    return SetRobotHealth(call.server, call.account, Character(combat.playerCharacter), float(health))
        .value_or(Protos::characterloadout::CharacterLoadoutProto{});
}

/// Stands the player's robot of that combat template against the enemy, or says why it cannot fight.
CombatV2::JoinNpcCombatV2OutProto StartFight(Call& call, const CombatV2::JoinNpcCombatV2Proto& request,
                                             const std::string& playerTemplate, Character enemy, Type type)
{
    using Status = CombatV2::JoinNpcCombatV2OutProto_Result;
    // All the refusals come before a number is taken or a record made, so a refused request leaves
    // the player's fights as they were. The id may also name an enemy, hence the second test with
    // `RobotOf`.
    const std::optional<Character> robot = CharacterOfTemplate(playerTemplate);
    if (!robot || !RobotOf(*robot))
        return {.Result = Status::ERROR_INVALID_COMBAT_CHARACTER};
    const std::optional<RobotHealth> health = RobotHealthOf(call.server, call.account, *robot);
    if (!health)
        return {.Result = Status::ERROR_CHARACTER_LOADOUT_NOT_IN_INVENTORY};
    if (health->health <= 0)
        return {.Result = Status::ERROR_UNABLE_TO_JOIN_COMBAT};

    const auto& loadouts = call.account.Get<CharacterLoadoutsState>().loadouts;
    // The lookup is dereferenced without a test. It relies on the health having been found above,
    // which stands for the loadout being there, so that check must stay in front.
    const Protos::characterloadout::CharacterLoadoutProto& loadout = *loadouts.TryGet(int32_t(*robot));
    const auto mine = CombatTemplateOf(call, playerTemplate);
    const auto foe = CombatTemplateOf(call, "COMBAT_" + EnumName(enemy));
    if (!mine)
        return {.Result = Status::ERROR_INVALID_COMBAT_CHARACTER};
    if (!foe)
        return {.Result = Status::ERROR_INVALID_NPC_COMBAT_CHARACTER};
    CombatsState& combats = Combats(call);
    const int64_t number = combats.nextCombatId++;
    const std::string id = "combat-" + std::to_string(number);
    SandboxCombat& combat = combats.combats[id];
    // Kept for the end of the fight: `Rewards` takes the beaten spawnpoint and the raid's floor
    // from it, and the team-mates are found through it.
    combat.join = request;
    combat.playerCharacter = int32_t(*robot);
    // The rules' seed and the fight's number together make the seed: 7 and the third fight give
    // 7003. Fights differ from one another, yet the same rules' seed repeats them in the same
    // order.
    combat.seed = call.server.State<CombatRules>()->seed * 1000 + number;
    combat.combat.CombatId = id;
    combat.combat.CombatType = type;
    const std::string codename = CodenameOf(call);
    combat.combat.Players[codename] = Combatant(codename, false, *mine, int32_t(std::lround(health->health)),
                                                health->maximum, PlayerUltimate(loadout));
    // Only a raid's fight carries a count of revives. `ReviveForTheFloor` has run by now, so the
    // count already leaves out one spent on this join.
    if (const auto* raid = request.RaidParams().Get())
        combat.combat.Players[codename].RaidAutorevivesRemaining = Raids::AutoRevivesOf(call, *raid);
    combat.combat.Players[ENEMY_CODENAME] =
        Combatant(ENEMY_CODENAME, true, *foe, foe->MaxHealth, foe->MaxHealth, std::nullopt);
    const bool isTutorial = type == Type::COMBAT_TYPE_TUTORIAL_STANDARD;
    // The piles are filled after both characters stand in the record, and the dealing and the join
    // entries follow: each of these steps reads what the one before has written.
    combat.playerCards.draw = isTutorial ? TutorialDeck() : PlayerDeck(call, loadout);
    combat.enemyCards.draw = EnemyDeck();
    Fight fight(combat);
    fight.Deal(combat.playerCards, false, !isTutorial);
    fight.Deal(combat.enemyCards, true);
    fight.LogJoin();
    // The player begins, with its upkeep.
    combat.combat.CombatState = State::UPKEEP;
    // The fight opens in the upkeep, so the client's first step must be that and not a move. The
    // reply carries the log from its start.
    combat.combat.ActivePlayer = codename;
    return {.Result = Status::SUCCESS, .Combat = After(combat, 0)};
}

// Raid team-mates.

/// A scripted team-mate as a raid fight shows it: its robot at the team-mate's level, with the health it brought.
CombatV2::CombatPlayerV2Proto TeammatePlayer(Call& call, const RaidTeammate& teammate)
{
    const std::optional<Robot> robot = RobotOf(teammate.character);
    // The robot gains 20 health with each level: one with 680 at level 1 has 680 + 3 * 20 = 740 at
    // level 4. A level below 1 counts as 1, and an unknown robot as 0. The maximum below is at
    // least the health brought, so the bar cannot be overfull.
    const int32_t levelHealth = robot ? robot->health + 20 * (std::max(teammate.robotLevel, 1) - 1) : 0;
    // Without a template the team-mate still appears, with default numbers. Its stats are for
    // display, as the strike's damage comes from the constants.
    const auto numbers = CombatTemplateOf(call, "COMBAT_" + EnumName(teammate.character));
    CombatV2::CombatPlayerV2Proto player =
        Combatant(teammate.codename, false, numbers.value_or(Protos::Settings::ClientCombatCharacterV2TemplateProto{}),
                  teammate.health, std::max(teammate.health, levelHealth), std::nullopt);
    player.RaidAutorevivesRemaining = RaidWorld::AUTO_REVIVES;
    return player;
}

/// The card that a team-mate plays: the first of its robot's deck, at its robot's level.
CombatV2::CombatCardV2Proto TeammateCard(const RaidTeammate& teammate)
{
    // The card is what the log displays and does not set the damage of the strike. A robot without
    // a first card gives an empty one.
    const RobotCard* card = FindRobotCard(teammate.character, 0);
    if (!card)
        return {};
    return WireCard(SpecOf(*card, std::max(teammate.robotLevel, 1)), 0,
                    Source([](auto& s) { s.SetIsCharacterDefaultDeck(true); }));
}

/// The team-mates still fighting the floor on which the player fainted, who has neither left nor taken its rewards;
/// none when the fight is over for everyone.
std::vector<RaidTeammate> TeamFightingOn(Call& call, const SandboxCombat& combat)
{
    // The five conditions are those under which a strike still matters. A win stops it, and so
    // does collecting the rewards: from then on the result has been paid out and must not change.
    const auto* raid = combat.join.RaidParams().Get();
    if (!raid || combat.hasLeft || combat.hasCollectedRewards || combat.combat.CombatState != State::END_COMBAT
        || combat.combat.CombatResult != Result::COMBAT_RESULT_LOSE)
        return {};
    return Raids::TeamOf(call, *raid);
}

/// Once the player has fainted on a raid's floor, the team-mates fight on: at each of the player's polls the next of
/// them in turn strikes the enemy, until the enemy is down and the floor is the team's.
void CarryTheFloor(Call& call, SandboxCombat& combat)
{
    const std::vector<RaidTeammate> team = TeamFightingOn(call, combat);
    if (team.empty())
        return;
    // The length of the shared log serves as the turn counter, since each strike adds one entry.
    // With three team-mates, 0, 1, 2 and 3 entries choose the first, the second, the third and the
    // first again. Nothing else may be written to that log, or the turns would shift.
    const RaidTeammate& striker = team[combat.combat.SharedCombatLog.size() % team.size()];
    Fight(combat).StrikeFromTeammate(TeammatePlayer(call, striker), TeammateCard(striker));
}

/// A robot that fainted on the raid's last floor comes back for this one, with a share of its health, while the
/// player has automatic revives left.
void ReviveForTheFloor(Call& call, const CombatV2::JoinNpcCombatV2Proto_RaidParamsProto& raid,
                       const std::string& playerTemplate)
{
    const std::optional<Character> robot = CharacterOfTemplate(playerTemplate);
    const std::optional<RobotHealth> health =
        robot ? RobotHealthOf(call.server, call.account, *robot) : std::optional<RobotHealth>();
    // Tested before a revive is taken, so a robot that can still fight does not use one up. An
    // unknown robot or one without health data is left for `StartFight` to refuse.
    if (!health || health->health >= 1)
        return;
    if (const std::optional<int32_t> revived = Raids::TakeAutoRevive(call, raid, health->maximum))
        SetRobotHealth(call.server, call.account, *robot, float(*revived));
}

// The handlers.

CombatV2::JoinNpcCombatV2OutProto Join(Call& call, const CombatV2::JoinNpcCombatV2Proto& request)
{
    using Status = CombatV2::JoinNpcCombatV2OutProto_Result;
    using Origin = CombatV2::JoinNpcCombatV2Proto::OriginOneofCase;
    // The running fight is sent along with the refusal, with its whole log, so the client can take
    // it up again.
    if (SandboxCombat* stale = ActiveCombat(call))
        return {.Result = Status::ERROR_ALREADY_JOINED_COMBAT, .Combat = After(*stale, 0)};

    std::string playerTemplate;
    std::optional<Character> enemy;
    std::optional<std::string> encounter;
    Type type = Type::COMBAT_TYPE_STANDARD;
    switch (request.OriginCase()) {
    case Origin::CombatParams: {
        const auto& params = *request.CombatParams();
        if (request.MapObjectId.empty())
            return {.Result = Status::ERROR_MAP_OBJECT_ID_INVALID};
        playerTemplate = params.CombatCharacterV2TemplateId;
        // The enemy follows from the spawnpoint alone, so a second visit meets the same one. The
        // sign is dropped before the remainder is taken: -7 gives 7 % 2 = 1, the hacker.
        enemy = CombatEnemies()[size_t(std::abs(params.CharacterSpawnpointId)) % CombatEnemies().size()];
        // Set for this origin only, which makes spawnpoints the one kind of fight that cannot be
        // repeated within its cycle once won.
        encounter = EncounterKey(params.CharacterSpawnpointId, params.SpawnCycle);
        break;
    }
    case Origin::PatrolParams: {
        const auto& params = *request.PatrolParams();
        if (request.MapObjectId.empty())
            return {.Result = Status::ERROR_MAP_OBJECT_ID_INVALID};
        // Refused here because a negative id would turn into a huge index in the cast below.
        if (params.PatrolId < 0)
            return {.Result = Status::ERROR_INVALID_PATROL_ID};
        playerTemplate = params.CombatCharacterV2TemplateId;
        enemy = CombatEnemies()[size_t(params.PatrolId) % CombatEnemies().size()];
        type = Type::COMBAT_TYPE_PATROL_STANDARD;
        break;
    }
    case Origin::DebugParams:
        playerTemplate = request.DebugParams()->CombatCharacterV2TemplateId;
        enemy = CharacterOfTemplate(request.DebugParams()->NpcCombatCharacterV2TemplateId);
        // The id could also name a robot, which `CharacterOfTemplate` finds too; a robot is not
        // accepted as the enemy.
        if (!enemy || !FindEnemy(*enemy))
            return {.Result = Status::ERROR_INVALID_NPC_COMBAT_CHARACTER};
        type = Type::COMBAT_TYPE_DEBUG_STANDARD;
        break;
    case Origin::RaidParams: {
        const Raids::Floor floor = Raids::FloorOf(call, *request.RaidParams());
        if (!floor.enemy)
            return {.Result = floor.refusal};
        playerTemplate = floor.playerTemplate;
        // Must come before `StartFight`, which turns away a robot with no health left.
        ReviveForTheFloor(call, *request.RaidParams(), playerTemplate);
        enemy = floor.enemy->Character;
        type = Type::COMBAT_TYPE_RAID;
        break;
    }
    default:
        return {.Result = Status::ERROR_INVALID_COMBAT_ORIGIN};
    }
    // Tested after the switch, when the key is known, and before anything is stored. Every branch
    // that gets here has set the enemy, so it can be dereferenced below.
    if (encounter && Combats(call).beaten.TryGet(*encounter))
        return {.Result = Status::ERROR_COMBAT_ALREADY_COMPLETED};
    return StartFight(call, request, playerTemplate, *enemy, type);
}

/// The first-time fight: the buddy with the tutorial's cards against its Corviel, until the player completes that
/// tutorial.
Protos::Tutorial::TutorialJoinNpcCombatV2OutProto
TutorialJoin(Call& call, const Protos::Tutorial::TutorialJoinNpcCombatV2Proto& request)
{
    using Status = Protos::Tutorial::TutorialJoinNpcCombatV2OutProto_Status;
    using Joined = CombatV2::JoinNpcCombatV2OutProto_Result;
    using Tutorial = Protos::Tutorial::Tutorial;
    if (request.Tutorial == Tutorial::TUTORIAL_UNSET)
        return {.Status = Status::ERROR_TUTORIAL_UNSET};
    if (request.Tutorial != Tutorial::TUTORIAL_COMBAT)
        return {.Status = Status::ERROR_NO_GMT_TEMPLATE_FOR_TUTORIAL};
    const auto& completed = call.account.Get<Protos::Player::ClientPlayerProto>().CompletedTutorials;
    // An entry without a completion time does not count as completed, so the fight can be joined
    // again until the time is set.
    if (const auto* tutorial = completed.TryGet(int32_t(request.Tutorial)); tutorial && tutorial->CompletionMs > 0)
        return {.Status = Status::ERROR_TUTORIAL_ALREADY_COMPLETED};
    if (ActiveCombat(call))
        return {.Status = Status::ERROR_INVALID_COMBAT_STATE};
    const auto& buddy = call.account.Get<CharacterLoadoutsState>().buddy;
    if (!buddy.Exists)
        return {.Status = Status::ERROR_NO_COMBAT_PLAYER_TEMPLATE_ID};
    // The request passed on is empty, so the record has neither a spawnpoint nor a raid: `Rewards`
    // then marks no encounter as beaten and reports no floor.
    CombatV2::JoinNpcCombatV2OutProto joined =
        StartFight(call, {}, "COMBAT_" + EnumName(buddy.Character), Character::CHARACTER_CORVIEL_FTUE,
                   Type::COMBAT_TYPE_TUTORIAL_STANDARD);
    // The two replies have their own enums, so the outcome is translated. What has no case here,
    // such as a missing loadout, is reported as a missing player template.
    switch (joined.Result) {
    case Joined::SUCCESS:
        return {.Status = Status::SUCCESS, .Combat = std::move(joined.Combat)};
    case Joined::ERROR_INVALID_NPC_COMBAT_CHARACTER:
        return {.Status = Status::ERROR_NO_COMBAT_NPC_TEMPLATE_ID};
    case Joined::ERROR_UNABLE_TO_JOIN_COMBAT:
        return {.Status = Status::ERROR_INVALID_COMBAT_STATE};
    default:
        return {.Status = Status::ERROR_NO_COMBAT_PLAYER_TEMPLATE_ID};
    }
}

CombatV2::GetCombatV2OutProto Poll(Call& call, const CombatV2::GetCombatV2Proto& request)
{
    using Status = CombatV2::GetCombatV2OutProto_Result;
    // A fight that the player has left can still be read, unlike in `Step`.
    SandboxCombat* combat = FindCombat(call, request.CombatId);
    if (!combat)
        return {.Result = Status::ERROR_INVALID_COMBAT_ID};
    // Runs before the reply is made, so a strike is in the same answer. Reading the fight thus
    // changes it, by one strike for a poll while the team fights on.
    CarryTheFloor(call, *combat);
    return {.Result = Status::SUCCESS, .Combat = AfterCursors(*combat, request)};
}

// The frame around `PickMove` and `Upkeep`, which differ in the two states that they allow and in
// `play`. The client asks for the enemy's steps as well, with an `NpcMove`. `play` returns a
// refusal or nothing, and must leave the fight unchanged when it refuses. Once the state is known,
// refusals carry the combat too, so a client that is out of step can catch up.
template <class Reply, class Request>
Reply Step(Call& call, const Request& request, State playerState, State npcState, auto play)
{
    using Status = decltype(Reply::Result);
    SandboxCombat* combat = FindCombat(call, request.CombatId);
    if (!combat)
        return {.Result = Status::ERROR_INVALID_COMBAT_ID};
    if (combat->hasLeft)
        return {.Result = Status::ERROR_PLAYER_NOT_PART_OF_COMBAT};
    const bool isNpc = request.TypeCase() == Request::TypeOneofCase::NpcMove;
    const State state = combat->combat.CombatState;
    if (isNpc && state != npcState)
        return {.Result = Status::ERROR_NOT_NPC_TURN, .Combat = AfterCursors(*combat, request)};
    // Tells the wrong side from the wrong phase. A player who picks a card while the enemy is to
    // pick gets `ERROR_NOT_ACTIVE_PLAYER`; one who picks during an upkeep gets
    // `ERROR_INVALID_COMBAT_STATE`.
    if (!isNpc && state != playerState)
        return {.Result = state == npcState ? Status::ERROR_NOT_ACTIVE_PLAYER : Status::ERROR_INVALID_COMBAT_STATE,
                .Combat = AfterCursors(*combat, request)};
    Fight fight(*combat);
    if (const std::optional<Status> refused = play(fight, isNpc))
        return {.Result = *refused, .Combat = AfterCursors(*combat, request)};
    return {.Result = Status::SUCCESS, .Combat = AfterCursors(*combat, request)};
}

CombatV2::PickCombatMoveV2OutProto PickMove(Call& call, const CombatV2::PickCombatMoveV2Proto& request)
{
    using Reply = CombatV2::PickCombatMoveV2OutProto;
    using Status = CombatV2::PickCombatMoveV2OutProto_Result;
    return Step<Reply>(call, request, State::PICK_MOVE, State::OPPONENT_PICK_MOVE,
                       [&](Fight& fight, bool isNpc) -> std::optional<Status> {
                           // The server chooses for the enemy, whatever the request holds. This
                           // happens after `Step` has checked the state, so a request out of turn
                           // does not use up a roll.
                           const Action action = isNpc ? fight.EnemyChoice() : request.PlayerCombatAction();
                           if (!isNpc && action != Action::COMBAT_ACTION_USE_CARD
                               && action != Action::COMBAT_ACTION_DISCARD_CARD
                               && action != Action::COMBAT_ACTION_USE_ULTIMATE_ABILITY)
                               return Status::ERROR_INVALID_COMBAT_ACTION;
                           return fight.Move<Status>(isNpc, action);
                       });
}

CombatV2::ProcessCombatUpkeepV2OutProto Upkeep(Call& call, const CombatV2::ProcessCombatUpkeepV2Proto& request)
{
    using Reply = CombatV2::ProcessCombatUpkeepV2OutProto;
    using Status = CombatV2::ProcessCombatUpkeepV2OutProto_Result;
    return Step<Reply>(call, request, State::UPKEEP, State::OPPONENT_UPKEEP,
                       [&](Fight& fight, bool isNpc) -> std::optional<Status> {
                           // The enemy's upkeep is asked for by the `NpcMove` itself and has no
                           // action to check.
                           if (!isNpc && request.PlayerCombatAction() != Action::COMBAT_ACTION_PROCESS_UPKEEP)
                               return Status::ERROR_INVALID_COMBAT_ACTION;
                           fight.UpkeepOf(isNpc);
                           return std::nullopt;
                       });
}

CombatV2::LeaveCombatV2OutProto Leave(Call& call, const CombatV2::LeaveCombatV2Proto& request)
{
    using Status = CombatV2::LeaveCombatV2OutProto_Result;
    SandboxCombat* combat = FindCombat(call, request.CombatId);
    if (!combat)
        return {.Result = Status::ERROR_INVALID_COMBAT_ID};
    if (combat->hasLeft)
        return {.Result = Status::ERROR_PLAYER_ALREADY_LEFT_COMBAT};
    Fight fight(*combat);
    // Tells the client whether the fight was abandoned or had already ended. A finished fight may
    // be left too, and its rewards can still be collected afterwards, as `Rewards` does not look
    // at `hasLeft`.
    const bool flees = !fight.IsOver();
    fight.Leave();
    return {.Result = Status::SUCCESS,
            .CharacterLoadout = KeepHealth(call, *combat),
            .Flee = flees,
            .Combat = combat->combat};
}

CombatV2::GetCombatRewardsV2OutProto Rewards(Call& call, const CombatV2::GetCombatRewardsV2Proto& request)
{
    using Status = CombatV2::GetCombatRewardsV2OutProto_Result;
    SandboxCombat* combat = FindCombat(call, request.CombatId);
    if (!combat)
        return {.Result = Status::ERROR_INVALID_COMBAT_ID};
    // A tutorial's fight ends when its story says so: the Corviel is beaten in the story, not by its health.
    if (combat->combat.CombatType == Type::COMBAT_TYPE_TUTORIAL_STANDARD
        && combat->combat.CombatState != State::END_COMBAT) {
        // Has to come before the state check below, which would refuse a fight still running. It
        // is a win at any point, even if the Corviel has health left; a tutorial that the player
        // lost is already in the end state and stays lost.
        combat->combat.CombatState = State::END_COMBAT;
        combat->combat.CombatResult = Result::COMBAT_RESULT_WIN;
    }
    if (combat->combat.CombatState != State::END_COMBAT)
        return {.Result = Status::ERROR_INVALID_COMBAT_STATE, .CombatId = request.CombatId};
    // Read now and not when the player fell: if the team has since beaten the floor's enemy, this
    // is a win and pays as one.
    const Result result = combat->combat.CombatResult;
    if (combat->hasCollectedRewards)
        return {.Result = Status::ERROR_ALREADY_RECEIVED_REWARDS, .CombatResult = result, .CombatId = request.CombatId};
    // Set before anything is granted, so that a repeated request is turned away above. It also
    // ends the team-mates' strikes.
    combat->hasCollectedRewards = true;
    Protos::Common::LootProto loot;
    const auto addXp = [&](Protos::Player::PlayerProgressionTrackType track, int32_t xp) {
        loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = xp}).SetXpTrack(track);
    };
    // A win gives 150 and a loss 25 to the player's own track. The robot's 100, the Quorite and
    // the repair kit need a win.
    addXp(Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT,
          result == Result::COMBAT_RESULT_WIN ? WIN_PLAYER_XP : LOSS_PLAYER_XP);
    if (result == Result::COMBAT_RESULT_WIN) {
        if (const std::optional<Robot> robot = RobotOf(Character(combat->playerCharacter)))
            addXp(robot->track, WIN_ROBOT_XP);
        loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = WIN_QUORITE})
            .SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE);
        loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = 1})
            .SetItem(Protos::Item::ItemType::ITEM_HEALTH_SMALL);
        // Only a fight from a spawnpoint has these parameters. The key is built from the same two
        // numbers as in `Join`, which refuses the spawnpoint in that cycle from now on.
        if (const auto* params = combat->join.CombatParams().Get()) {
            Combats(call).beaten[EncounterKey(params->CharacterSpawnpointId, params->SpawnCycle)] = true;
            Regions::RecordWin(call, combat->join.MapObjectId);
        }
        RecordCombatWin(call.server, call.account);
    }
    PlayerInventory inventory(call);
    inventory.CountStats([&](Protos::Common::PlayerStatsProto& stats) {
        auto& fights = stats.CombatStats.Mutable();
        ++(result == Result::COMBAT_RESULT_WIN ? fights.Wins : fights.Losses);
    });
    CombatV2::CombatRewardsV2Proto rewards{.ReceivedRewards = true, .Loot = inventory.Grant(loot)};
    // Comes after the grant, as the raid is handed the rewards with the loot already in them.
    if (const auto* raid = combat->join.RaidParams().Get())
        Raids::OnFloorEnded(call, *raid, result, rewards);
    return {.Result = Status::SUCCESS,
            .CombatResult = result,
            .Rewards = rewards,
            .CombatId = request.CombatId,
            .CharacterLoadout = KeepHealth(call, *combat)};
}

/// An emote to the other raid players. The first scripted team-mate answers everyone's emote with a wave.
Protos::Emote::SendRaidEmoteOutProto SendEmote(Call& call, const Protos::Emote::SendRaidEmoteProto& request)
{
    using Status = Protos::Emote::SendRaidEmoteOutProto_Status;
    using Emote = Protos::Emote::EmoteType;
    SandboxCombat* combat = FindCombat(call, request.CombatId);
    if (!combat)
        return {.Status = Status::ERROR_INVALID_COMBAT_ID};
    if (combat->hasLeft)
        return {.Status = Status::ERROR_PLAYER_NOT_PART_OF_COMBAT};
    // Emotes belong to raids. While the fight runs they are open to the player; once it has ended,
    // only as long as the team still fights the floor.
    const auto* raid = combat->join.RaidParams().Get();
    // A fainted player waits with the team, and may still cheer it on.
    if (!raid || (combat->combat.CombatState == State::END_COMBAT && TeamFightingOn(call, *combat).empty()))
        return {.Status = Status::ERROR_INVALID_COMBAT_STATE, .Combat = AfterCursors(*combat, request)};
    if (request.Emote == Emote::EMOTE_TYPE_UNSET || !Engine::IsDefined(request.Emote))
        return {.Status = Status::ERROR_INVALID_EMOTE_TYPE, .Combat = AfterCursors(*combat, request)};
    const std::vector<std::string> teammates = Raids::TeammatesOf(call, *raid);
    // An empty receiver means everyone and needs no lookup; a name must be one of the raid's
    // team-mates.
    if (!request.ReceiverCodename.empty() && std::ranges::find(teammates, request.ReceiverCodename) == teammates.end())
        return {.Status = Status::ERROR_RECEIVER_NOT_FOUND, .Combat = AfterCursors(*combat, request)};
    auto& log = combat->combat.SharedEmoteLog;
    // Numbers the emotes from 1, one up from the last, for the client's emote cursor. Entries must
    // therefore be added at the end and not be removed from the kept log.
    const auto add = [&](const std::string& sender, Emote emote, const std::string& receiver) {
        log.push_back({.SenderCodename = sender,
                       .Id = log.empty() ? 1 : log.back().Id + 1,
                       .Emote = emote,
                       .ReceiverCodename = receiver});
    };
    add(CodenameOf(call), request.Emote, request.ReceiverCodename);
    // Answers an emote to everyone, not one sent to a single team-mate. The answer is added
    // second, so its id is the higher one and a client sees it after the player's own.
    if (!teammates.empty() && request.ReceiverCodename.empty())
        add(teammates.front(), Emote::EMOTE_TYPE_WAVE, "");
    return {.Status = Status::SUCCESS, .Combat = AfterCursors(*combat, request)};
}

// The templates and the handlers are set up in one function because they depend on each other:
// `StartFight` finds its enemies through the catalog and refuses the fight if their templates are
// missing. A new handler has to be added here to be reached.
const Server::Feature COMBAT([](Server& server) {
    AddTemplates(*server.State<TemplateCatalog>());
    server.On<Method::JOIN_NPC_COMBAT_V2>(&Join);
    server.On<Method::TUTORIAL_JOIN_NPC_COMBAT_V2>(&TutorialJoin);
    server.On<Method::GET_COMBAT_V2>(&Poll);
    server.On<Method::PICK_COMBAT_MOVE_V2>(&PickMove);
    server.On<Method::LEAVE_COMBAT_V2>(&Leave);
    server.On<Method::GET_COMBAT_REWARDS_V2>(&Rewards);
    server.On<Method::PROCESS_COMBAT_UPKEEP_V2>(&Upkeep);
    server.On<Method::SEND_RAID_EMOTE>(&SendEmote);
});

} // namespace

// Looks up the key that `Rewards` stores after a win and adds nothing itself. A new cycle makes a
// new key, so the same spawnpoint counts as unbeaten again.
bool CombatsState::IsBeaten(int64_t spawnpointId, int64_t spawnCycle) const
{
    return beaten.contains(EncounterKey(spawnpointId, spawnCycle));
}

} // namespace Sandbox
