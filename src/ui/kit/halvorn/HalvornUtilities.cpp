/*
 * Brings angles into one range, and hands out places along the x axis for the scenes of the views.
 * The places live in a process-wide map keyed by view. Asking for a place does not reserve it:
 * until one is registered, further calls give the same answer.
 */
#include "ui/kit/halvorn/HalvornUtilities.h"

#include "engine/base/ProcessWide.h"
#include "ui/kit/halvorn/Halvorn.h"

#include <unordered_map>

namespace Nerin::HalvornUtilities {

namespace {

constexpr float SCENE_SPACING = 250;

ProcessWide<std::unordered_map<Ref<const Halvorn>, Vector3>> s_positions;

} // namespace

float NormalizeAngle(float value)
{
    // The remainder keeps the sign of its input: -450 leaves -90, which becomes 270.
    const float angle = std::fmod(value, 360.f);
    // A tiny negative angle plus 360 rounds to 360.
    return angle < 0 ? std::fmod(angle + 360, 360.f) : angle;
}

Vector3 NormalizeRotation(Vector3 rotation)
{
    return {NormalizeAngle(rotation.x), NormalizeAngle(rotation.y), NormalizeAngle(rotation.z)};
}

Vector3 GetTargetContainerPosition(const Halvorn& view)
{
    const auto found = s_positions->find(view);
    return found != s_positions->end() ? found->second : GetNextFreeTargetContainerPosition();
}

Vector3 GetNextFreeTargetContainerPosition()
{
    if (s_positions->empty())
        return {};
    const auto furthest = std::ranges::max_element(*s_positions, {}, [](const auto& entry) { return entry.second.x; });
    // With places at 0 and 500 registered, the next one is at 750.
    return {furthest->second.x + SCENE_SPACING, 0, 0};
}

void RegisterTargetContainerPosition(const Halvorn& view, Vector3 position)
{
    s_positions->try_emplace(view, position);
}

void UnRegisterTargetContainer(const Halvorn& view)
{
    s_positions->erase(view);
}

} // namespace Nerin::HalvornUtilities
