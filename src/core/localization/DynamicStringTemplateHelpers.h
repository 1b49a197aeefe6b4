#pragma once

#include "protocol/stringtemplate/StringTemplateFwd.h"

#include <string>

namespace Tavro {

class CharacterModItem;

/// Fills the placeholders of descriptions whose numbers depend on what the player owns.
namespace DynamicStringTemplateHelpers {

/// The localized text of the template with each "{KEY}" of its arguments replaced by the value, wrapped in the buff
/// colour when it is above its base value and in the debuff colour when below.
std::string
ParseDynamicStringDescription(const Corvane::SharedProtos::StringTemplate::DynamicStringTemplateProto& text);
/// The localized description with each "{COMBAT_STAT_...}" replaced by the amount that the item's mod of that stat
/// adds, in decimal.
std::string ParseDynamicStringDescription(const CharacterModItem& item, const std::string& descriptionTemplateId);

} // namespace DynamicStringTemplateHelpers

} // namespace Tavro
