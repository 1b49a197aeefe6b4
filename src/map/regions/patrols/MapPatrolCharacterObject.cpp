/*
 * The scene side of a patrol: it draws the path still ahead as a line, switches the animator and
 * the selection collider, and turns a tap into a signal with the patrol's id. The factory loads
 * the character's prefab asynchronously, instantiates it and initializes the patrol component on
 * it; the patrol's logic then sets the active and walking states. Its serialized parts are
 * optional, so they are tested for null before use.
 */
#include "map/regions/patrols/MapPatrolCharacterObject.h"

#include "core/api/rpc/ServerTime.h"
#include "di/Container.h"
#include "engine/animation/Animator.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/models/CharacterModel.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

#include <algorithm>

namespace Tavro {

void MapPatrolPathRenderer::Describe(TypeBuilder<MapPatrolPathRenderer>& type)
{
    type.Field<&MapPatrolPathRenderer::m_lineRenderer>(Optional).Field<&MapPatrolPathRenderer::m_lineRendererOffset>(
        Optional);
}

void MapPatrolPathRenderer::UpdatePositions(std::span<const MapPathNode> nodes)
{
    if (!m_lineRenderer)
        return;
    // The list holds pointers into the caller's nodes, to sort without copying them. It is
    // refilled on each call, and its contents must not be read after this method returns, as the
    // nodes may be gone.
    m_sorted.clear();
    for (const MapPathNode& node : nodes)
        m_sorted.push_back(&node);
    // A stable sort keeps nodes with the same start time in the order the caller gave.
    std::stable_sort(m_sorted.begin(), m_sorted.end(),
                     [](const MapPathNode* a, const MapPathNode* b) { return a->StartTime < b->StartTime; });
    const DateTime now = ServerTime::UTCNow();
    // A node is dropped from the moment it ends: one ending at 12:00 is gone at 12:00. Erasing
    // keeps the sorted order of the rest.
    std::erase_if(m_sorted, [now](const MapPathNode* node) { return !(node->EndTime > now); });
    // Set before the positions, so that each index written below lies within the count. With 5
    // nodes of which 2 have ended, the line has 3 points; with none left it has 0 and the loop
    // writes nothing.
    m_lineRenderer->SetPositionCount(static_cast<int>(m_sorted.size()));
    const Vector3 lift{0, m_lineRendererOffset, 0};
    for (size_t i = 0; i < m_sorted.size(); ++i)
        m_lineRenderer->SetPosition(static_cast<int>(i), m_sorted[i]->RegionPosition + lift);
}

void MapPatrolPathRenderer::SetStartPosition(Vector3 position)
{
    // Replaces the first point, which is otherwise the earliest node that hasn't ended.
    // UpdatePositions writes that point again, so the start has to be set anew after it. An empty
    // line has no point 0 to replace. The offset is the one used there, which keeps the line
    // level.
    if (m_lineRenderer && m_lineRenderer->PositionCount() > 0)
        m_lineRenderer->SetPosition(0, position + Vector3{0, m_lineRendererOffset, 0});
}

void MapPatrolCharacterObject::Describe(TypeBuilder<MapPatrolCharacterObject>& type)
{
    type.Field<&MapPatrolCharacterObject::m_model>("CharacterModel", Optional)
        .Field<&MapPatrolCharacterObject::m_isWalkingAnimName>(Optional)
        .Field<&MapPatrolCharacterObject::m_isSpawnedAnimName>(Optional)
        .Field<&MapPatrolCharacterObject::m_selectionCollider>(Optional)
        .Field<&MapPatrolCharacterObject::m_characterModel>(Optional)
        .Field<&MapPatrolCharacterObject::m_animator>(Optional)
        .Field<&MapPatrolCharacterObject::m_pathRenderer>(Optional);
}

void MapPatrolCharacterObject::Initialize(int64_t id)
{
    m_patrolId = id;
    // The collider stays off until SetActiveState turns it on, so a patrol can't be tapped before
    // it is shown.
    if (m_selectionCollider)
        m_selectionCollider->SetEnabled(false);
}

void MapPatrolCharacterObject::SetActiveState(bool isActive)
{
    // An animator outside the active hierarchy is passed over, but the collider below is switched
    // regardless. MapPatrolCharacter calls this every frame, so a value passed over is set by a
    // later call.
    if (m_animator && m_animator->GetSceneObject().IsActiveInHierarchy())
        m_animator->SetBool(AnimatorName(m_isSpawnedAnimName), isActive);
    if (m_selectionCollider)
        m_selectionCollider->SetEnabled(isActive);
}

void MapPatrolCharacterObject::SetWalkingState(bool isWalking)
{
    // An active patrol calls this every frame too, so an unchanged state returns before the
    // animator is touched.
    if (isWalking == m_isWalking)
        return;
    m_isWalking = isWalking;
    if (m_animator && m_animator->GetSceneObject().IsActiveInHierarchy())
        m_animator->SetBool(AnimatorName(m_isWalkingAnimName), isWalking);
}

void MapPatrolSelectionHandler::Describe(TypeBuilder<MapPatrolSelectionHandler>& type)
{
    type.Field<&MapPatrolSelectionHandler::m_patrol>(Optional).Inject(&MapPatrolSelectionHandler::m_signalBus);
}

void MapPatrolSelectionHandler::OnSelected(Vector3 /*selectionPosition*/)
{
    // The id is the one given to Initialize; without a linked patrol the tap fires nothing.
    if (m_patrol)
        m_signalBus->Fire(PatrolDidSelectSignal{m_patrol->PatrolId()});
}

void MapPatrolCharacterObjectFactoryImpl::Describe(TypeBuilder<MapPatrolCharacterObjectFactoryImpl>& type)
{
    // The parent is optional; without one the model is instantiated with a null parent.
    type.Inject(&MapPatrolCharacterObjectFactoryImpl::m_container)
        .Inject(&MapPatrolCharacterObjectFactoryImpl::m_parentTransform, Optional)
        .Inject(&MapPatrolCharacterObjectFactoryImpl::m_mapCharacterPrefabArchive)
        .Inject(&MapPatrolCharacterObjectFactoryImpl::m_signalBus);
}

Task<Ref<MapPatrolCharacterObject>> MapPatrolCharacterObjectFactoryImpl::Create(Protos::Common::Character character,
                                                                                int64_t id)
{
    // The coroutine may suspend here, so the caller gets its patrol only once the prefab is
    // loaded.
    const Ref<Tavro::CharacterModel> prefab = co_await m_mapCharacterPrefabArchive->GetAsync(character);
    if (prefab && m_container) {
        const Ref<Tavro::CharacterModel> model = m_container->Instantiate(prefab, m_parentTransform);
        if (const Ref<MapPatrolCharacterObject> patrol =
                model ? model->GetComponent<MapPatrolCharacterObject>() : nullptr) {
            // Done before the patrol is handed out, so the caller never gets one without its id or
            // with its collider still on.
            patrol->Initialize(id);
            co_return patrol;
        }
        // A model without the patrol component is of no use to the caller, who gets null and so
        // couldn't remove it; it is destroyed here rather than left in the scene.
        if (model)
            Destroy(Ref<Object>(&model->GetSceneObject()));
    }
    // Reached when there is no prefab, when instantiating fails and when the component is missing,
    // so a caller must expect null in each of these cases.
    LogWarning("Couldn't find prefab for MapVivurCharacter '{0}'", Engine::EnumName(character));
    co_return nullptr;
}

} // namespace Tavro
