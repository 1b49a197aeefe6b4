/*
 * Fills placeholders in localized texts with numbers. Each overload first gets the localized text
 * by its id and then replaces named placeholders or formats numbered ones. Only the overload for
 * string templates colours its values, by comparing each with an optional base; the two colours
 * are shared by the whole process.
 */
#include "core/localization/DynamicStringTemplateHelpers.h"

#include "account/api/progression/IXpAcceleratorTemplates.h"
#include "characters/api/mods/CharacterModItem.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessWide.h"
#include "engine/base/Text.h"
#include "engine/math/Color.h"
#include "inventory/api/records/InventoryEnums.h"
#include "protocol/stringtemplate/StringTemplate.h"

#include <algorithm>
#include <cmath>

namespace Tavro {

namespace {

using Protos::StringTemplate::DynamicStringFormatArgProto;
using ValueCase = Protos::StringTemplate::DynamicStringFormatArgProto_Value::TypeOneofCase;

/// A share of 1 in percent.
constexpr float PERCENT = 100;

struct Colors {
    Color buff = Color::Green();
    Color debuff = Color::Red();
};

// Read each time a value is coloured. A new colour affects strings built afterwards; those already
// built carry the old one in their tags.
Engine::ProcessWide<Colors> s_colors;

// Writes the colour as RRGGBB and leaves out alpha. Channels are clamped first, so that each gives
// exactly two digits: 1, 0.5 and 0 become FF, 80 and 00, since 127.5 rounds up to 128.
std::string HexOf(Color color)
{
    const auto channel = [](float value) { return int(std::lround(std::clamp(value, 0.f, 1.f) * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

/// The rich-text tags around a value that differs from its base.
template <class T>
std::pair<std::string, std::string> ColorText(T current, T base)
{
    // An unchanged value gets no tags at all, so it keeps the colour of the text around it.
    if (current == base)
        return {};
    const Color color = current > base ? s_colors->buff : s_colors->debuff;
    return {"<#" + HexOf(color) + ">", "</color>"};
}

// Takes the value and its written form apart, because the colour follows the signed value while
// the text may show it without its sign. Without a base there is no colour.
template <class T>
std::string Filled(T value, std::optional<T> base, const std::string& number)
{
    auto [prefix, suffix] = base ? ColorText(value, *base) : std::pair<std::string, std::string>();
    return prefix + number + suffix;
}

// Expects an argument whose value is a Float or an Int32, which the caller checks; whatever is not
// a Float is read as Int32. The base is read as the same type as the value. With
// DisplayAbsoluteValue, a value of -5 over a base of -3 is shown as 5 but in the debuff colour,
// because -5 is below -3.
std::string FilledArgument(const DynamicStringFormatArgProto& arg)
{
    const auto& value = *arg.Value;
    const bool hasBase = bool(arg.BaseValue);
    if (value.TypeCase() == ValueCase::Float) {
        const float number = arg.DisplayAbsoluteValue ? std::fabs(value.Float()) : value.Float();
        return Filled(value.Float(), hasBase ? std::optional(arg.BaseValue->Float()) : std::nullopt,
                      Text::Format("{0:G7}", number));
    }
    // Widened to 64 bits before taking the absolute value, as the lowest 32-bit number has no
    // positive counterpart in 32 bits.
    const int64_t number = arg.DisplayAbsoluteValue ? std::abs(int64_t(value.Int32())) : value.Int32();
    return Filled(value.Int32(), hasBase ? std::optional(arg.BaseValue->Int32()) : std::nullopt,
                  std::to_string(number));
}

} // namespace

std::string DynamicStringTemplateHelpers::ParseDynamicStringDescription(
    const Protos::StringTemplate::DynamicStringTemplateProto& text)
{
    std::string filled = Localized(text.TemplateId);
    // Each replacement works on the result of the one before, so the text is filled step by step.
    for (const auto& [index, arg] : text.FormatArgs) {
        const std::string placeholder = "{" + EnumName(arg.Key) + "}";
        if (!arg.Value || (arg.Value->TypeCase() != ValueCase::Float && arg.Value->TypeCase() != ValueCase::Int32)) {
            LogWarning("Format type unset for dynamic string {}", filled);
            // Skips only this argument; its placeholder stays in the text and the others are still
            // filled.
            continue;
        }
        filled = Text::Replace(filled, placeholder, FilledArgument(arg));
    }
    return filled;
}

std::string DynamicStringTemplateHelpers::ParseDynamicStringDescription(const std::string& descriptionTemplateId,
                                                                        ItemCategory category,
                                                                        const std::string& templateValue)
{
    const std::string text = Localized(descriptionTemplateId);
    // For other categories the template value is ignored and the localized text returned as it is.
    return category == ItemCategory::Potion ? Text::Replace(text, "{ITEM_HEALTH_AMOUNT}", templateValue) : text;
}

std::string DynamicStringTemplateHelpers::ParseDynamicStringDescription(const XpAcceleratorTemplate& accelerator,
                                                                        const std::string& descriptionTemplateId)
{
    // The rates are shares of 1: with a BonusRate of 0.25, a Capacity of 500 and a SocialBonusRate
    // of 0.5, the format gets 25, 500 and 50, in that order.
    return Text::Format(Localized(descriptionTemplateId), accelerator.BonusRate * PERCENT, accelerator.Capacity,
                        accelerator.SocialBonusRate * PERCENT);
}

void DynamicStringTemplateHelpers::SetBuffColor(Color color)
{
    s_colors->buff = color;
}

void DynamicStringTemplateHelpers::SetDebuffColor(Color color)
{
    s_colors->debuff = color;
}

std::string DynamicStringTemplateHelpers::ParseDynamicStringDescription(const CharacterModItem& item,
                                                                        const std::string& descriptionTemplateId)
{
    std::string text = Localized(descriptionTemplateId);
    // The mods drive the replacement, not the text: a mod whose stat the text does not name
    // changes nothing, and a placeholder without a mod stays.
    for (const CharacterMod& mod : item.Mods)
        text = Text::Replace(text, "{" + EnumName(mod.CombatStat) + "}", std::to_string(mod.Amount));
    return text;
}

} // namespace Tavro
