/*
 * Turns server replies into client results: the status first, then the repeated details as entries
 * keyed by type or by character.
 */
#include "core/stringtemplates/DynamicStringTemplateResults.h"

#include "protocol/characterloadout/CharacterLoadoutRpc.h"

namespace Tavro {

GetTinkrelCombatCardDetailsResult::GetTinkrelCombatCardDetailsResult(
    const Protos::Tinkrel::GetTinkrelCombatCardDetailsOutProto& reply)
    : Status(reply.Status)
{
    using DetailsStatus = Protos::Tinkrel::TinkrelCombatCardDetailsProto::Types::Status;
    for (const auto& details : reply.TinkrelCombatCardDetails) {
        // A card that failed on its own is left out, so the result can hold fewer entries than the
        // reply.
        if (details.Status == DetailsStatus::SUCCESS)
            TinkrelCombatCardDetails.Add(details.Type, Tavro::TinkrelCombatCardDetails(details));
    }
}

// Values 1 to 3 are cast by number, so the client enum must keep the protocol's numbering; a 4
// becomes Unset. The deck details are added whatever the status says.
GetCharacterLoadoutCombatDeckDetailsResult::GetCharacterLoadoutCombatDeckDetailsResult(
    const Protos::CharacterLoadout::GetCharacterLoadoutCombatDeckDetailsOutProto& reply)
    // Statuses that the client does not know read as unset.
    : Status(int32_t(reply.Status) >= 1 && int32_t(reply.Status) <= 3
                 ? GetCharacterLoadoutCombatDeckDetailsResultStatus(int32_t(reply.Status))
                 : GetCharacterLoadoutCombatDeckDetailsResultStatus::Unset)
{
    for (const auto& details : reply.CharacterLoadoutCombatDeckDetails)
        CharacterLoadoutCombatDeckDetail.Add(details.Character, Tavro::CharacterLoadoutCombatDeckDetail(details));
}

} // namespace Tavro
