/*
 * Learns the play area from the combat log and tracks whether the player is inside it. Log entries
 * for out-of-bounds attacks supply the area, and Tick compares the camera's floor position with
 * it. Both results go out as signals, and PlayspaceBounds draws its outline from the first of
 * them.
 */
#include "ar/vivur/space/PlayerBoundsManager.h"

#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/CombinerSceneCamera.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "engine/graphics/Renderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "signals/SignalBus.h"

namespace Tavro {

using Protos::Vivur::VivurCombatAction;

void PlayerBoundsManager::Describe(TypeBuilder<PlayerBoundsManager>& type)
{
    type.Inject(&PlayerBoundsManager::m_playerCamera, Optional).Inject(&PlayerBoundsManager::m_signalBus);
}

Vector3 PlayerBoundsManager::PlayerPosition() const
{
    // Without a camera the origin stands in for the player, and Tick tests that point.
    if (!m_playerCamera)
        return Vector3::Zero();
    Vector3 position = m_playerCamera->GetTransform().Position();
    position.y = 0;
    return position;
}

void PlayerBoundsManager::OnSignalFired(const VivurCombatSessionDidLogSignal& signal)
{
    for (const VivurCombatLogEntry& entry : signal.CombatLog) {
        const VivurCombatPlayerAction& action = entry.Action;
        if (action.Type != VivurCombatAction::VIVUR_COMBAT_ACTION_ATTACK_OUT_OF_BOUNDS || !action.OutOfBoundsInfo)
            continue;
        const Bounds& bounds = action.OutOfBoundsInfo->Bounds;
        // A repeated report of the same area is skipped, so listeners hear only of changes.
        if (m_bounds && m_bounds->center == bounds.center && m_bounds->size == bounds.size)
            continue;
        m_bounds = bounds;
        m_signalBus->Fire(PlayerBoundsDidUpdateSignal{bounds});
    }
}

void PlayerBoundsManager::Tick()
{
    // The state stays None until an area is known.
    if (!m_bounds)
        return;
    const PlayerBoundsState state =
        m_bounds->Contains(PlayerPosition()) ? PlayerBoundsState::InBounds : PlayerBoundsState::OutOfBounds;
    // Fires on transitions only; the first check after an area arrives does fire, since None
    // differs from both results.
    if (state == m_state)
        return;
    m_state = state;
    m_signalBus->Fire(PlayerBoundsStateDidChangeSignal{state});
}

void PlayspaceBounds::Describe(TypeBuilder<PlayspaceBounds>& type)
{
    type.Field<&PlayspaceBounds::m_boundingBoxSprite>();
}

void PlayspaceBounds::OnStart()
{
    // Hidden until the first area arrives, as its size is unknown before that.
    m_boundingBoxSprite->SetEnabled(false);
}

void PlayspaceBounds::OnSignalFired(const PlayerBoundsDidUpdateSignal& signal)
{
    // The outline spans the area both ways; a depth of zero would draw it as a line.
    Transform& outline = m_boundingBoxSprite->GetTransform();
    const Vector3 scale = outline.LocalScale();
    // An area of size (4, 2, 6) with a y scale of 1 gives (4, 1, 6); the area's height is ignored.
    outline.SetLocalScale({signal.Bounds.size.x, scale.y, signal.Bounds.size.z});
    m_boundingBoxSprite->SetEnabled(true);
}

} // namespace Tavro
