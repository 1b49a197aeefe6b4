#include "characters/screens/BotLevelUpViewController.h"

#include "account/player/IPlayerGameMasterTemplates.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/narrative/IContactGameMasterTemplates.h"
#include "ui/kit/UITextView.h"
#include "ui/kit/halvorn/Halvorn.h"
#include "ui/views/UILocalizedTextView.h"

namespace Tavro {

void BotLevelUpViewController::Describe(TypeBuilder<BotLevelUpViewController>& type)
{
    type.Inject(&BotLevelUpViewController::m_playerTemplates).Inject(&BotLevelUpViewController::m_contactTemplates);
}

void BotLevelUpViewController::Prepare(Protos::Player::PlayerProgressionTrackType track, LevelUpCompletion onComplete,
                                       Ref<Nerin::Halvorn> characterHalvorn)
{
    m_track = track;
    m_characterHalvorn = std::move(characterHalvorn);
    SetCompletion(std::move(onComplete), LootBoxRewardType::BotLevelUp);
}

void BotLevelUpViewController::ConfigureViews()
{
    m_titleText->SetText("ID_TITLE_BOT_LEVEL_UP");
    const PlayerProgressionData* track = m_playerTemplates->TryGetProgressionData(m_track);
    const ContactCharacterData* robot =
        track ? m_contactTemplates->TryGetContactCharacterData(track->Character) : nullptr;
    m_detailText->SetText(robot ? Localized(robot->Name) : std::string());
}

} // namespace Tavro
