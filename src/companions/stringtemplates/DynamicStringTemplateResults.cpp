/*
 * Turns the server's replies into maps keyed by companion kind or by robot, so that callers need
 * not handle the protocol types. The reply's overall status is kept beside the entries, and a
 * repeated key is logged and dropped.
 */
#include "companions/stringtemplates/DynamicStringTemplateResults.h"

#include "engine/base/Log.h"
#include "protocol/characterloadout/CharacterLoadoutRpc.h"

namespace Tavro {

GetTinkrelCombatCardDetailsResult::GetTinkrelCombatCardDetailsResult(
    const Protos::Tinkrel::GetTinkrelCombatCardDetailsOutProto& reply)
    : Status(reply.Status)
{
    using DetailsStatus = Protos::Tinkrel::TinkrelCombatCardDetailsProto::Types::Status;
    // Entries that failed on their own are skipped, so even a successful reply can lack a
    // requested kind, and callers must look kinds up with that in mind.
    for (const auto& details : reply.TinkrelCombatCardDetails) {
        if (details.Status != DetailsStatus::SUCCESS)
            continue;
        // A second entry of one kind must not cost the reply's other entries: the first is kept.
        if (!TinkrelCombatCardDetails.try_emplace(details.Type, Tavro::TinkrelCombatCardDetails(details)).second)
            LogWarning("Card details name the companion kind {} twice; the first is kept", details.Type);
    }
}

GetCharacterLoadoutCombatDeckDetailsResult::GetCharacterLoadoutCombatDeckDetailsResult(
    const Protos::CharacterLoadout::GetCharacterLoadoutCombatDeckDetailsOutProto& reply)
    // Statuses that the client does not know read as unset.
    : Status(int32_t(reply.Status) >= 1 && int32_t(reply.Status) <= 3
                 ? GetCharacterLoadoutCombatDeckDetailsResultStatus(int32_t(reply.Status))
                 : GetCharacterLoadoutCombatDeckDetailsResultStatus::Unset)
{
    // These entries have no status check of their own, so each robot's first entry is taken
    // whatever the overall status is.
    for (const auto& details : reply.CharacterLoadoutCombatDeckDetails) {
        if (!CharacterLoadoutCombatDeckDetail
                 .try_emplace(details.Character, Tavro::CharacterLoadoutCombatDeckDetail(details))
                 .second)
            LogWarning("Deck details name the robot {} twice; the first is kept", details.Character);
    }
}

} // namespace Tavro
