#pragma once

#include "protocol/stringtemplate/StringTemplateFwd.h"

namespace Engine {
struct Color;
}

#include <string>

namespace Tavro {

class CharacterModItem;
struct XpAcceleratorTemplate;
enum class ItemCategory : int32_t;

/// Fills the placeholders of descriptions whose numbers depend on what the player owns.
namespace DynamicStringTemplateHelpers {

/// The localized text of the template with each "{KEY}" of its arguments replaced by the value, wrapped in the buff
/// colour when it is above its base value and in the debuff colour when below.
std::string
ParseDynamicStringDescription(const Corvane::SharedProtos::StringTemplate::DynamicStringTemplateProto& text);
/// An item's description: a potion's "{ITEM_HEALTH_AMOUNT}" becomes the template value as given.
std::string ParseDynamicStringDescription(const std::string& descriptionTemplateId, ItemCategory category,
                                          const std::string& templateValue);
/// An XP accelerator's description, a composite format of its bonus in percent, its capacity and its social bonus in
/// percent.
std::string ParseDynamicStringDescription(const XpAcceleratorTemplate& accelerator,
                                          const std::string& descriptionTemplateId);
/// The colours of a number above and below its base; green and red unless set.
void SetBuffColor(Engine::Color color);
void SetDebuffColor(Engine::Color color);
/// The localized description with each "{COMBAT_STAT_...}" replaced by the amount that the item's mod of that stat
/// adds, in decimal.
std::string ParseDynamicStringDescription(const CharacterModItem& item, const std::string& descriptionTemplateId);

} // namespace DynamicStringTemplateHelpers

} // namespace Tavro
