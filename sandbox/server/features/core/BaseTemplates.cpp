/*
 * Fills the server's shared template catalog with the player's and the robots' progressions, the
 * robots' contact and combat entries, the potions, cartridge and beacons, and general settings.
 * The feature at the end fetches the catalog and hands it to one helper per subject. The helpers
 * only write to it and do not read each other's entries, so their order carries no dependency.
 * Keys are mostly built from enum names, and templates refer to one another by such keys or by
 * enum values, so a renamed key needs its references changed too.
 */
#include "sandbox/server/Server.h"
#include "sandbox/server/features/characters/RobotCards.h"
#include "sandbox/server/features/characters/Robots.h"
#include "sandbox/server/features/core/TemplateCatalog.h"

namespace Sandbox {

// The templates that every session needs. Those that name assets come with the features that have the assets.

namespace {

using namespace Protos::Common;
using Protos::Item::ItemType;
using Template = TemplateCatalog::Template;
using Track = Protos::Player::PlayerProgressionTrackType;

// Builds a track whose thresholds grow by one more step each level: with a step of 500 they are
// 500 for level 2, 1500 for level 3 and 3000 for level 4.
Protos::Settings::PlayerProgressionTemplateProto Progression(Track track, int64_t xpStep)
{
    Protos::Settings::PlayerProgressionTemplateProto progression{.TrackType = track, .Enabled = true};
    for (int level = 1; level <= MAX_LEVEL; ++level) {
        // Level 1 needs no experience and gets no threshold, so RequiredXp is one shorter than
        // Level and its first entry belongs to level 2. The product of two neighbouring numbers is
        // even, so the halving is exact.
        if (level > 1)
            progression.RequiredXp.push_back(xpStep * level * (level - 1) / 2);
        // Each level above the first brings one upgrade point.
        progression.Level.push_back({.UpgradePointsAcquired = level > 1 ? 1 : 0, .Exists = true});
    }
    return progression;
}

// Sets the player's own track, the quorite limit of 5000 and the ids of the two legal texts.
void AddPlayer(TemplateCatalog& catalog)
{
    auto progression = Progression(Track::PLAYER_PROGRESSION_TRACK_DEFAULT, 500);
    // Marks the track as the player's, where AddRobot names a character instead.
    progression.SetIsPlayer(true);
    catalog.Set(EnumName(progression.TrackType), &Template::SetPlayerProgressionTemplate, progression);
    catalog.Set("PLAYER_QUORITE", &Template::SetPlayerQuoriteTemplate,
                {.PlayerQuoriteProperty = {{.QuoriteType = QuoriteType::QUORITE_PURE, .MaxQuorite = 5000}}});
    catalog.Set("TERMS_OF_USE", &Template::SetTermsOfUseTemplate, {.StringTemplateId = "ID_TERMS_OF_USE_1"});
    catalog.Set("PRIVACY_POLICY", &Template::SetPrivacyPolicyTemplate, {.TemplateId = "ID_PRIVACY_POLICY_1"});
}

// Writes three templates for one robot: its progression, its contact and its combat character. The
// character's enum name ties the last two together and also forms the id of its deck, which is
// named here but not filled.
void AddRobot(TemplateCatalog& catalog, const Robot& robot)
{
    const std::string name = EnumName(robot.character);
    // The step of 200 makes a robot's levels cheaper than the player's: level 2 at 200 and level 3
    // at 600.
    auto progression = Progression(robot.track, 200);
    progression.SetCharacter(robot.character);
    catalog.Set(EnumName(robot.track), &Template::SetPlayerProgressionTemplate, progression);

    catalog.Set("CONTACT_" + name, &Template::SetClientContactTemplate,
                {.Character = robot.character,
                 .DisplayName = robot.name,
                 .Description = "ID_" + name + "_DESC",
                 .AlternateMode = robot.mode,
                 .Alignment = robot.alignment,
                 .CharacterClass = robot.characterClass,
                 .UnlockLevel = robot.unlockLevel});
    // A fight starts with no attack or defence of its own: the cards' numbers are what they deal and shield.
    const RobotCard* ultimate = FindRobotCard(robot.character, ROBOT_ULTIMATE_CARDS);
    // A robot without an ultimate card gets an empty card id, so the null result of the lookup is
    // never followed.
    catalog.Set("COMBAT_" + name, &Template::SetClientCombatCharacterTemplate,
                {.Character = robot.character,
                 .CombatCharacterDisplay =
                     Protos::Settings::CombatCharacterDisplayV2TemplateProto{.DisplayName = robot.name,
                                                                             .Alignment = robot.alignment},
                 .AlternateMode = robot.mode,
                 .MaxHealth = robot.health,
                 .BaseEnergy = 3,
                 .CombatDeckTemplateId = "DECK_" + name,
                 .BaseEnergize = 1,
                 .UltimateCombatCard = ultimate ? CardTemplateIdOf(ultimate->card) : "",
                 .CharacterClass = robot.characterClass});
}

// The item's enum name serves as its key and as part of its name's text id, while all sizes share
// one description.
void AddPotion(TemplateCatalog& catalog, ItemType type, int health)
{
    const std::string name = EnumName(type);
    Protos::Settings::ClientItemTemplateProto potion{
        .ItemType = type,
        .ItemDisplay = Protos::Settings::ItemDisplayTemplateProto{.Name = "ID_" + name + "_NAME",
                                                                  .Description = "ID_ITEM_HEALTH_DESCRIPTION"},
        .ItemCategoryType = Protos::Item::ItemCategoryType::ITEM_CATEGORY_TYPE_POTION,
    };
    // The amount of health is set apart from the initializer, through the setter for this sort of
    // item.
    potion.SetHealth({.Amount = health});
    catalog.Set(name, &Template::SetItemTemplate, potion);
}

/// A cartridge that a player installs in a claimed region's slot, for two hours, shown on its signal post.
void AddCartridge(TemplateCatalog& catalog)
{
    const ItemType type = ItemType::ITEM_GEODE_DETECTOR_1;
    const std::string name = EnumName(type);
    Protos::Settings::ClientItemTemplateProto cartridge{
        .ItemType = type,
        .ItemDisplay = Protos::Settings::ItemDisplayTemplateProto{.Name = "ID_" + name + "_NAME",
                                                                  .Description = "ID_ITEM_GEODE_DETECTOR_DESCRIPTION"},
        .ItemCategoryType = Protos::Item::ItemCategoryType::ITEM_CATEGORY_TYPE_DEPLOYABLE,
    };
    // Two hours in seconds, 7200. The deployable is completed before it is handed to the
    // cartridge.
    Protos::Settings::DeployableObjectTemplateProto deployable{.ActiveDurationSeconds = 2 * 60 * 60};
    deployable.Display.Mutable().VisualEffectType =
        Protos::Deployable::DeployableVisualEffectType::DEPLOYABLE_VISUAL_EFFECT_TYPE_GEODE_DETECTOR;
    cartridge.SetDeployable({.DeployableObject = deployable});
    catalog.Set(name, &Template::SetItemTemplate, cartridge);
}

/// Three sizes of beacon, each spending its own item; patrols spend the smallest.
void AddBeacons(TemplateCatalog& catalog)
{
    using Protos::Beacon::Beacon;
    // Pairs each beacon with the item it spends. A further size needs one line here, and the loop
    // then writes both of its templates.
    constexpr std::pair<Beacon, ItemType> KINDS[] = {{Beacon::BEACON_1, ItemType::ITEM_BEACON_1},
                                                     {Beacon::BEACON_2, ItemType::ITEM_BEACON_2},
                                                     {Beacon::BEACON_3, ItemType::ITEM_BEACON_3}};
    for (const auto& [kind, item] : KINDS) {
        Protos::Settings::ClientBeaconTemplateProto beacon{
            .Beacon = kind, .RevealDurationMinutes = 60, .LootIncubationMinutes = 1};
        // The cost names the item whose own template is set later in the same pass, so each
        // beacon's cost has an entry in the catalog.
        beacon.SetItemCost(item);
        catalog.Set(EnumName(kind), &Template::SetClientBeaconTemplate, beacon);
        const std::string name = EnumName(item);
        catalog.Set(
            name, &Template::SetItemTemplate,
            {.ItemType = item,
             .ItemDisplay = Protos::Settings::ItemDisplayTemplateProto{.Name = "ID_" + name + "_NAME",
                                                                       .Description = "ID_ITEM_BEACON_DESCRIPTION"},
             .ItemCategoryType = Protos::Item::ItemCategoryType::ITEM_CATEGORY_TYPE_BEACON});
    }
    // Patrols are tied to the first beacon, and the 30 minutes here stand apart from the 60 that a
    // beacon itself reveals for.
    catalog.Set("BEACON_SETTINGS", &Template::SetBeaconSettingsTemplate,
                {.MapPatrolModeBeaconType = Beacon::BEACON_1, .MapPatrolDisabledRevealGameRegionDurationMinutes = 30});
}

void AddSettings(TemplateCatalog& catalog)
{
    // Durations in these settings are in milliseconds where the field ends in Ms, so 24 hours
    // become 86,400,000.
    constexpr int64_t HOUR_MS = 3'600'000;
    catalog.Set("MAP_SETTINGS", &Template::SetClientMapSettingsTemplate,
                {.LastSocialActivityRecentDurationMs = 24 * HOUR_MS});
    // At 10 points every 6 hours, the 100 points of one level last for ten steps, or 60 hours.
    catalog.Set("FORTIFICATION_HEALTH", &Template::SetFortificationHealthTemplate,
                {.HealthPerLevel = 100, .HealthDecayMs = 6 * HOUR_MS, .HealthDecayAmount = 10});
    // The revive share is a fraction, so 0.5 means half. The move time is in seconds, unlike the
    // fields in milliseconds around it.
    catalog.Set("RAID_SETTINGS", &Template::SetClientRaidSettingsTemplate,
                {.AutoRevivePercentage = 0.5f, .PickMoveDurationSeconds = 20});
    catalog.Set("GUILD_SETTINGS", &Template::SetGuildSettingsTemplate,
                {.GuildNameCharacterLimit = 24, .GuildDescriptionCharacterLimit = 140, .GuildMemberLimit = 30});
    catalog.Set("TELEMETRY", &Template::SetTelemetryTemplate, {.HeartbeatMs = 60'000});
}

// Adds the templates of every robot in the list, so a new robot needs no change here. The three
// potions restore 100, 250 and 600 health.
const Server::Feature BASE_TEMPLATES([](Server& server) {
    const auto catalog = server.State<TemplateCatalog>();
    AddPlayer(*catalog);
    for (const Robot& robot : Robots())
        AddRobot(*catalog, robot);
    AddPotion(*catalog, ItemType::ITEM_HEALTH_SMALL, 100);
    AddPotion(*catalog, ItemType::ITEM_HEALTH_MEDIUM, 250);
    AddPotion(*catalog, ItemType::ITEM_HEALTH_LARGE, 600);
    AddBeacons(*catalog);
    AddCartridge(*catalog);
    AddSettings(*catalog);
});

} // namespace

} // namespace Sandbox
