/*
 * Keeps one combatant's label in step with its stats and its model. The start fills the texts and
 * the bar and fixes the maximum health that later slides divide by. Each stats signal rewrites the
 * numbers and, when health differs from the session's previous player, starts a slide of the bar.
 * The position follows the model's bones on every update, independently of the signals.
 */
#include "combat/views/hud/CombatantUIView.h"

#include "combat/api/combatants/ICombatant.h"
#include "combat/api/core/CombatPlayer.h"
#include "combat/session/CombatSessionManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "robots/models/CharacterModel.h"
#include "ui/kit/UITextView.h"
#include "ui/progress/UIProgressBarView.h"

namespace Tavro {

void CombatantUIView::Describe(TypeBuilder<CombatantUIView>& type)
{
    using Self = CombatantUIView;
    type.Field<&Self::m_targetPositionOffset>()
        .Field<&Self::m_nameTextView>(Optional)
        .Field<&Self::m_energyTextView>(Optional)
        .Field<&Self::m_armorTextView>(Optional)
        .Field<&Self::m_healthBarView>()
        .Field<&Self::m_healthBarLerpDuration>()
        .Inject(&Self::m_combatant)
        .Inject(&Self::m_combatSessionManager);
}

void CombatantUIView::OnStart()
{
    const CombatSessionCharacter& character = m_combatant->Player().Character;
    // Kept at 1 or more, because AnimateHealth divides by it.
    m_maxHealth = std::max(character.Stats.MaxHealth, 1);
    if (m_nameTextView)
        m_nameTextView->SetText(character.DisplayName);
    ShowNumbers();
    m_healthBarView->SetProgress(character.Stats.HealthRatio());
}

void CombatantUIView::ShowNumbers()
{
    const CombatCharacterStats& stats = m_combatant->Player().Character.Stats;
    if (m_energyTextView)
        m_energyTextView->SetText(std::to_string(stats.Energy));
    if (m_armorTextView)
        m_armorTextView->SetText(std::to_string(stats.Armor));
}

void CombatantUIView::OnSignalFired(const CombatantStatsDidUpdateSignal&)
{
    ShowNumbers();
    const CombatPlayer& current = m_combatant->Player();
    // The old health comes from the session, as this view stores none. Without a previous player
    // the numbers are already fresh, but the bar stays as it is.
    const std::optional<CombatPlayer> previous = m_combatSessionManager->PreviousPlayerByCodeName(current.Codename);
    if (!previous) {
        LogError("[NullObject] Previous player (codename:{}) not found in the current combat session.",
                 current.Codename);
        return;
    }
    const int32_t from = previous->Character.Stats.Health;
    const int32_t to = current.Character.Stats.Health;
    if (from == to)
        return;
    // A slide still running must end first, or two routines would write to the same bar.
    m_healthRoutine.Stop();
    m_healthRoutine = StartRoutine(AnimateHealth(float(from), float(to)));
}

Routine CombatantUIView::AnimateHealth(float from, float to)
{
    // With 80 to 50 of 100 and 0.3 seconds, the bar stands at 0.65 after 0.15. A duration of 0
    // skips the loop, and so the division by it.
    for (float elapsed = 0; elapsed < m_healthBarLerpDuration; elapsed += Time::DeltaTime()) {
        m_healthBarView->SetProgress(std::lerp(from, to, elapsed / m_healthBarLerpDuration) / float(m_maxHealth));
        co_await NextFrame();
    }
    // The loop ends before the ratio reaches 1, so the exact end value is set here.
    m_healthBarView->SetProgress(to / float(m_maxHealth));
}

void CombatantUIView::OnUpdate()
{
    const Ref<CharacterModel>& model = m_combatant->Model();
    const Ref<Transform> pelvis = model ? model->PelvisBoneTransform() : nullptr;
    const Ref<Transform> head = model ? model->HeadBoneTransform() : nullptr;
    if (!pelvis || !head) {
        SetHidden(true);
        return;
    }
    SetHidden(false);
    const Vector3 base = pelvis->Position();
    // Pelvis at 1.0, head at 1.6 and an offset of 0.3 give 1.9. The absolute value keeps the label
    // above the pelvis even when the head hangs below it.
    const float height = std::abs(head->Position().y - base.y);
    GetTransform().SetPosition({base.x + m_targetPositionOffset.x, base.y + height + m_targetPositionOffset.y,
                                base.z + m_targetPositionOffset.z});
}

} // namespace Tavro
