#include "map/api/regions/beacons/IPlayerMapPatrolInfo.h"
#include "signals/PlayerSignals.h"

// The patrol's signal is the account's, which fires it as the server's patrol message comes in.
namespace Tavro {

bool PlayerMapPatrolInfoDidUpdateSignal::WasEnableToggled() const
{
    return PatrolInfo && PreviousPatrolEnabledValue != PatrolInfo->IsPatrolEnabled();
}

} // namespace Tavro
