/*
 * Answers requests for card and deck descriptions from two caches, or from the server when a cache
 * is marked dirty or lacks the robot asked for. Card requests all pass through RequestTinkrels to
 * OnTinkrelsReplied, which updates the cache if allowed, then calls the caller back, then fires
 * the refresh signal. Only the request for the whole inventory fills the card cache. Deck requests
 * ask for one robot at a time and answer from the deck cache once the reply is stored.
 */
#include "companions/stringtemplates/DynamicStringTemplateManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "signals/SignalBus.h"
#include "signals/StringTemplateSignals.h"

namespace Tavro {

void DynamicStringTemplateManager::Describe(TypeBuilder<DynamicStringTemplateManager>& type)
{
    using Self = DynamicStringTemplateManager;
    type.Inject(&Self::m_dynamicStringTemplateService).Inject(&Self::m_signalBus).Inject(&Self::m_inventory);
}

void DynamicStringTemplateManager::GetInventoryTinkrelCombatCardDetails(Callback<void(const TinkrelCards&)> callback)
{
    // With no companions owned, the callback gets the cache as it stands and nothing is sent. The
    // dirty flag stays set, so the first companion gained still leads to a request.
    if (!m_tinkrelCacheIsDirty || m_inventory->Tinkrels().empty()) {
        if (callback)
            callback(m_tinkrelCards);
        return;
    }
    std::vector<TinkrelType> owned;
    for (const auto& [type, record] : m_inventory->Tinkrels())
        owned.push_back(type);
    // The result itself is ignored and the callback is handed the cache. After a failed reply it
    // therefore gets the earlier cards, or an empty map if no request has succeeded yet.
    RequestTinkrels(std::move(owned), true,
                    {this, [this, callback](const std::optional<GetTinkrelCombatCardDetailsResult>&) {
                         if (callback)
                             callback(m_tinkrelCards);
                     }});
}

void DynamicStringTemplateManager::GetTinkrelCombatCardDetails(std::vector<TinkrelType> types,
                                                               TinkrelResultCallback callback)
{
    // Must not fill the cache: a reply for one kind out of ten would clear the dirty flag while
    // the other nine were still out of date.
    RequestTinkrels(std::move(types), false, std::move(callback));
}

void DynamicStringTemplateManager::GetTinkrelCombatCardDetails(TinkrelType type, TinkrelResultCallback callback)
{
    RequestTinkrels(std::vector{type}, false, std::move(callback));
}

void DynamicStringTemplateManager::RequestTinkrels(std::vector<TinkrelType> types, bool fillsCache,
                                                   TinkrelResultCallback callback)
{
    m_dynamicStringTemplateService->GetTinkrelCombatCardDetails(
        std::move(types), {this, [this, fillsCache, callback](const GetTinkrelCombatCardDetailsResult& result) {
                               OnTinkrelsReplied(result, fillsCache, callback);
                           }});
}

void DynamicStringTemplateManager::OnTinkrelsReplied(const GetTinkrelCombatCardDetailsResult& result, bool fillsCache,
                                                     const TinkrelResultCallback& callback)
{
    // A failed reply leaves the cache as it was, still to be asked again.
    if (fillsCache && result.DidSucceed()) {
        // Merges into the cache: if it holds kinds A and B and the reply brings B and C, then A
        // keeps its old card, B is replaced and C is added.
        for (const auto& [type, details] : result.TinkrelCombatCardDetails)
            m_tinkrelCards.insert_or_assign(type, details);
        m_tinkrelCacheIsDirty = false;
    }
    // Runs after the cache is updated, because the inventory request's callback reads
    // m_tinkrelCards.
    if (callback)
        callback(result);
    // Fired for failed replies and for requests that bypass the cache too, so listeners must check
    // the status. The shared copy lets them keep the result after this call ends.
    m_signalBus->Fire(
        TinkrelCombatCardDetailsDidRefreshSignal{std::make_shared<const GetTinkrelCombatCardDetailsResult>(result)});
}

void DynamicStringTemplateManager::GetCharacterLoadoutCombatDeckDetails(
    Protos::Common::Character character, bool force,
    Callback<void(const std::optional<CharacterLoadoutCombatDeckDetail>&)> callback)
{
    // A clean flag is not enough: a robot that has no cached deck is still asked for. With force
    // set, the cache is not consulted before the request.
    if (!force && !m_characterLoadoutIsDirty) {
        if (const CharacterLoadoutCombatDeckDetail* cached = m_characterLoadoutCombatDeckDetails.TryGet(character)) {
            if (callback)
                callback(*cached);
            return;
        }
    }
    m_dynamicStringTemplateService->GetCharacterLoadoutCombatDeckDetails(
        {character},
        {this, [this, character, callback](const std::optional<GetCharacterLoadoutCombatDeckDetailsResult>& result) {
             // The service passes none only for an empty list of robots, which is never sent here,
             // but the optional must still be tested before its status is read.
             if (result && result->Status == GetCharacterLoadoutCombatDeckDetailsResultStatus::Success) {
                 for (const auto& [robot, detail] : result->CharacterLoadoutCombatDeckDetail)
                     m_characterLoadoutCombatDeckDetails.insert_or_assign(robot, detail);
             }
             m_characterLoadoutIsDirty = false;
             // A reply that does not describe the robot reaches no one.
             if (const CharacterLoadoutCombatDeckDetail* cached = m_characterLoadoutCombatDeckDetails.TryGet(character);
                 cached && callback)
                 callback(*cached);
         }});
}

} // namespace Tavro
