/*
 * Moves a patrol along its path frame by frame. The path handler owns the nodes and the timing,
 * while the character keeps the state flags and copies the handler's position to its scene object,
 * which may be absent. Initialize has to come first, since the handler and the data are used
 * without a null check. Each update settles the active state, fires a signal if it changed, and
 * then walks the model.
 */
#include "map/regions/patrols/MapPatrolCharacter.h"

#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"
#include "map/api/regions/characters/IMapCharacterData.h"
#include "map/regions/patrols/MapPatrolCharacterObject.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

int64_t MapPatrolCharacter::PatrolId() const
{
    // The patrol is identified by its data's spawn point, so the id can't be asked for before
    // Initialize.
    return m_mapCharacterData->SpawnpointID();
}

std::string MapPatrolCharacter::CurrentRegionId() const
{
    const std::optional<MapPathNode>& node = m_mapEnemyPathHandler->CurrentNode();
    // With no current node the result is an empty string, which callers must take as being in no
    // region.
    return node ? node->RegionId : std::string();
}

void MapPatrolCharacter::AddPathNode(const MapEnemyPathInfo& info)
{
    // The node goes in before the info, so the handler has the new node by the time it updates the
    // path's info; RemovePathNode keeps the same order.
    m_mapEnemyPathHandler->AddNode(info.MapPathNode);
    m_mapEnemyPathHandler->UpdatePathInfo(info);
}

void MapPatrolCharacter::RemovePathNode(const MapEnemyPathInfo& info)
{
    // Only the index is passed, so the rest of the info's node plays no part in choosing what is
    // removed.
    m_mapEnemyPathHandler->RemoveNode(info.MapPathNode.PathNodeIndex);
    m_mapEnemyPathHandler->UpdatePathInfo(info);
}

void MapPatrolCharacter::Initialize(std::shared_ptr<IMapCharacterData> patrolData, Ref<SignalBus> signalBus,
                                    std::unique_ptr<IPathHandler> mapEnemyPathHandler)
{
    m_mapCharacterData = std::move(patrolData);
    m_signalBus = std::move(signalBus);
    m_mapEnemyPathHandler = std::move(mapEnemyPathHandler);
}

void MapPatrolCharacter::SetCharacterObject(Ref<Tavro::MapPatrolCharacterObject> characterObject)
{
    // A null object takes the model away; UpdateWalk then returns at once, while UpdateState goes
    // on.
    m_mapPatrolCharacterObject = std::move(characterObject);
    if (m_mapPatrolCharacterObject)
        m_mapEnemyPathHandler->SetPathRenderer(m_mapPatrolCharacterObject->PathRenderer());
}

void MapPatrolCharacter::ShiftBy(Vector3 delta)
{
    // The path is shifted even without a model, so that one attached later is placed on the moved
    // ground.
    m_mapEnemyPathHandler->ShiftBy(delta);
    // Placed again on the next walk; until then it stays on its ground rather than a frame kilometres off.
    if (m_mapPatrolCharacterObject && m_hasValidPosition) {
        Transform& transform = m_mapPatrolCharacterObject->Transform();
        transform.SetPosition(transform.Position() + delta);
    }
}

void MapPatrolCharacter::UpdateCharacter()
{
    // The walk reads the active flag, so the state must be settled first or the model would show
    // the last frame's state.
    UpdateState();
    UpdateWalk();
}

void MapPatrolCharacter::UpdateWalk()
{
    if (!m_mapPatrolCharacterObject)
        return;
    // Shown from the frame after the first position, so that it never flashes at its template's place.
    m_isVisible = m_patrolIsActive && m_hasValidPosition;
    m_mapPatrolCharacterObject->SetActiveState(m_isVisible);
    // An inactive patrol was hidden just above; its pose and walking state are left as they are.
    if (!m_patrolIsActive)
        return;
    Vector3 position;
    Vector3 forward;
    // If the handler finds no position, the model keeps its last pose for this frame and is hidden
    // on the next update, when this flag is read.
    m_hasValidPosition = m_mapEnemyPathHandler->TryGetEnemyPositionAndRotation(position, forward);
    if (m_hasValidPosition) {
        Transform& transform = m_mapPatrolCharacterObject->Transform();
        transform.SetPosition(position);
        // The position is set at once but the turn is limited: at 180 degrees a second, a frame of
        // 0.05 s turns at most 9 degrees, so a 90 degree corner takes 10 such frames.
        const Quaternion target = Quaternion::LookRotation(forward);
        if (transform.Rotation() != target)
            transform.SetRotation(
                RotateTowards(transform.Rotation(), target, m_maxRotationDegreesPerSecond * Engine::Time::DeltaTime()));
    }
    m_mapPatrolCharacterObject->SetWalkingState(m_mapEnemyPathHandler->IsTraveling());
}

void MapEnemyPatrolCharacter::UpdateState()
{
    const bool isActive = m_mapEnemyPathHandler->PathIsActive() && !m_mapCharacterData->IsEncounterFinished();
    // Without this test the signal would fire every frame instead of only on a change.
    if (isActive == m_patrolIsActive)
        return;
    // Stored before firing, so a listener that asks IsActive() already gets the new value.
    m_patrolIsActive = isActive;
    m_signalBus->Fire(PatrolStateDidChangeSignal{.PatrolCharacter = this, .IsActive = isActive});
}

} // namespace Tavro
