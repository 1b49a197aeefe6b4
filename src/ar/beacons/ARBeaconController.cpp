/*
 * Drives a beacon through animator triggers and reports back through events. Activate and
 * Deactivate only start an animation; its events later reach the listener component, which calls
 * the controller's Notify methods, and these inform subscribers. OnAwake has to run first, because
 * the trigger hashes are 0 until then.
 */
#include "ar/beacons/ARBeaconController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void ARBeaconController::Describe(TypeBuilder<ARBeaconController>& type)
{
    using Self = ARBeaconController;
    type.Field<&Self::m_animator>()
        .Field<&Self::m_activateAnimTriggerName>(Optional)
        .Field<&Self::m_deactivateAnimTriggerName>(Optional)
        .Field<&Self::m_destroyOnDeactivation>(Optional);
}

void ARBeaconController::OnAwake()
{
    m_activateAnimTriggerHash = AnimatorName(m_activateAnimTriggerName);
    m_deactivateAnimTriggerHash = AnimatorName(m_deactivateAnimTriggerName);
}

void ARBeaconController::Activate(Vector3 source, Vector3 destination)
{
    // Heights are dropped so that the beacon stays upright: from (0, 1.5, 0) to (3, 0, 4) the
    // direction is (0.6, 0, 0.8). A source straight above the destination gives no direction, and
    // the old rotation stays.
    const Vector3 direction = (Vector3{destination.x, 0, destination.z} - Vector3{source.x, 0, source.z}).Normalized();
    GetTransform().SetPosition(destination);
    if (direction != Vector3::Zero())
        GetTransform().SetRotation(Quaternion::LookRotation(direction, Vector3::Up()));
    m_animator->SetTrigger(m_activateAnimTriggerHash);
}

void ARBeaconController::Deactivate(bool destroyOnFinish)
{
    // Only remembered here, replacing the field's earlier value: the object must live on to play
    // its animation, and NotifyDeactivated acts on the flag.
    m_destroyOnDeactivation = destroyOnFinish;
    m_animator->SetTrigger(m_deactivateAnimTriggerHash);
}

void ARBeaconController::NotifyDeactivated()
{
    // Subscribers run before the destruction, so they can still use the beacon.
    m_onDeactivatedAction();
    if (m_destroyOnDeactivation)
        Destroy(Ref(&GetSceneObject()));
}

void ARBeaconAnimationEventListener::Describe(TypeBuilder<ARBeaconAnimationEventListener>& type)
{
    type.Method<&ARBeaconAnimationEventListener::OnActivate>().Method<&ARBeaconAnimationEventListener::OnDeactivate>();
}

void ARBeaconAnimationEventListener::OnAwake()
{
    m_controller = GetComponentInParent<ARBeaconController>();
    // Reported once on waking; afterwards both event methods quietly do nothing without a
    // controller.
    if (!m_controller)
        LogError("No ARBeaconController found for the beacon's animation events: attach one to the animator's object "
                 "or a parent object.");
}

void ARBeaconAnimationEventListener::OnActivate()
{
    if (m_controller)
        m_controller->NotifyActivated();
}

void ARBeaconAnimationEventListener::OnDeactivate()
{
    if (m_controller)
        m_controller->NotifyDeactivated();
}

void BeaconOnActivateHandler::Describe(TypeBuilder<BeaconOnActivateHandler>& type)
{
    type.Method<&BeaconOnActivateHandler::OnActivate>();
}

void BeaconController::Describe(TypeBuilder<BeaconController>& type)
{
    type.Field<&BeaconController::m_onActivate>();
}

void BeaconController::OnStart()
{
    m_onActivate->Activated += {this, &BeaconController::OnActivated};
}

void BeaconController::OnDestroy()
{
    // Removal needs the same object and method pair that OnStart added. The check covers a
    // reference that is empty by now.
    if (m_onActivate)
        m_onActivate->Activated -= {this, &BeaconController::OnActivated};
}

void BeaconController::OnActivated()
{
    LogInfo("Hit OnActivate on ARBeacon animation!");
}

} // namespace Tavro
