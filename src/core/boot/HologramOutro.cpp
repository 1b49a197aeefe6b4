/*
 * Sets one of two animator triggers, depending on whether the hologram is to be visible.
 * ToggleHologram dereferences m_animator without a test, so the animator must be assigned before
 * the first call.
 */
#include "core/boot/HologramOutro.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void HologramOutro::Describe(TypeBuilder<HologramOutro>& type)
{
    type.Field("m_animator", &HologramOutro::m_animator)
        .Field("m_shouldSpawnAnimTrigger", &HologramOutro::m_shouldSpawnAnimTrigger)
        .Field("m_shouldDespawnAnimTrigger", &HologramOutro::m_shouldDespawnAnimTrigger)
        .Method("OnHologramFinished", &HologramOutro::OnHologramFinished);
}

void HologramOutro::ToggleHologram(bool isVisible)
{
    SetTrigger(*m_animator, isVisible ? m_shouldSpawnAnimTrigger : m_shouldDespawnAnimTrigger);
}

} // namespace Tavro
