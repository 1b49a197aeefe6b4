/*
 * Declares the cache between the screens and the description service. Signals only mark a cache as
 * dirty; the next request for it does the asking, so several changes in a row cost no traffic by
 * themselves. Callbacks may run before the requesting call returns, when the cache can answer, or
 * later, when the server has replied.
 */
#pragma once

#include "companions/stringtemplates/VXDynamicStringTemplateService.h"
#include "core/api/stringtemplates/IDynamicStringTemplateManager.h"
#include "inventory/api/InventorySignals.h"
#include "signals/CharacterSignals.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class IInventory;
class SignalBus;

/// Keeps the decks of the robots and the cards of the owned companions as the server last described them, and asks
/// again once a loadout or a companion has changed.
class DynamicStringTemplateManager final : public IDynamicStringTemplateManager,
                                           public ISignalListener<TinkrelRecordDidUpdateSignal>,
                                           public ISignalListener<CharacterLoadoutDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<DynamicStringTemplateManager>& type);

    // Hands over a reference to the cache itself, so a caller that needs the cards after its
    // callback must copy them.
    void GetInventoryTinkrelCombatCardDetails(Callback<void(const TinkrelCards&)> callback) override;
    // Goes to the server each time and neither reads nor fills the cache; the callback gets the
    // reply even if it failed.
    void GetTinkrelCombatCardDetails(
        std::vector<TinkrelType> types,
        Callback<void(const std::optional<GetTinkrelCombatCardDetailsResult>&)> callback) override;
    void GetTinkrelCombatCardDetails(
        TinkrelType type, Callback<void(const std::optional<GetTinkrelCombatCardDetailsResult>&)> callback) override;
    // The callback is not run if, after the reply, there is still no deck for the robot.
    void GetCharacterLoadoutCombatDeckDetails(
        Protos::Common::Character character, bool force,
        Callback<void(const std::optional<CharacterLoadoutCombatDeckDetail>&)> callback) override;

    void OnSignalFired(const TinkrelRecordDidUpdateSignal&) override { m_tinkrelCacheIsDirty = true; }
    void OnSignalFired(const CharacterLoadoutDidUpdateSignal&) override { m_characterLoadoutIsDirty = true; }

private:
    using TinkrelResultCallback = Callback<void(const std::optional<GetTinkrelCombatCardDetailsResult>&)>;

    // Pass true for fillsCache only when the types cover the whole inventory, since a successful
    // reply then marks the cache as clean.
    void RequestTinkrels(std::vector<TinkrelType> types, bool fillsCache, TinkrelResultCallback callback);
    void OnTinkrelsReplied(const GetTinkrelCombatCardDetailsResult& result, bool fillsCache,
                           const TinkrelResultCallback& callback);

    TinkrelCards m_tinkrelCards;
    OrderedMap<Protos::Common::Character, CharacterLoadoutCombatDeckDetail> m_characterLoadoutCombatDeckDetails;
    Ref<IVXDynamicStringTemplateService> m_dynamicStringTemplateService;
    Ref<SignalBus> m_signalBus;
    Ref<IInventory> m_inventory;
    // Starts dirty so that the first request goes to the server rather than returning an empty
    // map.
    bool m_tinkrelCacheIsDirty = true;
    bool m_characterLoadoutIsDirty = true;
};

} // namespace Tavro
