/*
 * Declares the service that fetches descriptions from the server, as an interface and its RPC
 * implementation. The manager holds only the interface. Results come back through callbacks, and
 * nothing is cached here, so repeated calls repeat the request.
 */
#pragma once

#include "companions/stringtemplates/DynamicStringTemplateResults.h"
#include "engine/object/Callback.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace Tavro {

class IRPCManager;

/// Asks the server for the filled descriptions of the robots' decks and of the companions' cards.
class IVXDynamicStringTemplateService : public virtual Object {
public:
    using TinkrelType = Protos::Tinkrel::TinkrelV3Type;
    using DeckCallback = Callback<void(const std::optional<GetCharacterLoadoutCombatDeckDetailsResult>&)>;
    using TinkrelCallback = Callback<void(const GetTinkrelCombatCardDetailsResult&)>;

    /// Calls back at once with none, and sends nothing, for no robots.
    virtual void GetCharacterLoadoutCombatDeckDetails(std::vector<Protos::Common::Character> characters,
                                                      DeckCallback callback) = 0;
    // The callback takes a plain result, not an optional, as a request is sent even for an empty
    // list. Check DidSucceed before relying on the cards.
    virtual void GetTinkrelCombatCardDetails(std::vector<TinkrelType> types, TinkrelCallback callback) = 0;
    // Gives the same kind of result as the list form, with at most one card in it.
    virtual void GetTinkrelCombatCardDetails(TinkrelType type, TinkrelCallback callback) = 0;
};

// Sends through the injected RPC manager, which must be in place before the first request.
class VXDynamicStringTemplateService final : public IVXDynamicStringTemplateService {
public:
    static void Describe(TypeBuilder<VXDynamicStringTemplateService>& type);

    void GetCharacterLoadoutCombatDeckDetails(std::vector<Protos::Common::Character> characters,
                                              DeckCallback callback) override;
    void GetTinkrelCombatCardDetails(std::vector<TinkrelType> types, TinkrelCallback callback) override;
    void GetTinkrelCombatCardDetails(TinkrelType type, TinkrelCallback callback) override;

private:
    Ref<IRPCManager> m_rpcManager;
};

} // namespace Tavro
