/*
 * Registers the episode service, the episodes manager and the expired-rewards notifier with the
 * dependency container, all under their interfaces and marked eager, and declares two bounty board
 * signals on it. The service's binding is limited to the manager, so other classes have to go
 * through the manager for episode data.
 */
#include "missions/episodes/EpisodesSystemInstaller.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/api/MissionSignals.h"
#include "missions/bounty/BountyBoardDetails.h"
#include "missions/bounty/BountyBoardExpiredRewards.h"
#include "missions/bounty/GetBountyBoardRPCRepository.h"
#include "missions/episodes/EpisodeService.h"
#include "missions/episodes/EpisodesManager.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void EpisodesSystemInstaller::Describe(TypeBuilder<EpisodesSystemInstaller>& type)
{
    type.NoMembers();
}

void EpisodesSystemInstaller::InstallBindings(Container& container)
{
    container.Bind<EpisodeService>().WithInterfaces().OnlyFor<EpisodesManager>().Eager();
    container.Bind<EpisodesManager>().WithInterfaces().Eager();
    container.Bind<BountyBoardExpiredRewardsNotifier>().WithInterfaces().Eager();
    DeclareSignals<BountyBoardDidUpdateSignal, BountyBoardTierDidCompleteSignal>(container);
}

} // namespace Tavro
