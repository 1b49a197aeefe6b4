#pragma once

#include "engine/animation/Animator.h"
#include "engine/math/Vector.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace Tavro {

/// A marker that flies to a point on the floor and can be sent away again; its animation reports when each is done.
class ARBeaconController : public Component {
public:
    static void Describe(TypeBuilder<ARBeaconController>& type);

    /// Puts the beacon at the destination, facing along the floor from the source, and plays its arrival.
    void Activate(Vector3 source, Vector3 destination);
    void Deactivate(bool destroyOnFinish);

    Event<>& OnActivated() { return m_onActivatedAction; }
    Event<>& OnDeactivated() { return m_onDeactivatedAction; }

    // Called by the animation's events, through ARBeaconAnimationEventListener.
    void NotifyActivated() { m_onActivatedAction(); }
    void NotifyDeactivated();

protected:
    void OnAwake() override;
    Animator& BeaconAnimator() { return *m_animator; }

private:
    Ref<Animator> m_animator;
    std::string m_activateAnimTriggerName = "Activate";
    std::string m_deactivateAnimTriggerName = "Deactivate";
    AnimatorName m_activateAnimTriggerHash{0};
    AnimatorName m_deactivateAnimTriggerHash{0};
    Event<> m_onActivatedAction;
    Event<> m_onDeactivatedAction;
    bool m_destroyOnDeactivation = false;
};

/// Hands the animation events of a beacon's animator to the beacon's controller, on its object or above.
class ARBeaconAnimationEventListener final : public Component {
public:
    static void Describe(TypeBuilder<ARBeaconAnimationEventListener>& type);

    void OnActivate();
    void OnDeactivate();

protected:
    void OnAwake() override;

private:
    Ref<ARBeaconController> m_controller;
};

/// The AR intro's beacon animation: tells whoever listens that the beacon arrived.
class BeaconOnActivateHandler final : public Component {
public:
    static void Describe(TypeBuilder<BeaconOnActivateHandler>& type);

    void OnActivate() { Activated(); }

    Event<> Activated;
};

/// The AR intro's beacon, which notes its arrival.
class BeaconController final : public Component {
public:
    static void Describe(TypeBuilder<BeaconController>& type);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnActivated();

    Ref<BeaconOnActivateHandler> m_onActivate;
};

} // namespace Tavro
