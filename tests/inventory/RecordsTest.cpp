/*
 * Covers the plain data behind the inventory: predicted amounts, item templates, costs, settings,
 * loot and the item picker's filter. Most tests build a proto or a value, convert it and compare
 * the result, with tables for the edge cases. Input that is unset, unknown or null mostly yields
 * an empty or default result, and some misreadings also log an error that the test takes back by
 * its text. The settings test is the one that binds an instance and starts the container.
 */
#include "engine/content/Content.h"
#include "inventory/InventorySettings.h"
#include "inventory/api/costs/Cost.h"
#include "inventory/api/records/PredictiveValue.h"
#include "inventory/api/rewards/LootProtoExtensions.h"
#include "inventory/items/ItemGameMasterTemplates.h"
#include "inventory/screens/InventoryItemModalViewController.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "tests/support/ContainerTest.h"

namespace Tavro {

namespace {

using namespace Corvane::SharedProtos;
using Item::ItemCategoryType;

class RecordsTest : public ContainerTest {};

TEST_F(RecordsTest, APredictedAmountIsTheActualOnePlusWhatIsPending)
{
    PredictiveValue<int32_t> potions = PredictionUtility::CreateInt(7);
    EXPECT_EQ(potions.PredictedValue(), 7);
    potions.PredictedDelta = -2;
    EXPECT_EQ(potions.PredictedValue(), 5);
    // A new actual amount does not clear the pending part, which is reset separately below. With
    // -2 still pending, 6 would read as 4.
    potions.ActualValue = 6;
    potions.PredictedDelta = 0;
    EXPECT_EQ(potions.PredictedValue(), 6);
    EXPECT_DOUBLE_EQ(PredictionUtility::CreateDouble(1.5).PredictedValue(), 1.5);
}

TEST_F(RecordsTest, ItemDataTakesItsCategoryAndValueFromTheTemplate)
{
    // Types 5 and 6 have no item category and give None, just like 0 and the unknown numbers 42
    // and 999.
    const std::pair<int32_t, ItemCategory> categories[] = {
        {1, ItemCategory::Potion}, {2, ItemCategory::Cartridge},     {3, ItemCategory::Pass},
        {4, ItemCategory::Story},  {5, ItemCategory::None},          {6, ItemCategory::None},
        {7, ItemCategory::Beacon}, {8, ItemCategory::XPAccelerator}, {0, ItemCategory::None},
        {999, ItemCategory::None}, {42, ItemCategory::None},
    };
    for (const auto& [type, category] : categories)
        EXPECT_EQ(ToItemCategory(ItemCategoryType(type)), category) << type;

    Settings::ClientItemTemplateProto health{.ItemCategoryType = ItemCategoryType::ITEM_CATEGORY_TYPE_POTION};
    health.MutableHealth().Amount = 25;
    // The template's amount is kept as text and GetValue turns it into a number; a template
    // without an amount has empty text, which reads as 0.
    EXPECT_EQ(ItemData(health).TemplateValue, "25");
    EXPECT_EQ(ItemData(health).GetValue(), 25);
    Settings::ClientItemTemplateProto plain;
    plain.SetDefault({});
    EXPECT_EQ(ItemData(plain).TemplateValue, "");
    EXPECT_EQ(ItemData(plain).GetValue(), 0);
    EXPECT_EQ(ItemData().Category, ItemCategory::None);

    ItemGameMasterTemplates templates;
    templates.SetItem(Item::ItemType::ITEM_PASS, ItemData(health));
    // A key may be the enumerator's name in any case or its number. One item is stored, so both
    // lookups that succeed find that same entry.
    EXPECT_TRUE(templates.TryGetItem("item_pass"));
    EXPECT_TRUE(templates.TryGetItem("400"));
    EXPECT_FALSE(templates.TryGetItem("ITEM_NONE_SUCH"));
}

TEST_F(RecordsTest, CostEntriesReadTheirKindAndNeverScaleToNothing)
{
    Common::CostItemProto build{.Count = 30};
    build.SetMapResource(Common::MapResourceType::MAP_RESOURCE_BUILD);
    const CostItem entry(build);
    EXPECT_EQ(entry.Type, CostItem::ItemType::MapResource);
    EXPECT_EQ(entry.TypeVariant, 2);
    EXPECT_EQ(entry.Amount, 30);
    // Asking an entry for a kind it does not have logs one error and gives 0; it does not
    // reinterpret the variant 2 as a Quorite.
    EXPECT_EQ(int32_t(entry.QuoriteType()), 0);
    EXPECT_EQ(TakeErrors("Item of type MapResource is being accessed as a Quorite"), 1);

    Common::CostItemProto currency{.Count = 4};
    currency.SetCurrency({});
    const CostItem priced(currency);
    // A currency has no variant to read, so one error is logged and the entry falls back to
    // Quorite, with its amount of 4 kept.
    EXPECT_EQ(TakeErrors("TypeVariant unset for Currency"), 1);
    EXPECT_EQ(priced.Type, CostItem::ItemType::Quorite);
    EXPECT_EQ(priced.Amount, 4);

    // The product is cut down to a whole number and then raised to at least 1: 5 * 1.5 = 7.5 gives
    // 7, 5 * 0.1 = 0.5 would give 0 and becomes 1, and so does 0 * 2.
    const std::tuple<int32_t, float, int32_t> scales[] = {{5, 0.1f, 1}, {5, 1.5f, 7}, {0, 2.f, 1}};
    for (const auto& [amount, rate, scaled] : scales) {
        CostItem item(CostItem::ItemType::Quorite, 1, amount);
        item.ScaleAmount(rate);
        EXPECT_EQ(item.Amount, scaled);
    }
    // An entry with amount 0 does not make a cost, and neither does an empty list.
    EXPECT_FALSE(Cost(std::vector{CostItem(CostItem::ItemType::Quorite, 1, 0)}).HasCost());
    EXPECT_FALSE(Cost().HasCost());
}

TEST_F(RecordsTest, SettingsFindFiltersByExactModeAndSortsByName)
{
    // A mode can be written as a number or as a name: 24 is read as the flags 8 | 16 together.
    const auto settings = Content::Parse<InventorySettings>(R"({
        "$type": "InventorySettings",
        "m_filters": [
            {"FilterMode": 24, "DisplayName": "Both"},
            {"FilterMode": "Gifts", "DisplayName": "Gifts", "EmptyStringID": "ID_NO_GIFTS"}
        ],
        "m_sorts": [{"SortMode": "Quantity", "StringID": "ID_QUANTITY"}]
    })");
    GetContainer().BindInstance(settings).Queued();
    StartContainer();
    EXPECT_EQ(settings->GetFilterByType(InventoryFilterMode::Gifts).EmptyStringID, "ID_NO_GIFTS");
    EXPECT_EQ(settings->GetFilterByName("Both").FilterMode, InventoryFilterMode(8 | 16));
    // No filter is listed for Kits, so the lookup answers with an empty one instead of failing.
    EXPECT_EQ(settings->GetFilterByType(InventoryFilterMode::Kits).DisplayName, "");
    // Sorts are found by their StringID, whereas the filter above was found by its DisplayName.
    EXPECT_EQ(settings->GetSortByName("ID_QUANTITY").SortMode, InventorySortMode::Quantity);
}

TEST_F(RecordsTest, LootBecomesOneRewardForEachItemInOrder)
{
    Common::LootProto loot;
    for (int32_t count : {1, 2, 3})
        loot.LootItem.push_back(Common::LootItemProto{.Count = count});
    EXPECT_TRUE(LootProtoExtensions::GetRewards(nullptr).empty());
    const auto rewards = LootProtoExtensions::GetRewards(&loot);
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[2].Amount(), 3);

    std::vector<Reward> kept = {Reward(Item::ItemType::ITEM_PASS, 1), Reward(Item::ItemType::ITEM_PASS, 2)};
    // Null loot leaves the caller's list as it was, while real loot replaces the contents: the two
    // kept rewards give way to the single one of 9.
    LootProtoExtensions::GetRewards(nullptr, kept);
    EXPECT_EQ(kept.size(), 2u);
    const Common::LootProto one{.LootItem = {Common::LootItemProto{.Count = 9}}};
    LootProtoExtensions::GetRewards(&one, kept);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Amount(), 9);

    const std::vector<Common::LevelUpRewardsProto> levels = {
        {.Level = 2, .Rewards = Common::LootProto{.LootItem = {{.Count = 1}, {.Count = 2}}}},
        {.Level = 3, .Rewards = loot, .Track = Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT},
        {.Level = 4},
    };
    const auto flat = LootProtoExtensions::GetRewards(levels);
    // The levels are joined in order: 2 rewards from the first, 3 from the second and none from
    // the third make 5, so index 4 is the last of the second level.
    ASSERT_EQ(flat.size(), 5u);
    EXPECT_EQ(flat[0].Amount(), 1);
    EXPECT_EQ(flat[4].Amount(), 3);
    EXPECT_TRUE(LootProtoExtensions::GetProgressionRewards(nullptr).empty());
    const auto progression = LootProtoExtensions::GetProgressionRewards(&levels);
    // Here each level keeps its own entry, even the one without rewards, so the index still
    // matches the level's place in the input.
    ASSERT_EQ(progression.size(), 3u);
    EXPECT_EQ(progression[1].Level, 3);
    EXPECT_EQ(progression[1].TrackType, Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT);
    EXPECT_TRUE(progression[2].Rewards.empty());
}

TEST_F(RecordsTest, APickersFilterTakesItemsWhoseEveryCategoryBitItHolds)
{
    const auto record = [](ItemCategory category) {
        ItemData data;
        data.Category = category;
        return ItemInventoryRecord(Item::ItemType::ITEM_PASS, data, 1);
    };
    // None is treated as a category of its own: it passes a None filter but not Potion |
    // XPAccelerator, although it brings no bit that the filter lacks. A missing filter is
    // different from None and lets the Story item through.
    const std::tuple<ItemCategory, std::optional<ItemCategory>, bool> cases[] = {
        {ItemCategory::Potion, ItemCategory::Potion | ItemCategory::XPAccelerator, true},
        {ItemCategory::XPAccelerator, ItemCategory::Potion | ItemCategory::XPAccelerator, true},
        {ItemCategory::None, ItemCategory::Potion | ItemCategory::XPAccelerator, false},
        {ItemCategory::Cartridge, ItemCategory::Potion, false},
        {ItemCategory::None, ItemCategory::None, true},
        {ItemCategory::Potion, ItemCategory::None, false},
        {ItemCategory::Story, std::nullopt, true},
    };
    for (const auto& [category, filter, passes] : cases)
        EXPECT_EQ(InventoryItemModalViewControllerBase::Passes(record(category), filter), passes) << int(category);
}

} // namespace

} // namespace Tavro
