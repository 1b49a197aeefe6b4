#pragma once

#include "combat/api/CombatSignals.h"
#include "combat/api/CombatantSignals.h"
#include "combat/api/core/CombatStatusEffect.h"
#include "foundation/tarrow/easing/Ease.h"
#include "protocol/combatv2/CombatV2Common.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

#include <deque>

namespace Engine {
class RectTransform;
}

namespace Tavro {

class CombatantStatsView;
class CombatInfoToastViewBase;
class CombatToastViewPool;
class CombatantStatusEffectsView;

/// The overlay over the fight with both sides' numbers and status effects. Gains are explained one after another, in
/// the order the updates came, and a view changes as its explanation lands. Its back key belongs to the combat
/// screen, which hears it through the back-dismiss event.
class CombatInfoViewController final : public UIViewController,
                                       public ISignalListener<CombatantDidSpawnSignal>,
                                       public ISignalListener<CombatantStatsDidUpdateSignal>,
                                       public ISignalListener<CombatSessionStateDidChangeSignal> {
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

    void OnSignalFired(const CombatantDidSpawnSignal& signal) override;
    void OnSignalFired(const CombatantStatsDidUpdateSignal& signal) override;
    void OnSignalFired(const CombatSessionStateDidChangeSignal& signal) override;

    /// Toasts and updates still to play.
    size_t QueuedCount() const { return m_queuedInfoToastRoutines.size(); }

protected:
    void ConfigureViews() override {}
    void ViewWillLoad() override;

private:
    /// One entry of the queue: a toast, or the update that follows a stats change's toasts.
    struct Step {
        enum class Kind { Text, Stat, Status, SetStatusEffects };

        Kind kind = Kind::Text;
        bool isNpc = false;
        std::string text;
        Protos::CombatV2::CombatStatV2 stat{};
        int32_t amount = 0;
        CombatStatusEffect toastEffect;
        CombatStatusEffect iconEffect;
        std::vector<CombatStatusEffect> effects;
    };

    void QueueStatusToasts(bool isNpc, const std::vector<CombatStatusEffect>& current,
                           const std::vector<CombatStatusEffect>& previous);
    Routine RunQueue();
    Routine Play(Step step);
    Routine HoldToast();
    Routine PlayTextToast(std::string text);
    Routine FlyAndLand(Ref<CombatInfoToastViewBase> toast, Ref<RectTransform> target, Step step);
    Vector3 FeedbackPosition() const;
    void Land(const Step& step);

    CombatantViewCollection m_playerViews;
    CombatantViewCollection m_npcViews;
    Ref<Transform> m_effectFeedbackTransform;
    float m_toastLerpTimeSeconds = 2;
    Tarrow::Ease m_toastEase;
    float m_toastDisplayTimeSeconds = 1;
    float m_toastEndScale = 0.3f;
    std::string m_extraTurnStringID = "ID_COMBAT_EXTRA_TURN";
    Ref<CombatToastViewPool> m_infoToastViewPool;
    std::deque<Step> m_queuedInfoToastRoutines;
    /// Each side's energy as the last update had it, by side (player, then enemy).
    int32_t m_latestEnergy[2] = {0, 0};
};

} // namespace Tavro
