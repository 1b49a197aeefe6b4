/*
 * Looks through the inventory's missions on every call and answers true at the first one in state
 * Success, keeping no result between calls.
 */
#include "missions/missions/MissionRedDotConditionProvider.h"

#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "missions/api/Mission.h"

namespace Tavro {

void MissionRedDotConditionProvider::Describe(TypeBuilder<MissionRedDotConditionProvider>& type)
{
    type.Inject(&MissionRedDotConditionProvider::m_inventory);
}

bool MissionRedDotConditionProvider::ShouldShow()
{
    const auto missions = m_inventory->Missions();
    // Without a mission table there is nothing to show.
    if (!missions)
        return false;
    for (const auto& [id, mission] : *missions) {
        if (mission.State == Mission::MissionState::Success)
            return true;
    }
    return false;
}

} // namespace Tavro
