/*
 * Gathers the inventory's news into typed events that other code subscribes to, and offers the
 * calls that spend items or build inventory requests. A server reply enters through
 * ApplyInventoryDelta, with RouteItem as the private step for a single item, and listeners receive
 * the matching event. Item calls answer through the callback they are given, while the Make
 * methods hand back a request object. The events are members of the service, so the references
 * that the accessors return are good only while the service lives.
 */
#pragma once

#include "inventory/api/service/IInventoryService.h"
#include "signals/ISignalListener.h"
#include "signals/PlayerSignals.h"

namespace Corvane::SharedProtos::Common {
// A declaration is enough here because the proto is named only by reference; code that reads its
// fields must include the full definition.
struct CorvaneInventoryItemProto;
}
namespace Veltrix::Platform::Inventory {
struct GetInventoryResponseProto;
}

namespace Tavro {

class IRPCManager;
class SignalBus;

/// Sends the inventory's requests through the RPC manager and routes each record of a delta to its event.
class VXInventoryService final : public IInventoryService, public ISignalListener<LoginDidSucceedSignal> {
public:
    static void Describe(TypeBuilder<VXInventoryService>& type);

    // Like the other accessors, this returns the member itself, not a copy, so a subscription
    // lands on the same event that the service holds.
    Event<>& OnInventoryUpdated() override { return m_onInventoryUpdated; }
    // The missions come as a shared pointer to const data: a handler that wants to keep them
    // copies the pointer, not the reference, and cannot change what other handlers see.
    Event<const std::shared_ptr<const Missions>&>& OnMissionsUpdated() override { return m_onMissionsUpdated; }
    // One event serves all the quorite types: the first argument says which one, the second
    // carries its count, so a handler interested in a single type has to filter.
    Event<Corvane::SharedProtos::Common::QuoriteType, int32_t>& OnQuoriteCountUpdated() override
    {
        return m_onQuoriteCountUpdated;
    }
    Event<const Corvane::SharedProtos::Common::PlayerStatsProto&>& OnPlayerStatsUpdated() override
    {
        return m_onPlayerStatsUpdated;
    }
    Event<Corvane::SharedProtos::Common::MapResourceType, int32_t>& OnMapResourceCountUpdated() override
    {
        return m_onMapResourceCountUpdated;
    }
    Event<Corvane::SharedProtos::Item::ItemType, int32_t>& OnItemRecordUpdated() override
    {
        return m_onItemRecordUpdated;
    }
    Event<const Corvane::SharedProtos::characterloadout::CharacterLoadoutProto&>& OnCharacterLoadoutUpdated() override
    {
        return m_onCharacterLoadoutUpdated;
    }
    Event<const Corvane::SharedProtos::characterloadout::BuddyCharacterProto&>& OnBuddyCharacterUpdated() override
    {
        return m_onBuddyCharacterUpdated;
    }
    // The list is passed by reference, without shared ownership as with missions or gifts; a
    // handler that needs it later must copy the vector.
    Event<const std::vector<Corvane::SharedProtos::Common::Character>&>& OnContactsUpdated() override
    {
        return m_onContactsUpdated;
    }
    Event<const TinkrelInventoryRecord&>& OnTinkrelRecordUpdated() override { return m_onTinkrelRecordUpdated; }
    Event<const std::shared_ptr<const std::vector<GiftItem>>&>& OnGiftsUpdated() override { return m_onGiftsUpdated; }
    Event<const PlayerProgressionInventoryRecord&>& OnPlayerProgressionRecordUpdated() override
    {
        return m_onPlayerProgressionRecordUpdated;
    }
    Event<const std::shared_ptr<const ContactThreads>&>& OnContactThreadsUpdated() override
    {
        return m_onContactThreadsUpdated;
    }
    // Carries no threads, unlike OnContactThreadsUpdated, so a handler can learn from it only that
    // a request was made.
    Event<>& OnContactThreadsRequested() override { return m_onContactThreadsRequested; }
    Event<const ContactThread&>& OnContactThreadAdded() override { return m_onContactThreadAdded; }
    Event<const CharacterModItemUpdate&>& OnCharacterModItemUpdated() override { return m_onCharacterModItemUpdated; }
    Event<const Corvane::SharedProtos::Common::PlayerAvatarsProto&>& OnPlayerAvatarsUpdated() override
    {
        return m_onPlayerAvatarsUpdated;
    }
    Event<const Corvane::SharedProtos::Relic::RelicItemProto&>& OnRelicItemRecordUpdated() override
    {
        return m_onRelicItemRecordUpdated;
    }
    // Despite the plural name, one raise carries a single unlocker item, so a handler must not
    // take it for the whole set.
    Event<const Corvane::SharedProtos::Relic::RelicUnlockerItemProto&>& OnRelicUnlockersUpdated() override
    {
        return m_onRelicUnlockersUpdated;
    }
    Event<const Corvane::SharedProtos::Common::GameFeatureUnlocksProto&>& OnFeatureUnlocksUpdated() override
    {
        return m_onFeatureUnlocksUpdated;
    }
    Event<const Corvane::SharedProtos::Common::BeaconsProto&>& OnBeaconsUpdated() override
    {
        return m_onBeaconsUpdated;
    }

    // The result reaches the callback by reference; copy whatever has to outlive the callback.
    void UseCharacterItem(Corvane::SharedProtos::Item::ItemType itemType,
                          Corvane::SharedProtos::Common::Character target,
                          Callback<void(const UseCharacterItemResult&)> callback) override;
    void UseXPAccelerator(Corvane::SharedProtos::Item::ItemType itemType,
                          Callback<void(XpAcceleratorStatus)> callback) override;
    // The details come as a pointer, where the other calls pass a reference or a value, so the
    // callback has to allow for null before it reads them.
    void GetTutorialContactThreadsRequest(PlayerTutorialType tutorial,
                                          Callback<void(const ContactThreadDetails*)> callback) override;
    // Both ids are plain int64_t, so the compiler accepts them swapped: the relic goes first, the
    // unlocker second.
    void EquipRelicUnlocker(int64_t relicItemId, int64_t relicUnlockerItemId,
                            Callback<void(const EquipRelicUnlockerResult&)> callback) override;
    std::shared_ptr<Quarnix::IActionRequest> GetRelicUnlockProgressDetails() override;
    // Takes the whole relic record and a region id, whereas RemoveRelic needs just the relic's id.
    void UseRelic(const IRelicItemInventoryRecord& relic, const std::string& gameRegionId,
                  Callback<void(const OpenRelicResult&)> callback) override;
    void RemoveRelic(int64_t relicItemId, Callback<void(const RemoveRelicResult&)> callback) override;
    // The callback has no parameters, so it can signal the caller but not carry the reply; the
    // contents have to be taken from the events.
    std::shared_ptr<Quarnix::IActionRequest> MakeGetInventoryRequest(Callback<void()> callback) override;
    std::shared_ptr<Quarnix::IActionRequest> MakeGetContactThreadsRequest() override;

    void OnSignalFired(const LoginDidSucceedSignal& signal) override;

    /// The delta's new timestamp of the last good reply; 0 until the first.
    int64_t LatestInventoryTimestamp() const { return m_latestInventoryTimestamp; }
    // Not part of IInventoryService, so it can be called only through the concrete type. The reply
    // is read by const reference and stays the caller's.
    void ApplyInventoryDelta(const Veltrix::Platform::Inventory::GetInventoryResponseProto& reply);

private:
    void RouteItem(const Corvane::SharedProtos::Common::CorvaneInventoryItemProto& item);

    // Since 0 stands for no reply yet, a reply stamped 0 could not be told from none.
    int64_t m_latestInventoryTimestamp = 0;
    Ref<IRPCManager> m_rpcManager;
    Ref<SignalBus> m_signalBus;

    // Members are destroyed in reverse order of declaration, so the events go before the signal
    // bus and RPC manager references above them are released.
    Event<> m_onInventoryUpdated;
    Event<const std::shared_ptr<const Missions>&> m_onMissionsUpdated;
    Event<Corvane::SharedProtos::Common::QuoriteType, int32_t> m_onQuoriteCountUpdated;
    Event<const Corvane::SharedProtos::Common::PlayerStatsProto&> m_onPlayerStatsUpdated;
    Event<Corvane::SharedProtos::Common::MapResourceType, int32_t> m_onMapResourceCountUpdated;
    Event<Corvane::SharedProtos::Item::ItemType, int32_t> m_onItemRecordUpdated;
    Event<const Corvane::SharedProtos::characterloadout::CharacterLoadoutProto&> m_onCharacterLoadoutUpdated;
    Event<const Corvane::SharedProtos::characterloadout::BuddyCharacterProto&> m_onBuddyCharacterUpdated;
    Event<const std::vector<Corvane::SharedProtos::Common::Character>&> m_onContactsUpdated;
    Event<const TinkrelInventoryRecord&> m_onTinkrelRecordUpdated;
    Event<const std::shared_ptr<const std::vector<GiftItem>>&> m_onGiftsUpdated;
    Event<const PlayerProgressionInventoryRecord&> m_onPlayerProgressionRecordUpdated;
    Event<const std::shared_ptr<const ContactThreads>&> m_onContactThreadsUpdated;
    Event<> m_onContactThreadsRequested;
    Event<const ContactThread&> m_onContactThreadAdded;
    Event<const CharacterModItemUpdate&> m_onCharacterModItemUpdated;
    Event<const Corvane::SharedProtos::Common::PlayerAvatarsProto&> m_onPlayerAvatarsUpdated;
    Event<const Corvane::SharedProtos::Relic::RelicItemProto&> m_onRelicItemRecordUpdated;
    Event<const Corvane::SharedProtos::Relic::RelicUnlockerItemProto&> m_onRelicUnlockersUpdated;
    Event<const Corvane::SharedProtos::Common::GameFeatureUnlocksProto&> m_onFeatureUnlocksUpdated;
    Event<const Corvane::SharedProtos::Common::BeaconsProto&> m_onBeaconsUpdated;
};

} // namespace Tavro
