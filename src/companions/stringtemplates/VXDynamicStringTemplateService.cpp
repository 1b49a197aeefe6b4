/*
 * Sends the two description requests over RPC and converts each reply into a result type before
 * calling back. A failed status is logged here but still passed on, leaving it to the caller to
 * decide what to do, as the manager does when it leaves its card cache untouched. Neither method
 * keeps any state between calls.
 */
#include "companions/stringtemplates/VXDynamicStringTemplateService.h"

#include "core/api/rpc/IRPCManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/characterloadout/CharacterLoadoutRpc.h"
#include "protocol/tinkrel/TinkrelV2Rpc.h"

namespace Tavro {

void VXDynamicStringTemplateService::Describe(TypeBuilder<VXDynamicStringTemplateService>& type)
{
    type.Inject(&VXDynamicStringTemplateService::m_rpcManager);
}

void VXDynamicStringTemplateService::GetCharacterLoadoutCombatDeckDetails(
    std::vector<Protos::Common::Character> characters, DeckCallback callback)
{
    // The callback runs inside this call, before it returns. None tells the caller that no request
    // was made, as distinct from a reply with an error status.
    if (characters.empty()) {
        if (callback)
            callback(std::nullopt);
        return;
    }
    using Reply = Protos::CharacterLoadout::GetCharacterLoadoutCombatDeckDetailsOutProto;
    m_rpcManager->Send<Protos::Method::GET_CHARACTER_LOADOUT_COMBAT_DECK_DETAILS>(
        {.Characters = std::move(characters)},
        {this, [callback](const Reply& reply) {
             if (reply.Status != Reply::Types::Status::SUCCESS)
                 LogError("Failed to retrieve character loadout combat deck details with error {0}",
                          EnumName(reply.Status));
             // Called for error replies too, so the receiver must check Status before it uses the
             // decks.
             if (callback)
                 callback(GetCharacterLoadoutCombatDeckDetailsResult(reply));
         }});
}

// Unlike the deck request, this has no shortcut for an empty list: the request is sent and the
// callback waits for the reply.
void VXDynamicStringTemplateService::GetTinkrelCombatCardDetails(std::vector<TinkrelType> types,
                                                                 TinkrelCallback callback)
{
    using Reply = Protos::Tinkrel::GetTinkrelCombatCardDetailsOutProto;
    m_rpcManager->Send<Protos::Method::GET_TINKREL_COMBAT_CARD_DETAILS>(
        {.Type = std::move(types)}, {this, [callback](const Reply& reply) {
                                         if (reply.Status != Reply::Types::Status::SUCCESS)
                                             LogError("Failed to get tinkrel combat card details with status {0}",
                                                      EnumName(reply.Status));
                                         if (callback)
                                             callback(GetTinkrelCombatCardDetailsResult(reply));
                                     }});
}

void VXDynamicStringTemplateService::GetTinkrelCombatCardDetails(TinkrelType type, TinkrelCallback callback)
{
    // Wraps the kind in a list of one, so that both overloads share the same request and error
    // logging.
    GetTinkrelCombatCardDetails(std::vector{type}, std::move(callback));
}

} // namespace Tavro
