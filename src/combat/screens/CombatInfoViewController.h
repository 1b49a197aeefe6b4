#pragma once

#include "ui/screens/UIViewController.h"

namespace Tavro {

class CombatantStatsView;
class CombatantStatusEffectsView;

/// The overlay over the fight with both sides' numbers and status effects. Its back key belongs to the combat
/// screen, which hears it through the back-dismiss event.
class CombatInfoViewController final : public UIViewController {
public:
    /// One side's views.
    struct CombatantViewCollection {
        static void Describe(TypeBuilder<CombatantViewCollection>& type);

        Ref<CombatantStatsView> StatsView;
        Ref<CombatantStatusEffectsView> StatusEffectsView;
    };

    static void Describe(TypeBuilder<CombatInfoViewController>& type);

    const CombatantViewCollection& GetCombatantViews(bool isNPC) const { return isNPC ? m_npcViews : m_playerViews; }
    void BackDismiss() override;

protected:
    void ConfigureViews() override {}

private:
    CombatantViewCollection m_playerViews;
    CombatantViewCollection m_npcViews;
};

} // namespace Tavro
