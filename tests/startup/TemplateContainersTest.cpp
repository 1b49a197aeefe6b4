/*
 * Checks how game master templates are sorted into typed containers and turned into the records
 * the game reads. Parse wraps one payload in a template message and hands it to the containers,
 * which note what has changed; FlushDirtyTemplates then announces the changed containers on the
 * bus. Some tests look at the signals, the others read the containers straight after parsing
 * without a flush. Several cases parse the same ID again, because later templates have to update
 * what earlier ones left.
 */
#include "startup/templates/TemplateContainers.h"
#include "signals/TemplateSignals.h"
#include "tests/support/SignalTest.h"

namespace Tavro {

namespace {

using namespace Protos::Settings;
using testing::ElementsAre;
using Template = ClientCorvaneGameMasterTemplateProto;
using Protos::Item::ItemType;

// Each test gets a fresh set of containers, and the signal bus comes from the base class.
class TemplateContainersTest : public SignalTest {
protected:
    // The payload's type is deduced from the setter alone, because type_identity_t blocks
    // deduction from the second argument. That is what lets callers pass a plain braced list.
    template <class Payload>
    void Parse(void (Template::*kind)(Payload), std::type_identity_t<Payload> payload, const std::string& id = "ID")
    {
        Template message;
        (message.*kind)(std::move(payload));
        m_containers.ParseTemplate(id, message);
    }

    /// An empty template of each kind must announce this container, and only once.
    template <class Interface, class... Payloads>
    void ExpectFeeds(void (Template::*... kinds)(Payloads))
    {
        SCOPED_TRACE(TypeOf<Interface>().Name());
        // Each kind is parsed and flushed in turn, so four kinds must give four signals. The
        // shared ID is the name of an AR moment since that kind of template is looked up by its
        // ID; the other kinds take it as well.
        const auto& signals = Record<GameMasterTemplateDidUpdateSignal<Interface>>();
        ((Parse(kinds, {}, "AR_MOMENT_TEST"), m_containers.FlushDirtyTemplates(Bus())), ...);
        // Nothing was parsed since the last flush, so this one must stay silent. A container still
        // marked as changed would push the count above the number of kinds.
        m_containers.FlushDirtyTemplates(Bus());
        EXPECT_EQ(signals.size(), sizeof...(kinds));
    }

    TemplateContainers m_containers;
};

// A new kind of template belongs in this list beside the container that it feeds; a kind that fed
// a different container would leave the count short.
TEST_F(TemplateContainersTest, EveryKindReachesItsContainerEvenWhenEmpty)
{
    using T = Template;
    // The player container is fed by four kinds, so four signals are expected, one for each flush.
    ExpectFeeds<IPlayerGameMasterTemplates>(&T::SetPlayerQuoriteTemplate, &T::SetPlayerProgressionTemplate,
                                            &T::SetTermsOfUseTemplate, &T::SetPrivacyPolicyTemplate);
    ExpectFeeds<ITinkrelGameMasterTemplates>(&T::SetTinkrelProgressionTemplate);
    ExpectFeeds<IAssetGameMasterTemplates>(&T::SetCharacterAssetTemplate, &T::SetTinkrelAssetTemplate);
    ExpectFeeds<ICombatGameMasterTemplates>(&T::SetClientCombatCharacterTemplate, &T::SetCombatCardTemplate);
    ExpectFeeds<ICharacterLoadoutGameMasterTemplates>(&T::SetCharacterLoadoutTemplate);
    ExpectFeeds<ICharacterLoadoutCombatCardSlotGameMasterTemplates>(&T::SetClientCharacterCombatCardSlotTemplate);
    ExpectFeeds<IItemGameMasterTemplates>(&T::SetItemTemplate);
    ExpectFeeds<IFortificationHealthGameMasterTemplates>(&T::SetFortificationHealthTemplate);
    ExpectFeeds<IContactGameMasterTemplates>(&T::SetClientContactTemplate);
    ExpectFeeds<ICharacterModItemSlotTemplates>(&T::SetCharacterModItemSlotTemplate);
    ExpectFeeds<ICharacterModItemTemplates>(&T::SetCharacterModItemTemplate);
    ExpectFeeds<IVivurCombatCharacterTemplates>(&T::SetClientVivurCombatCharacterTemplate);
    ExpectFeeds<ICombinerCombatStationTemplates>(&T::SetVivurCombatStationTemplate);
    ExpectFeeds<IMapSettingsTemplate>(&T::SetClientMapSettingsTemplate);
    ExpectFeeds<IRaidSettingsTemplate>(&T::SetClientRaidSettingsTemplate);
    ExpectFeeds<IAvatarPortraitTemplates>(&T::SetClientAvatarPortraitTemplate);
    ExpectFeeds<IGuildPortraitTemplates>(&T::SetClientGuildPortraitTemplate);
    ExpectFeeds<IGuildSettingsTemplate>(&T::SetGuildSettingsTemplate);
    ExpectFeeds<IEmoteAssetTemplates>(&T::SetClientEmoteAssetTemplate);
    ExpectFeeds<IClientRelicSpawnTemplates>(&T::SetClientRelicSpawnTemplate);
    ExpectFeeds<ICharacterModItemRestrictionTemplates>(&T::SetCharacterModItemRestrictionTemplate);
    ExpectFeeds<IRelicUnlockerItemTemplates>(&T::SetClientRelicUnlockerItemTemplate);
    ExpectFeeds<IMenuTabIconTemplates>(&T::SetMenuTabIconTemplate);
    ExpectFeeds<ITelemetryTemplate>(&T::SetTelemetryTemplate);
    ExpectFeeds<ICharacterUltimateAbilityTemplates>(&T::SetCharacterUltimateAbilityTemplate);
    ExpectFeeds<IClientArMomentTemplates>(&T::SetClientArMomentTemplate);
    ExpectFeeds<ILocalPushNotificationTemplates>(&T::SetLocalPushNotificationTemplate);
    ExpectFeeds<IXpAcceleratorTemplates>(&T::SetXpAcceleratorTemplate);
    ExpectFeeds<IBeaconTemplates>(&T::SetClientBeaconTemplate, &T::SetBeaconSettingsTemplate);
    ExpectFeeds<IRaidTemplates>(&T::SetClientRaidTemplate);
    ExpectFeeds<ICostTemplates>(&T::SetCostTemplate);
}

TEST_F(TemplateContainersTest, LevelTablesHaveTheirEdges)
{
    using enum Protos::Player::PlayerProgressionTrackType;
    // The table starts at level 2: level 1 needs 0, level 2 needs 100 and level 3 needs 300.
    // Levels below 1 or past the table have no answer, down to the smallest int.
    Parse(&Template::SetPlayerProgressionTemplate,
          {.TrackType = PLAYER_PROGRESSION_TRACK_DEFAULT, .RequiredXp = {100, 300}});
    const auto& player = m_containers.Get<IPlayerGameMasterTemplates>();
    const std::pair<int, std::optional<int64_t>> cases[] = {{INT32_MIN, {}}, {0, {}},  {1, 0},
                                                            {2, 100},        {3, 300}, {4, {}}};
    for (const auto& [level, xp] : cases)
        EXPECT_EQ(player.TryGetRequiredXPForLevel(PLAYER_PROGRESSION_TRACK_DEFAULT, level), xp) << level;
    // A track without a template still knows level 1, which needs 0, and nothing above it.
    EXPECT_EQ(player.TryGetRequiredXPForLevel(PLAYER_PROGRESSION_TRACK_SCOUT, 1), 0) << "no template";
    EXPECT_EQ(player.TryGetRequiredXPForLevel(PLAYER_PROGRESSION_TRACK_SCOUT, 2), std::nullopt) << "no template";
    EXPECT_EQ(player.GetMaxLevel(PLAYER_PROGRESSION_TRACK_DEFAULT), 4);
    EXPECT_EQ(player.GetMaxLevel(PLAYER_PROGRESSION_TRACK_SCOUT), 1);

    CharacterLoadoutTemplate loadout;
    // Without level stats the loadout still gives a health rather than failing: 600 at level 3.
    EXPECT_EQ(loadout.GetMaxHealth(3), 600);
    // The first entry belongs to level 1. Levels outside the table take the nearest end, so level
    // 0 gets 10 and level 7 gets 20.
    loadout.LevelStats = {{.MaxHealth = 10}, {.MaxHealth = 20}};
    // Each pair is a level and the rank it unlocks: rank 1 at level 2, rank 2 at level 5.
    loadout.RankLevels = {{2, 1}, {5, 2}};
    // The four answers for one level, in order: health, highest rank, level of the previous unlock
    // and level of the next.
    const auto at = [&](int level) {
        return std::vector{loadout.GetMaxHealth(level), loadout.GetMaxSupportedRank(level),
                           loadout.GetPreviousUnlockRankLevel(level), loadout.GetNextRankUnlockLevel(level)};
    };
    EXPECT_THAT(at(0), ElementsAre(10, 0, 0, 2));
    // Level 2 counts as having its own unlock, so the previous one is 2 itself and the next is 5.
    EXPECT_THAT(at(2), ElementsAre(20, 1, 2, 5));
    // Past the last unlock both unlock levels come back as the level that was asked for.
    EXPECT_THAT(at(7), ElementsAre(20, 2, 7, 7));
}

TEST_F(TemplateContainersTest, ThePatrolItemIsKnownWhicheverTemplateComesLast)
{
    using enum Protos::Beacon::Beacon;
    // The beacons share one template ID, so it is their kind that keeps them apart.
    const auto addBeacon = [&](Protos::Beacon::Beacon kind, ItemType item) {
        ClientBeaconTemplateProto beacon{.Beacon = kind};
        beacon.SetItemCost(item);
        Parse(&Template::SetClientBeaconTemplate, beacon);
    };
    // The reference is taken once and read after each change, so the settings must be updated in
    // place.
    const BeaconSettings& settings = m_containers.Get<IBeaconTemplates>().Settings();
    // The settings name BEACON_1 before its template exists; the item can be filled in when that
    // beacon arrives.
    Parse(&Template::SetBeaconSettingsTemplate, {.MapPatrolModeBeaconType = BEACON_1});
    addBeacon(BEACON_1, ItemType::ITEM_TYPE_CLOAK);
    addBeacon(BEACON_2, ItemType::ITEM_TYPE_KLAXON);
    // A later template for BEACON_1 without an item cost must not wipe out the known item.
    Parse(&Template::SetClientBeaconTemplate, {.Beacon = BEACON_1});
    EXPECT_EQ(settings.MapPatrolModeBeaconItemType, ItemType::ITEM_TYPE_CLOAK);
    // The other order: BEACON_2 is already known when the settings come to name it.
    Parse(&Template::SetBeaconSettingsTemplate, {.MapPatrolModeBeaconType = BEACON_2});
    EXPECT_EQ(settings.MapPatrolModeBeaconItemType, ItemType::ITEM_TYPE_KLAXON);
}

TEST_F(TemplateContainersTest, PricesAreSortedByWhatTheyArePaidIn)
{
    // One price in three means of payment: 2 upgrade points, 50 pure Quorite and 9 of an item.
    Protos::Common::CostProto price{.CostItem = {{.Count = 2}, {.Count = 50}, {.Count = 9}}};
    price.CostItem[0].SetCurrency(Protos::InAppPurchase::CorvaneCurrencyProto::Types::Currency::UPGRADE_POINT);
    price.CostItem[1].SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE);
    price.CostItem[2].SetItemType(ItemType::ITEM_TYPE_CLOAK);
    Parse(&Template::SetClientCharacterCombatCardSlotTemplate,
          {.Level = {{}, {.RankUpCost = RankUpTemplateProto{.Cost = price}}}});
    // The empty key finds the slot because the template above left its identifying fields at their
    // defaults.
    const auto* slot = m_containers.Get<ICharacterLoadoutCombatCardSlotGameMasterTemplates>().TryGetTemplate({});
    // Unlike the Quorite list below, this one has no entry for the first level, which asks for no
    // points.
    EXPECT_THAT(slot->UpgradePointCosts, ElementsAre(2));
    // The Quorite prices stay in step with the levels: a level that asks for none costs 0, and two items add up.
    EXPECT_THAT(slot->QuoriteCosts, ElementsAre(0, 50));
    Protos::Common::CostProto pink{.CostItem = {{.Count = 9}, {.Count = 3}, {.Count = 4}}};
    pink.CostItem[0].SetQuorite(Protos::Common::QuoriteType::QUORITE_PINK);
    pink.CostItem[1].SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE);
    pink.CostItem[2].SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE);
    // The same slot is parsed again, and its prices replace the earlier ones: three entries, not
    // five.
    Parse(&Template::SetClientCharacterCombatCardSlotTemplate,
          {.Level = {{.RankUpCost = RankUpTemplateProto{.Cost = pink}},
                     {},
                     {.RankUpCost = RankUpTemplateProto{.Cost = price}}}});
    // The first level's 7 is 3 + 4 of pure Quorite; the 9 pink ones are not counted in.
    EXPECT_THAT(m_containers.Get<ICharacterLoadoutCombatCardSlotGameMasterTemplates>().TryGetTemplate({})->QuoriteCosts,
                ElementsAre(7, 0, 50));

    Cost cost(price);
    EXPECT_EQ(TakeErrors("TypeVariant unset for Currency"), 1);
    EXPECT_EQ(cost.CostItems[1].QuoriteType(), Protos::Common::QuoriteType::QUORITE_PURE);
    // Asking an item for the cost type of another kind logs an error and gives 0 rather than
    // throwing.
    EXPECT_EQ(cost.CostItems[2].GetCostType(CostItem::ItemType::Quorite), 0);
    EXPECT_EQ(TakeErrors("Item of type Item is being accessed as a Quorite"), 1);
    // A quarter of 2 is 0.5 and comes out as 1, so a price does not scale away to nothing; a
    // quarter of 50 is 12.5 and loses its fraction.
    for (CostItem& item : cost.CostItems)
        item.ScaleAmount(0.25f);
    EXPECT_EQ(cost.CostItems[0].Amount, 1);
    EXPECT_EQ(cost.CostItems[1].Amount, 12);
}

TEST_F(TemplateContainersTest, AHeldRecordSeesLaterTemplates)
{
    Parse(&Template::SetCharacterAssetTemplate, {.PrefabName = "Old.prefab"});
    // Character 0 is the one a template means when it names none, as above and in the last parse
    // below.
    const CharacterAssetData* held = m_containers.Get<IAssetGameMasterTemplates>().CharacterAssets().at(0);
    // Nineteen more characters make the container grow, which would leave the held pointer
    // dangling if records moved in memory.
    for (int other = 1; other < 20; ++other)
        Parse(&Template::SetCharacterAssetTemplate, {.Character = Protos::Common::Character(other)});
    Parse(&Template::SetCharacterAssetTemplate, {.PrefabName = "New.prefab"});
    // The raid name is derived from the prefab's name, with the suffix put in before the
    // extension.
    EXPECT_EQ(held->RaidPOIPrefabName, "NewRaidPOI.prefab");
}

TEST_F(TemplateContainersTest, CardsKeepTheirBehavioursInOrder)
{
    // The first behaviour acts at once, and the other two are flagged as multi-turn.
    CombatCardV2TemplateProto card{.Behaviors = {{}, {.AddAsMultiTurn = true}, {.AddAsMultiTurn = true}}};
    card.Behaviors[0].MutableAttackBehavior().SetDamage(30);
    card.Behaviors[1].MutableModifyStatBehavior().Target.Mutable().Target =
        Protos::CombatV2::CombatTargetV2::COMBAT_TARGET_OPPONENT;
    // This behaviour adds a multi-turn target for 2 turns. Despite its flag it is not an upkeep
    // behaviour, as the last check shows.
    card.Behaviors[2].AddMultiTurnTarget.Mutable().Turns = 2;
    Parse(&Template::SetCombatCardTemplate, card, "STRIKE");

    // The template's ID is the key of the card.
    const auto& behaviors = m_containers.Get<ICombatGameMasterTemplates>().TryGetCard("STRIKE")->Behaviors;
    EXPECT_EQ(behaviors.at(0).AttackBehavior.value().Damage, 30);
    EXPECT_TRUE(behaviors.at(1).ModifyStatBehavior.value().TargetsOpponent);
    EXPECT_FALSE(behaviors.at(0).IsMultiTurnUpkeepBehavior);
    EXPECT_TRUE(behaviors.at(1).IsMultiTurnUpkeepBehavior);
    EXPECT_FALSE(behaviors.at(2).IsMultiTurnUpkeepBehavior);
}

} // namespace

} // namespace Tavro
