/*
 * Finds the places where combatants and their tinkrels stand. On awake, the manager groups the
 * spawn slots below it by type, and each slot collects its own tinkrel slots; later lookups read
 * only these lists. Slots added afterwards are not found until OnAwake runs again. A slot also
 * draws a coloured marker while authoring marks are shown.
 */
#include "combat/combatants/CombatantSpawnSlot.h"

#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/debug/DebugLines.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/tarrow/debug/DebugDrawers.h"

namespace Tavro {
namespace {

constexpr float GIZMO_RADIUS = 0.5f;
// With 20 segments each one spans 18 degrees, which looks round enough at this radius.
constexpr int GIZMO_CIRCLE_SEGMENTS = 20;

Color GizmoColor(SlotType slotType)
{
    switch (slotType) {
    case SlotType::Player:
        return Color::Green();
    case SlotType::NPC:
        return Color::Red();
    case SlotType::Background:
        return Color::Yellow();
    case SlotType::BackgroundIntro:
        return Color::Cyan();
    default:
        return Color::White();
    }
}

} // namespace

void CombatantTinkrelSlot::Describe(TypeBuilder<CombatantTinkrelSlot>& type)
{
    type.Field<&CombatantTinkrelSlot::m_order>(Optional);
}

void CombatantSpawnSlot::Describe(TypeBuilder<CombatantSpawnSlot>& type)
{
    type.Field<&CombatantSpawnSlot::m_order>(Optional).Field<&CombatantSpawnSlot::m_slotType>(Optional);
}

void CombatantSpawnSlot::OnAwake()
{
    m_tinkrelSlots = GetSceneObject().GetComponentsInChildren<CombatantTinkrelSlot>(true);
}

void CombatantSpawnSlot::OnUpdate()
{
    if (Engine::DebugLines::AuthoringMarksShown())
        DrawGizmos();
}

void CombatantSpawnSlot::DrawGizmos() const
{
    const Color color = GizmoColor(m_slotType);
    const Engine::Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    // A line one forward vector long shows which way the slot faces.
    Engine::DebugLines::Draw(position, position + transform.Forward(), color, Engine::LineView::Gizmos);
    // The wire sphere as its three great circles.
    for (const Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()})
        Tarrow::GizmoUtility::DrawCircle(position, GIZMO_RADIUS, axis, GIZMO_CIRCLE_SEGMENTS, color);
}

// With three slots, indices 0 to 2 give a slot, while -1 and 3 give null. Before OnAwake the list
// is empty, so every index gives null.
Ref<CombatantTinkrelSlot> CombatantSpawnSlot::GetTinkrelSlot(int32_t index) const
{
    if (index < 0 || size_t(index) >= m_tinkrelSlots.size())
        return nullptr;
    return m_tinkrelSlots[size_t(index)];
}

void CombatantSpawnManager::Describe(TypeBuilder<CombatantSpawnManager>& type)
{
    type.NoMembers();
}

void CombatantSpawnManager::OnAwake()
{
    // Clearing first keeps a repeated call from listing the same slots twice.
    m_cachedSlots.clear();
    for (const Ref<CombatantSpawnSlot>& slot : GetSceneObject().GetComponentsInChildren<CombatantSpawnSlot>(true))
        m_cachedSlots[slot->Type()].push_back(slot);
}

// Reports a missing slot in the log and returns null. Use TryGetSlot where a missing slot is an
// expected case.
Ref<ICombatantSpawnSlot> CombatantSpawnManager::GetSlot(SlotType slotType, int32_t index) const
{
    Ref<ICombatantSpawnSlot> slot;
    if (!TryGetSlot(slotType, index, slot))
        LogError("Failed to get a `{0}` combatant spawn slot at index `{1}`", Engine::EnumName(slotType), index);
    return slot;
}

// The index counts within one type, in the order the component search returned the slots. The
// output is null whenever the result is false.
bool CombatantSpawnManager::TryGetSlot(SlotType slotType, int32_t index, Ref<ICombatantSpawnSlot>& slot) const
{
    slot = nullptr;
    const auto found = m_cachedSlots.find(slotType);
    if (found == m_cachedSlots.end() || index < 0 || size_t(index) >= found->second.size())
        return false;
    slot = found->second[size_t(index)];
    return true;
}

// A type gets an entry only when a slot is added to it, so a true result means at least one slot.
// The pointer refers to the cached list itself, and running OnAwake again invalidates it.
bool CombatantSpawnManager::TryGetSlots(SlotType slotType, const std::vector<Ref<ICombatantSpawnSlot>>*& slots) const
{
    const auto found = m_cachedSlots.find(slotType);
    slots = found == m_cachedSlots.end() ? nullptr : &found->second;
    return slots != nullptr;
}

} // namespace Tavro
