#pragma once

#include "combat/api/core/CombatCard.h"
#include "protocol/tinkrel/TinkrelV2Rpc.h"

namespace Tavro {

/// A companion's combat card with the numbers of its level, and the card after its next upgrade.
struct TinkrelCombatCardDetails {
    enum class DetailsStatus { Unset, Success, ErrorInvalidTinkrelId, ErrorTinkrelNotCombatType };

    TinkrelCombatCardDetails() = default;
    explicit TinkrelCombatCardDetails(const Protos::Tinkrel::TinkrelCombatCardDetailsProto& proto)
        : CombatCard(proto.CombatCard.OrDefault())
        , TinkrelType(proto.Type)
        // Statuses that the client does not know read as unset.
        , Status(int32_t(proto.Status) >= 1 && int32_t(proto.Status) <= 3 ? DetailsStatus(int32_t(proto.Status))
                                                                          : DetailsStatus::Unset)
    {
        if (proto.UpgradedCombatCard)
            CombatCardNext = Tavro::CombatCard(*proto.UpgradedCombatCard);
    }

    Tavro::CombatCard CombatCard;
    std::optional<Tavro::CombatCard> CombatCardNext;
    Protos::Tinkrel::TinkrelV3Type TinkrelType{};
    DetailsStatus Status = DetailsStatus::Unset;
};

} // namespace Tavro
