/*
 * Keeps copies of the last patrol and Pacewell messages, which may arrive separately, and answers
 * the patrol questions of its interface from them.
 */
#pragma once

#include "map/api/regions/beacons/IPlayerMapPatrolInfo.h"
#include "protocol/Protos.h"
#include "protocol/pacewell/ClientPacewell.h"
#include "protocol/player/PlayerMapPatrol.h"

namespace Tavro {

/// Follows the server's latest patrol message.
class PlayerMapPatrolInfo final : public IPlayerMapPatrolInfo {
public:
    DateTime PatrolStartTime() const override;
    DateTime PatrolEndTime() const override;
    std::optional<DateTime> SummaryViewedTime() const override;
    std::optional<PlayerMapPatrolSummaryInfo> SummaryInfo() const override { return m_summaryInfo; }

    /// What is null keeps its earlier value.
    void Set(const Protos::Player::PlayerMapPatrolProto* patrol,
             const Protos::Pacewell::ClientPacewellProto* pacewell = nullptr);

private:
    std::optional<Protos::Player::PlayerMapPatrolProto> m_patrolProto;
    std::optional<Protos::Pacewell::ClientPacewellProto> m_pacewellProto;
    // Worked out in Set and not on reading; empty until a patrol message with statistics arrives.
    std::optional<PlayerMapPatrolSummaryInfo> m_summaryInfo;
};

} // namespace Tavro
