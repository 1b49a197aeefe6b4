/*
 * Registers the authored fields of the settings asset and its unlock entries; of these, just the
 * default portrait may stay unassigned.
 */
#include "characters/models/CharacterSettings.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void BotUnlockData::Describe(TypeBuilder<BotUnlockData>& type)
{
    type.Field<&BotUnlockData::m_character>().Field<&BotUnlockData::m_unlocked>();
}

void CharacterSettings::Describe(TypeBuilder<CharacterSettings>& type)
{
    type.Field<&CharacterSettings::m_defaultPortraitImage>(Optional).Field<&CharacterSettings::m_botUnlockData>();
}

} // namespace Tavro
