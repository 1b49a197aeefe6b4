/*
 * Checks how placeholders in a text are replaced by numbers and when those numbers are wrapped in
 * a colour tag. Cases about a single argument go through Fill, which builds the proto and returns
 * the parsed description; mod items, inventory items and accelerators call their own overloads of
 * the same parse function. Expected texts are compared whole, so a placeholder that has to stay is
 * part of the expectation.
 */
#include "account/api/progression/IXpAcceleratorTemplates.h"
#include "characters/api/mods/CharacterModItem.h"
#include "core/localization/DynamicStringTemplateHelpers.h"
#include "engine/math/Color.h"
#include "inventory/api/items/ItemData.h"
#include "protocol/stringtemplate/StringTemplate.h"
#include "tests/inventory/LocalizedTest.h"

namespace Tavro {

namespace {

using Protos::StringTemplate::DynamicStringFormatArgProto;
using Protos::StringTemplate::DynamicStringTemplateProto;
using Key = Protos::StringTemplate::DynamicStringFormatArgProto_Key;
using Value = Protos::StringTemplate::DynamicStringFormatArgProto_Value;

Value Int(int32_t number)
{
    Value value;
    value.SetInt32(number);
    return value;
}

Value Float(float number)
{
    Value value;
    value.SetFloat(number);
    return value;
}

class DynamicStringTemplateTest : public LocalizedTest {
protected:
    /// Without string bundles a text id shows as itself, so the id is the text to fill.
    static std::string Fill(std::string text, DynamicStringFormatArgProto arg)
    {
        DynamicStringTemplateProto proto{.TemplateId = std::move(text)};
        // The same map key 7 serves for CARD_ATTACK_DAMAGE and CARD_DEFEND_ARMOR, so a placeholder
        // is matched by the argument's Key and not by this number.
        proto.FormatArgs.Add(7, std::move(arg));
        return DynamicStringTemplateHelpers::ParseDynamicStringDescription(proto);
    }
};

// 12 over a base of 10 is green and 8 is red, while 10 over 10, or a value without a base, stays
// plain. The text holds the placeholder twice because both places must be filled from the one
// argument.
TEST_F(DynamicStringTemplateTest, AValueIsColouredByItsBase)
{
    const struct {
        DynamicStringFormatArgProto Arg;
        std::string Expected;
    } cases[] = {
        {{.Key = Key::CARD_ATTACK_DAMAGE, .Value = Int(12), .BaseValue = Int(10)},
         "Hit <#00FF00>12</color>, then <#00FF00>12</color>"},
        {{.Key = Key::CARD_ATTACK_DAMAGE, .Value = Int(8), .BaseValue = Int(10)},
         "Hit <#FF0000>8</color>, then <#FF0000>8</color>"},
        {{.Key = Key::CARD_ATTACK_DAMAGE, .Value = Int(10), .BaseValue = Int(10)}, "Hit 10, then 10"},
        {{.Key = Key::CARD_ATTACK_DAMAGE, .Value = Int(10)}, "Hit 10, then 10"},
        // The colour comes from the signed values, the number from the absolute one.
        {{.Key = Key::CARD_ATTACK_DAMAGE, .Value = Float(-3.5f), .BaseValue = Float(0), .DisplayAbsoluteValue = true},
         "Hit <#FF0000>3.5</color>, then <#FF0000>3.5</color>"},
    };
    for (const auto& [arg, expected] : cases)
        EXPECT_EQ(Fill("Hit {CARD_ATTACK_DAMAGE}, then {CARD_ATTACK_DAMAGE}", arg), expected);
}

TEST_F(DynamicStringTemplateTest, AnArgumentWithoutANumberLeavesItsPlaceholderAndWarns)
{
    Value literal;
    // A string literal is a set value but not a number, so the text must come back unchanged.
    literal.SetStringLiteral("many");
    EXPECT_EQ(Fill("Hit {CARD_ATTACK_DAMAGE}", {.Key = Key::CARD_ATTACK_DAMAGE, .Value = literal}),
              "Hit {CARD_ATTACK_DAMAGE}");
    // The warning quotes the text, which here is also the template id.
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Format type unset for dynamic string Hit {CARD_ATTACK_DAMAGE}"), 1);
}

TEST_F(DynamicStringTemplateTest, AModItemFillsItsStatsWithoutColour)
{
    Protos::CharacterLoadout::CharacterModItemProto proto{.Id = 1};
    // The item changes health but not armour, so 50 is filled in while the armour placeholder
    // stays as written. A mod has no base to compare with, hence no colour tag.
    proto.Mod.emplace_back().SetCombatStatMod(
        {.Stat = Protos::CombatV2::CombatStatV2::COMBAT_STAT_MAX_HEALTH, .Amount = 50});
    EXPECT_EQ(DynamicStringTemplateHelpers::ParseDynamicStringDescription(
                  CharacterModItem(proto), "+{COMBAT_STAT_MAX_HEALTH} health, {COMBAT_STAT_ARMOR} armour"),
              "+50 health, {COMBAT_STAT_ARMOR} armour");
}

} // namespace

} // namespace Tavro

namespace Tavro {
namespace {

TEST_F(DynamicStringTemplateTest, ItemsAndAcceleratorsFillTheirOwnPlaces)
{
    const std::string potion = "Repairs {ITEM_HEALTH_AMOUNT} health, {ITEM_HEALTH_AMOUNT} in all";
    EXPECT_EQ(DynamicStringTemplateHelpers::ParseDynamicStringDescription(potion, ItemCategory::Potion, "250"),
              "Repairs 250 health, 250 in all");
    // The item's category decides whether the amount is used: for a Pass the same text and amount
    // give back the text untouched.
    EXPECT_EQ(DynamicStringTemplateHelpers::ParseDynamicStringDescription(potion, ItemCategory::Pass, "250"), potion);

    // The rates are fractions shown as percentages, so 0.5 becomes 50 and 0.25 becomes 25. The
    // places do not follow the order of the fields: {0} is the bonus rate, {1} the capacity and
    // {2} the social rate.
    const XpAcceleratorTemplate accelerator{.Capacity = 400, .BonusRate = 0.5f, .SocialBonusRate = 0.25f};
    EXPECT_EQ(DynamicStringTemplateHelpers::ParseDynamicStringDescription(accelerator,
                                                                          "+{0}% for {1} XP, +{2}% with friends"),
              "+50% for 400 XP, +25% with friends");
}

TEST_F(DynamicStringTemplateTest, TheBuffAndDebuffColoursCanBeChanged)
{
    // Channels run from 0 to 1 and become two hex digits, so blue at 1 gives 0000FF; alpha is left
    // out of the tag. 5 is above its base of 4 and takes the buff colour.
    DynamicStringTemplateHelpers::SetBuffColor(Color{0, 0, 1, 1});
    EXPECT_EQ(Fill("{CARD_DEFEND_ARMOR}", {.Key = Key::CARD_DEFEND_ARMOR, .Value = Int(5), .BaseValue = Int(4)}),
              "<#0000FF>5</color>");
    // 3 is below its base of 4, so it takes the debuff colour, here red and green together as
    // FFFF00.
    DynamicStringTemplateHelpers::SetDebuffColor(Color{1, 1, 0, 1});
    EXPECT_EQ(Fill("{CARD_DEFEND_ARMOR}", {.Key = Key::CARD_DEFEND_ARMOR, .Value = Int(3), .BaseValue = Int(4)}),
              "<#FFFF00>3</color>");
    // The colours belong to no object of this test and would outlast it, and other tests expect
    // 00FF00 and FF0000.
    DynamicStringTemplateHelpers::SetBuffColor(Color::Green());
    DynamicStringTemplateHelpers::SetDebuffColor(Color::Red());
}

} // namespace
} // namespace Tavro
