#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"
#include "foundation/tarrow/scene/AnimatorHandles.h"

namespace Tavro {

/// The hologram that ends the loading screen.
class HologramOutro final : public Component {
public:
    static void Describe(TypeBuilder<HologramOutro>& type);

    void ToggleHologram(bool isVisible);
    /// For the end of the despawn animation.
    void OnHologramFinished() { HologramOutroDidFinish(); }

    Event<> HologramOutroDidFinish;

private:
    Ref<Animator> m_animator;
    Tarrow::AnimatorTriggerHandle m_shouldSpawnAnimTrigger;
    Tarrow::AnimatorTriggerHandle m_shouldDespawnAnimTrigger;
};

} // namespace Tavro
