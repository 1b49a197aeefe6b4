/*
 * Draws one of three states from plain numbers: the next rank can be bought, the robot's level is
 * too low, or the rank is at its top. It keeps nothing between calls, so each call must also undo
 * what an earlier state has hidden.
 */
#include "characters/sockets/SocketRankPrompt.h"

#include "core/localization/StringExtensions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void SocketRankPrompt::Show(const Views& views, const Standing& standing, const Texts& texts)
{
    views.RankTitle->SetText(Localized(texts.RankTitleID, {std::to_string(standing.Rank)}));
    if (standing.Rank < standing.SupportedRank) {
        views.Prompt->SetText(Localized(texts.UpgradePromptID, {std::to_string(standing.Rank + 1)}));
        views.Prompt->SetColor(Color::White());
        if (texts.HidesPromptWhenUpgradable)
            views.Prompt->GetSceneObject().SetActive(false);
        views.CostText->SetText(std::to_string(standing.Cost));
        // With a cost of 50, a balance of 30 disables the button and changes its caption, while
        // exactly 50 is enough.
        const bool isShort = standing.Balance < standing.Cost;
        views.UpgradeButton->GetSceneObject().SetActive(true);
        views.UpgradeButton->SetDisabled(isShort);
        views.UpgradeButton->SetText(Localized(isShort ? texts.InsufficientPointsID : texts.UpgradeButtonID));
        if (views.CostIcon)
            views.CostIcon->GetSceneObject().SetActive(true);
        return;
    }
    // Needed because an earlier call may have hidden the prompt through HidesPromptWhenUpgradable.
    views.Prompt->GetSceneObject().SetActive(true);
    // At rank 4 with 4 supported and a top of 6, the prompt names NextRankLevel and rank 5.
    if (standing.Rank < standing.MaxRank) {
        views.Prompt->SetText(Localized(texts.InsufficientRankID,
                                        {std::to_string(standing.NextRankLevel), std::to_string(standing.Rank + 1)}));
        views.Prompt->SetColor(views.InsufficientLevelColor);
    } else {
        views.Prompt->SetText(Localized(texts.MaxRankID));
        views.Prompt->SetColor(Color::White());
    }
    views.UpgradeButton->GetSceneObject().SetActive(false);
}

} // namespace Tavro
