#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Callback.h"
#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"
#include "protocol/tinkrel/TinkrelCommonFwd.h"

#include <optional>
#include <vector>

namespace Tavro {

struct CharacterLoadoutCombatDeckDetail;
struct GetTinkrelCombatCardDetailsResult;
struct TinkrelCombatCardDetails;

/// The numbers in the descriptions of the player's cards, which only the server can compute: the decks of the robots
/// and the cards of the companions, cached until a loadout or a companion changes.
class IDynamicStringTemplateManager : public virtual Object {
public:
    using TinkrelType = Protos::Tinkrel::TinkrelV3Type;
    using TinkrelCards = OrderedMap<TinkrelType, TinkrelCombatCardDetails>;

    /// The cards of every owned companion.
    virtual void GetInventoryTinkrelCombatCardDetails(Callback<void(const TinkrelCards&)> callback) = 0;
    virtual void
    GetTinkrelCombatCardDetails(std::vector<TinkrelType> types,
                                Callback<void(const std::optional<GetTinkrelCombatCardDetailsResult>&)> callback) = 0;
    virtual void
    GetTinkrelCombatCardDetails(TinkrelType type,
                                Callback<void(const std::optional<GetTinkrelCombatCardDetailsResult>&)> callback) = 0;
    /// Asks the server unless forced not to and the robot's deck is cached and current; calls back only once the
    /// robot's deck is known.
    virtual void GetCharacterLoadoutCombatDeckDetails(
        Protos::Common::Character character, bool force,
        Callback<void(const std::optional<CharacterLoadoutCombatDeckDetail>&)> callback) = 0;
};

} // namespace Tavro
