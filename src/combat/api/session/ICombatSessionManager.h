#pragma once

#include "engine/object/Ref.h"
#include "protocol/Protos.h"
#include "protocol/combatv2/CombatV2Fwd.h"
#include "protocol/common/CharacterFwd.h"

#include <memory>

namespace Tavro {

class ICombatSession;

/// The current combat session, as those outside the fight's playback follow it.
class ICombatSessionManager : public virtual Object {
public:
    /// A session that ended may stay readable while the next raid floor is awaited.
    virtual bool IsInSession() const = 0;
    /// None when no fight was joined.
    virtual Ref<ICombatSession> Session() const = 0;
    virtual void StartSession(std::shared_ptr<const Protos::CombatV2::CombatV2Proto> message,
                              Protos::Common::Character playerCharacter,
                              Protos::Common::Character nonPlayerCharacter) = 0;
    virtual void SetState(const Protos::CombatV2::CombatV2Proto& message) = 0;
};

} // namespace Tavro
