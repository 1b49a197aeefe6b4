/*
 * Points a virtual camera at combatants that may not exist yet. OnStart launches a routine that
 * goes through the configured targets in order, waits where a side's combatant is still to come,
 * and hands each resolved transform to Apply.
 */
#include "combat/cameras/DynamicCameraTarget.h"

#include "combat/api/combatants/ICombatant.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "robots/models/CharacterModel.h"

namespace Tavro {

namespace {

Ref<Transform> LookAtTargetOf(const Ref<ICombatant>& combatant)
{
    // Null when there is no combatant or it has no model yet; the callers pass that null on to
    // Apply.
    return combatant && combatant->Model() ? combatant->Model()->CameraLookatTargetTransform() : nullptr;
}

} // namespace

void DynamicCameraTarget::Target::Describe(TypeBuilder<Target>& type)
{
    type.Field<&Target::Type>().Field<&Target::Source>();
}

void DynamicCameraTarget::Describe(TypeBuilder<DynamicCameraTarget>& type)
{
    type.Field<&DynamicCameraTarget::m_targets>()
        .Inject(&DynamicCameraTarget::m_triggeringCombatant, Optional)
        .Inject(&DynamicCameraTarget::m_combatantsManager, Optional);
}

void DynamicCameraTarget::OnStart()
{
    // Fetched before the routine starts, because Apply drops every target while m_camera is null.
    m_camera = GetComponent<Engine::VirtualCamera>();
    StartRoutine(InjectTargets());
}

Routine DynamicCameraTarget::InjectTargets()
{
    // Targets resolve one after another, so one that waits for its combatant holds back those
    // behind it. If two entries share a type, the later one replaces the earlier.
    for (const Target target : m_targets) {
        Ref<Transform> transform;
        if (target.Source == TargetSource::TriggeringCharacter) {
            // Taken as it is now, with no wait for the model, unlike the two sides below.
            transform = LookAtTargetOf(m_triggeringCombatant);
        } else if ((target.Source == TargetSource::PlayerCharacter || target.Source == TargetSource::NonPlayerCharacter)
                   && m_combatantsManager) {
            // Polled once a frame: the side's combatant spawns with the log, and loads its model later.
            Ref<ICombatant> combatant;
            while (!m_combatantsManager->TryGetCombatant(target.Source == TargetSource::NonPlayerCharacter, combatant))
                co_await NextFrame();
            while (combatant && !combatant->IsInitialized())
                co_await NextFrame();
            transform = LookAtTargetOf(combatant);
        }
        // Also reached with a null transform, for instance when no combatants manager was injected
        // for a side's target.
        Apply(target.Type, transform);
    }
}

void DynamicCameraTarget::Apply(TargetType type, const Ref<Transform>& target)
{
    if (!m_camera)
        return;
    if (type == TargetType::LookAt)
        m_camera->SetLookAt(target);
    else if (type == TargetType::Follow)
        m_camera->SetFollow(target);
}

} // namespace Tavro
