#pragma once

#include "combat/api/session/ICombatContext.h"

namespace Tavro {

struct MapRaidData;
struct RaidEnemyData;

/// The fight's context, as the raid and the developers' tools prepare it before they start a fight.
class IPreparableCombatContext : public ICombatContext {
public:
    /// A fight between two chosen robots; false unless both have combat templates.
    virtual bool PrepareDebugCombat(Protos::Common::Character playerCharacter, Protos::Common::Character enemyCharacter,
                                    bool isRemoteCombat) = 0;
    /// A floor of a raid, against that floor's enemy; false when the player's robot has no combat template.
    virtual bool PrepareRaidCombat(const MapRaidData& raid, Protos::Common::Character playerCharacter,
                                   const RaidEnemyData& enemy) = 0;
};

} // namespace Tavro
