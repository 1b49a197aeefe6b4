#include "account/progression/PlayerLevelUpViewController.h"

#include "account/progression/IPlayerProgressionManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/kit/UITextView.h"
#include "ui/views/UILocalizedTextView.h"

namespace Tavro {

void PlayerLevelUpViewController::Describe(TypeBuilder<PlayerLevelUpViewController>& type)
{
    type.Inject(&PlayerLevelUpViewController::m_progressionManager);
}

void PlayerLevelUpViewController::Prepare(Protos::Player::PlayerProgressionTrackType track,
                                          LevelUpCompletion onComplete)
{
    m_track = track;
    SetCompletion(std::move(onComplete), LootBoxRewardType::PlayerLevelUp);
}

void PlayerLevelUpViewController::ConfigureViews()
{
    m_titleText->SetText("ID_TITLE_PLAYER_LEVEL_UP");
    const auto info = m_progressionManager->TryGetProgressionInfo(m_track);
    m_detailText->SetText(info ? std::to_string(info->CurrentLevel + 1) : std::string());
}

} // namespace Tavro
