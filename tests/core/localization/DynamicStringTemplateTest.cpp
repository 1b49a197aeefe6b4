#include "characters/mods/CharacterModItem.h"
#include "core/localization/DynamicStringTemplateHelpers.h"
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
        proto.FormatArgs.Add(7, std::move(arg));
        return DynamicStringTemplateHelpers::ParseDynamicStringDescription(proto);
    }
};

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
    literal.SetStringLiteral("many");
    EXPECT_EQ(Fill("Hit {CARD_ATTACK_DAMAGE}", {.Key = Key::CARD_ATTACK_DAMAGE, .Value = literal}),
              "Hit {CARD_ATTACK_DAMAGE}");
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Format type unset for dynamic string Hit {CARD_ATTACK_DAMAGE}"), 1);
}

TEST_F(DynamicStringTemplateTest, AModItemFillsItsStatsWithoutColour)
{
    Protos::CharacterLoadout::CharacterModItemProto proto{.Id = 1};
    proto.Mod.emplace_back().SetCombatStatMod(
        {.Stat = Protos::CombatV2::CombatStatV2::COMBAT_STAT_MAX_HEALTH, .Amount = 50});
    EXPECT_EQ(DynamicStringTemplateHelpers::ParseDynamicStringDescription(
                  CharacterModItem(proto), "+{COMBAT_STAT_MAX_HEALTH} health, {COMBAT_STAT_ARMOR} armour"),
              "+50 health, {COMBAT_STAT_ARMOR} armour");
}

} // namespace

} // namespace Tavro
