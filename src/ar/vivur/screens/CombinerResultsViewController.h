#pragma once

#include "account/api/progression/ProgressionRewards.h"
#include "protocol/vivur/Vivur.h"
#include "ui/screens/UIViewController.h"

#include <optional>
#include <vector>

namespace Tavro {

class IGameStateManager;
class UIButton;
class UILocalizedTextView;

/// The end of a vivur fight: won or lost; its dismissal opens the rewards, if any, and goes back to the map.
class CombinerResultsViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<CombinerResultsViewController>& type);
    void Prepare(Protos::Vivur::VivurCombatResult result, std::optional<std::vector<Reward>> rewards);
    void BackDismiss() override;

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

private:
    void OnDismissTapped();
    void ReturnToMap();

    Ref<UIButton> m_dismissButton;
    Ref<UILocalizedTextView> m_resultTextView;
    std::string m_victoryText = "ID_COMBAT_VICTORY";
    std::string m_defeatText = "ID_COMBAT_DEFEAT";
    Ref<IGameStateManager> m_gameStateManager;
    Protos::Vivur::VivurCombatResult m_result{};
    std::optional<std::vector<Reward>> m_rewards;
};

} // namespace Tavro
