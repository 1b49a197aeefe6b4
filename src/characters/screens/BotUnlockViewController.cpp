#include "characters/screens/BotUnlockViewController.h"

#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/narrative/IContactGameMasterTemplates.h"
#include "ui/kit/UITextView.h"
#include "ui/views/UILocalizedTextView.h"

namespace Tavro {

void BotUnlockViewController::Describe(TypeBuilder<BotUnlockViewController>& type)
{
    type.Inject(&BotUnlockViewController::m_contactTemplates);
}

void BotUnlockViewController::Prepare(Protos::Common::Character character, LevelUpCompletion onComplete)
{
    m_character = character;
    SetCompletion(std::move(onComplete), LootBoxRewardType::None);
}

void BotUnlockViewController::ConfigureViews()
{
    m_titleText->SetText("ID_TITLE_BOT_UNLOCKED");
    const ContactCharacterData* robot = m_contactTemplates->TryGetContactCharacterData(m_character);
    m_detailText->SetText(robot ? Localized(robot->Name) : std::string());
}

} // namespace Tavro
