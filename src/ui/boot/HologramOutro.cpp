/*
 * Plays the hologram in or out by firing one of two animator triggers. The finishing method is
 * registered by reflection and raises the event that tells listeners the outro is over.
 */
#include "ui/boot/HologramOutro.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void HologramOutro::Describe(TypeBuilder<HologramOutro>& type)
{
    type.Field<&HologramOutro::m_animator>()
        .Field<&HologramOutro::m_shouldSpawnAnimTrigger>()
        .Field<&HologramOutro::m_shouldDespawnAnimTrigger>()
        .Method<&HologramOutro::OnHologramFinished>();
}

void HologramOutro::ToggleHologram(bool isVisible)
{
    SetTrigger(*m_animator, isVisible ? m_shouldSpawnAnimTrigger : m_shouldDespawnAnimTrigger);
}

} // namespace Tavro
