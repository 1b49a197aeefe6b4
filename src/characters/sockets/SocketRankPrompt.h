#pragma once

#include "engine/math/Color.h"
#include "engine/object/Ref.h"

#include <string>

namespace Engine {
class Image;
}
namespace Nerin {
class UITextView;
}

namespace Tavro {

class UIButton;

/// The part that the socket upgrade screens share: the rank, what the next one costs or needs, and the upgrade
/// button.
struct SocketRankPrompt {
    struct Views {
        Ref<Nerin::UITextView> RankTitle;
        Ref<Nerin::UITextView> Prompt;
        Ref<UIButton> UpgradeButton;
        Ref<Nerin::UITextView> CostText;
        Ref<Image> CostIcon;
        Color InsufficientLevelColor;
    };

    /// Where the socket stands. Ranks and levels are 0 for a robot without progression.
    struct Standing {
        int32_t Rank = 0;
        int32_t SupportedRank = 0;
        int32_t MaxRank = 0;
        int32_t NextRankLevel = 0;
        int32_t Cost = 0;
        int32_t Balance = 0;
    };

    struct Texts {
        std::string RankTitleID;
        std::string UpgradePromptID;
        std::string UpgradeButtonID;
        std::string InsufficientPointsID;
        std::string InsufficientRankID;
        std::string MaxRankID;
        bool HidesPromptWhenUpgradable = false;
    };

    /// Below the supported rank the button offers the next one, disabled while the balance is short; at it, the
    /// prompt says the level that the next rank needs, or that the socket is at its top, and the button hides.
    static void Show(const Views& views, const Standing& standing, const Texts& texts);
    /// The button is disabled while the balance is short of the cost or the rank cannot be raised.
    static bool CanUpgrade(const Standing& standing)
    {
        return standing.Balance >= standing.Cost && standing.SupportedRank >= standing.Rank + 1;
    }
};

} // namespace Tavro
