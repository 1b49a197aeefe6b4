#pragma once

#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/combatv2/CombatV2Fwd.h"
#include "protocol/combatv2/CombatV2RpcFwd.h"
#include "protocol/common/CharacterFwd.h"
#include "protocol/tutorial/TutorialFwd.h"

#include <optional>
#include <string>

namespace Tavro {

class IMapCharacterData;

/// The fight that is about to start or is running, and the two requests whose contents depend on where it came from.
class ICombatContext : public virtual Object {
public:
    virtual Protos::CombatV2::CombatV2Proto_CombatType CombatType() const = 0;
    virtual Protos::Common::Character PlayerCharacter() const = 0;
    virtual Protos::Common::Character EnemyCharacter() const = 0;
    /// The map enemy fought; none for other fights.
    virtual std::shared_ptr<const IMapCharacterData> EnemyMapCharacterData() const = 0;
    virtual std::optional<int64_t> RaidID() const = 0;
    virtual bool IsRaid() const = 0;
    virtual Protos::Tutorial::Tutorial Tutorial() const = 0;
    virtual bool IsRemoteCombat() const = 0;
    /// A raid fight in the region where the player stands, which plays in the siege scene.
    virtual bool IsRaidInTheSameRegion() const = 0;
    /// A new request each time.
    virtual Protos::CombatV2::JoinNpcCombatV2Proto GetJoinCombatProto() const = 0;
    virtual Protos::CombatV2::GetCombatRewardsV2Proto GetCombatRewardsProto(const std::string& combatId) const = 0;
};

} // namespace Tavro
