/*
 * Turns server replies about the player's belongings into events, signals and callbacks. An
 * inventory reply passes through ApplyInventoryDelta, which decodes its entries, and RouteItem,
 * which raises the event for each kind of item. The timestamp stored on the way goes into the next
 * inventory request, so that replies carry on from one another. Some methods return a request for
 * the caller to send, as the polling repositories need, while the others send at once and report
 * to the callback they were given.
 */
#include "inventory/service/VXInventoryService.h"

#include "account/api/ftue/PlayerTutorial.h"
#include "account/api/progression/PlayerProgressionInventoryRecord.h"
#include "characters/api/mods/CharacterModItem.h"
#include "companions/api/TinkrelInventoryRecord.h"
#include "core/api/rpc/IRPCManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/api/relics/RelicItemInventoryRecord.h"
#include "inventory/relics/RelicResults.h"
#include "missions/api/Mission.h"
#include "missions/api/narrative/ContactThread.h"
#include "protocol/common/CorvaneInventory.h"
#include "protocol/contact/ContactRpc.h"
#include "protocol/item/ItemRpc.h"
#include "protocol/platform/Inventory.h"
#include "protocol/platform/PlatformGameAction.h"
#include "protocol/tutorial/TutorialRpc.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "social/api/gifting/GiftItem.h"

namespace Tavro {

namespace {

using namespace Corvane::SharedProtos;
using Common::CorvaneInventoryItemProto;
using Common::CorvaneInventoryKeyProto;
using Protos::Method;
using Veltrix::Platform::Inventory::GetInventoryProto;
using Veltrix::Platform::Inventory::GetInventoryResponseProto;
using Veltrix::Platform::Protos::PlatformClientAction;

// Lets callers leave the callback empty. Where the callback takes a reference, Args must be
// spelled out at the call: deduced from the argument it would be a plain type and would not match
// the callback's signature.
template <class... Args>
void Answer(const Callback<void(Args...)>& callback, Args... args)
{
    if (callback)
        callback(args...);
}

// The target and item type serve only the log lines. A status without a case of its own becomes
// None and is not logged.
UseCharacterItemStatus ToLocalStatus(item::UseCharacterItemOutProto::Types::Status status, Common::Character target,
                                     Item::ItemType itemType)
{
    using enum item::UseCharacterItemOutProto::Types::Status;
    switch (status) {
    case SUCCESS:
        return UseCharacterItemStatus::Success;
    case ERROR_INVALID_CHARACTER:
        LogError("Failed to use character item: Invalid character '{0}'", target);
        return UseCharacterItemStatus::Error_InvalidCharacter;
    case ERROR_INVALID_ITEM:
        LogError("Failed to use character item: Invalid item '{0}'", itemType);
        return UseCharacterItemStatus::Error_InvalidItem;
    case ERROR_INSUFFICIENT_ITEMS:
        LogError("Failed to use character item: Insufficient items");
        return UseCharacterItemStatus::Error_InsufficientItems;
    case ERROR_CANNOT_HEAL:
        LogError("Failed to use character item: Can't heal");
        return UseCharacterItemStatus::Error_CannotHeal;
    default:
        return UseCharacterItemStatus::None;
    }
}

} // namespace

void VXInventoryService::Describe(TypeBuilder<VXInventoryService>& type)
{
    type.Inject(&VXInventoryService::m_rpcManager).Inject(&VXInventoryService::m_signalBus);
}

// The timestamp is copied in when the request is made, so a request built before the previous
// reply was applied still asks from the older time.
std::shared_ptr<Quarnix::IActionRequest> VXInventoryService::MakeGetInventoryRequest(Callback<void()> callback)
{
    return m_rpcManager->CreateActionRequest<PlatformClientAction::GET_INVENTORY>(
        GetInventoryProto{.TimestampMillis = m_latestInventoryTimestamp},
        {this, [this, callback](const GetInventoryResponseProto& reply) {
             ApplyInventoryDelta(reply);
             // Runs after the events of the delta, and after a failed reply as well: it tells that
             // the reply was dealt with, not that it succeeded.
             Answer(callback);
         }});
}

void VXInventoryService::ApplyInventoryDelta(const GetInventoryResponseProto& reply)
{
    // A failed reply leaves the timestamp alone, so the next request covers the same span: if it
    // stood at 500, the next one asks from 500 again. The closing event is still raised, so
    // whoever waits for the end of an update is not left waiting.
    if (!reply.Success) {
        LogError("Inventory Update Error: Failed to fetch player inventory");
        m_onInventoryUpdated();
        return;
    }
    const auto& delta = reply.InventoryDelta.OrDefault();
    m_latestInventoryTimestamp = delta.NewTimestamp;
    for (const auto& entry : delta.InventoryItem) {
        // The timestamp has moved on already, so an entry that does not decode is skipped rather than ending the
        // delta: the entries after it would never come again.
        try {
            using Case = std::decay_t<decltype(entry)>::InventoryItemOneofCase;
            // An entry wraps a second serialized message, which is parsed only here; that is why
            // decoding can fail for one entry alone. A deletion carries just a key, and only the
            // deletion of a character mod is passed on.
            if (entry.InventoryItemCase() == Case::DeletedItemKey) {
                const auto deleted = CorvaneInventoryKeyProto::Parse(entry.DeletedItemKey());
                if (deleted.TypeCase() == CorvaneInventoryKeyProto::TypeOneofCase::CharacterModItemId)
                    m_onCharacterModItemUpdated(CharacterModItemUpdate(deleted.CharacterModItemId()));
            } else if (entry.InventoryItemCase() == Case::Item) {
                RouteItem(CorvaneInventoryItemProto::Parse(entry.Item()));
            }
        } catch (const Protocol::DecodeError& error) {
            // Only decode errors are caught. Another exception would leave the method before the
            // closing event.
            LogError("Inventory Update Error: skipped an entry that does not decode: {}", error.what());
        }
    }
    // Comes once per reply, after the events of its entries, and also when the delta was empty. It
    // marks the end of an update rather than a change.
    m_onInventoryUpdated();
}

// Raises the events for one decoded item. Each case dereferences the accessor of the very type it
// matched, and a new case must do the same, since the other accessors have nothing to point to.
// Some kinds raise an event per element, others hand over one collection.
void VXInventoryService::RouteItem(const CorvaneInventoryItemProto& item)
{
    using Case = CorvaneInventoryItemProto::TypeOneofCase;
    switch (item.TypeCase()) {
    case Case::Item:
        m_onItemRecordUpdated(item.Item()->ItemType, item.Item()->Count);
        break;
    case Case::PlayerStats:
        m_onPlayerStatsUpdated(*item.PlayerStats());
        break;
    case Case::PlayerQuorite:
        // One event per type in the map: {1: 500, 2: 20} raises two, and an empty map none. A type
        // that is absent is not reported as zero.
        for (const auto& [type, amount] : item.PlayerQuorite()->Quorite)
            m_onQuoriteCountUpdated(Common::QuoriteType(type), amount);
        break;
    case Case::PlayerProgression:
        // Each track is reported by itself, with the map's key turned back into the track type.
        for (const auto& [track, record] : item.PlayerProgression()->ProgressionTrack)
            m_onPlayerProgressionRecordUpdated(
                {.XP = record.CurrentXp, .Level = record.Level, .Track = Player::PlayerProgressionTrackType(track)});
        break;
    case Case::Contacts: {
        // The contacts go out as one list, through the same event as the reply at login. An empty
        // map still raises it, with an empty list.
        std::vector<Common::Character> contacts;
        for (const auto& [key, contact] : item.Contacts()->Contacts)
            contacts.push_back(contact.Character);
        m_onContactsUpdated(contacts);
        break;
    }
    case Case::MapResources:
        // The value's own type names the resource, not the key.
        for (const auto& [key, resource] : item.MapResources()->MapResource)
            m_onMapResourceCountUpdated(resource.Type, resource.Count);
        break;
    case Case::Missions: {
        // A new map is built for each item, so a set that a listener kept from before does not
        // change under it. If two entries carry the same MissionId, the later one wins.
        auto missions = std::make_shared<Missions>();
        for (const auto& mission : item.Missions()->Missions)
            missions->insert_or_assign(mission.MissionId, Mission(mission));
        m_onMissionsUpdated(missions);
        break;
    }
    case Case::CharacterLoadouts: {
        const auto& loadouts = *item.CharacterLoadouts();
        // The buddy is optional. Without one no event is raised, which listeners must not read as
        // a buddy removed. When present, it is announced before the loadouts.
        if (loadouts.BuddyCharacter)
            m_onBuddyCharacterUpdated(*loadouts.BuddyCharacter);
        for (const auto& [key, loadout] : loadouts.CharacterLoadout)
            m_onCharacterLoadoutUpdated(loadout);
        break;
    }
    case Case::SendOnlyGifts: {
        // A gift that arrives without its item gets a default one instead of being dropped, so the
        // list has as many gifts as the map.
        auto gifts = std::make_shared<std::vector<GiftItem>>();
        for (const auto& [id, gift] : item.SendOnlyGifts()->SendOnlyGift)
            gifts->emplace_back(gift.Id, gift.GiftItem.OrDefault());
        m_onGiftsUpdated(gifts);
        break;
    }
    case Case::ContactThreads:
        // The converted set is shared as const: listeners may hold on to it, but none can alter it
        // for the others.
        m_onContactThreadsUpdated(
            std::make_shared<const ContactThreads>(ContactProtoExtensions::ToContactThreads(*item.ContactThreads())));
        break;
    case Case::CharacterModItem:
        // The same event as for a deletion, where the update is built from the id alone; here it
        // is built from the whole item.
        m_onCharacterModItemUpdated(CharacterModItemUpdate(*item.CharacterModItem()));
        break;
    case Case::PlayerAvatars:
        m_onPlayerAvatarsUpdated(*item.PlayerAvatars());
        break;
    case Case::RelicItem:
        m_onRelicItemRecordUpdated(*item.RelicItem());
        break;
    case Case::RelicUnlockerItem:
        m_onRelicUnlockersUpdated(*item.RelicUnlockerItem());
        break;
    case Case::GameFeatureUnlocks:
        m_onFeatureUnlocksUpdated(*item.GameFeatureUnlocks());
        break;
    case Case::Beacons:
        m_onBeaconsUpdated(*item.Beacons());
        break;
    case Case::TinkrelV3: {
        // Copied into the local record, whose SharedCount takes the reply's ShardCount.
        const auto& tinkrel = *item.TinkrelV3();
        m_onTinkrelRecordUpdated(
            {.TinkrelType = tinkrel.Type, .Level = tinkrel.Level, .SharedCount = tinkrel.ShardCount});
        break;
    }
    default:
        break; // Blueprints, detection, first-generation companions and AR moments are not kept here.
    }
}

// Fetches the contacts as soon as a login succeeds, without waiting for an inventory delta to
// bring them.
void VXInventoryService::OnSignalFired(const LoginDidSucceedSignal&)
{
    m_rpcManager->Send<Method::GET_CONTACTS>(
        Contact::GetContactsProto{}, {this, [this](const Contact::GetContactsOutProto& reply) {
                                          // On failure no event is raised, because an empty list
                                          // would look like a player without contacts.
                                          if (reply.Status != Contact::GetContactsOutProto::Types::Status::SUCCESS)
                                              return;
                                          std::vector<Common::Character> contacts;
                                          for (const auto& contact : reply.NewContacts)
                                              contacts.push_back(contact.Character);
                                          m_onContactsUpdated(contacts);
                                      }});
}

// The callback gets a result for refusals too, so callers must check its status. No item count is
// changed here; counts are reported by RouteItem when a delta brings them.
void VXInventoryService::UseCharacterItem(Item::ItemType itemType, Common::Character target,
                                          Callback<void(const UseCharacterItemResult&)> callback)
{
    m_rpcManager->Send<Method::USE_CHARACTER_ITEM>(
        item::UseCharacterItemProto{.Character = target, .ItemType = itemType},
        {this, [callback, target, itemType](const item::UseCharacterItemOutProto& reply) {
             // The result lives only for the length of the call, so a callback that needs it later
             // must copy it.
             const UseCharacterItemResult result{ToLocalStatus(reply.Status, target, itemType)};
             Answer<const UseCharacterItemResult&>(callback, result);
         }});
}

void VXInventoryService::UseXPAccelerator(Item::ItemType itemType, Callback<void(XpAcceleratorStatus)> callback)
{
    m_rpcManager->Send<Method::USE_XP_ACCELERATOR_ITEM>(
        item::UseXpAcceleratorItemProto{.ItemType = itemType},
        {this, [this, callback](const item::UseXpAcceleratorItemOutProto& reply) {
             // The signal is fired on success only, and before the callback, so its listeners have
             // been told by the time the caller hears of it.
             if (reply.Status == XpAcceleratorStatus::SUCCESS)
                 m_signalBus->Fire(XpAcceleratorsDidApplySignal{});
             Answer(callback, reply.Status);
         }});
}

// The callback gets null when the request failed or the reply held no thread.
void VXInventoryService::GetTutorialContactThreadsRequest(PlayerTutorialType tutorial,
                                                          Callback<void(const ContactThreadDetails*)> callback)
{
    using Reply = Tutorial::TutorialAddContactThreadOutProto;
    m_rpcManager->Send<Method::TUTORIAL_ADD_CONTACT_THREAD>(
        Tutorial::TutorialAddContactThreadProto{.Tutorial = ToRaw(tutorial)},
        {this, [this, callback](const Reply& reply) {
             std::optional<ContactThreadDetails> details;
             if (reply.Status != Reply::Types::Status::SUCCESS)
                 LogError("Unable to retrieve tutorial contact threads with error {0}", reply.Status);
             else if (reply.ContactThreadDetails) // A success without a thread has none to show, not thread 0.
                 details.emplace(*reply.ContactThreadDetails);
             // One thread added is no delivery of the whole set, which would drop all the others.
             if (const auto* received = reply.ContactThreadDetails.Get())
                 m_onContactThreadAdded(ContactThread(received->Thread.OrDefault()));
             // The pointer leads into the local optional and is valid only during the call; a
             // callback must copy what it wants to keep.
             Answer<const ContactThreadDetails*>(callback, details ? &*details : nullptr);
         }});
}

// The reply's own content is not read; its arrival merely raises the event. The threads themselves
// reach listeners through RouteItem or, for a single tutorial thread, through
// m_onContactThreadAdded.
std::shared_ptr<Quarnix::IActionRequest> VXInventoryService::MakeGetContactThreadsRequest()
{
    return m_rpcManager->CreateActionRequest<Method::GET_CONTACT_THREADS>(
        Contact::GetContactThreadsProto{},
        {this, [this](const Contact::GetContactThreadsOutProto&) { m_onContactThreadsRequested(); }});
}

// Despite its name it returns a request, not the details. Those arrive later, by signal.
std::shared_ptr<Quarnix::IActionRequest> VXInventoryService::GetRelicUnlockProgressDetails()
{
    using Reply = Relic::GetRelicUnlockProgressDetailsOutProto;
    return m_rpcManager->CreateActionRequest<Method::GET_RELIC_UNLOCK_PROGRESS_DETAILS>(
        Relic::GetRelicUnlockProgressDetailsProto{},
        {this, [this](const Reply& reply) {
             if (reply.Status != Reply::Types::Status::SUCCESS) {
                 LogError("GET_RELIC_UNLOCK_PROGRESS_DETAILS failed with status {0}", reply.Status);
                 return;
             }
             // The entries are gathered first, so three of them make one signal with a list of
             // three.
             RelicItemProgressDetailsDidGetSignal signal;
             for (const auto& entry : reply.ClientRelicUnlockProgressDetails)
                 signal.RelicItemProgressDetailsList.emplace_back(entry);
             // An empty list is not announced, so listeners never have to handle a signal without
             // entries.
             if (!signal.RelicItemProgressDetailsList.empty())
                 m_signalBus->Fire(signal);
         }});
}

// The callback gets a result built from the whole reply, whether or not the relic could be
// equipped.
void VXInventoryService::EquipRelicUnlocker(int64_t relicItemId, int64_t relicUnlockerItemId,
                                            Callback<void(const EquipRelicUnlockerResult&)> callback)
{
    using Reply = Relic::EquipRelicUnlockerOutProto;
    m_rpcManager->Send<Method::EQUIP_RELIC_UNLOCKER>(
        Relic::EquipRelicUnlockerProto{.RelicItemId = relicItemId, .RelicUnlockerItemId = relicUnlockerItemId},
        {this, [callback](const Reply& reply) {
             using CanEquip = Relic::CanEquipRelicToRelicUnlockerProto::Types::Status;
             // Two statuses must both be SUCCESS: a request that went through can still be refused
             // by CanEquipStatus, and that is logged as a failure too.
             if (reply.Status != Reply::Types::Status::SUCCESS || reply.CanEquipStatus != CanEquip::SUCCESS)
                 LogError("EQUIP_RELIC_UNLOCKER failed with statuses: Status:{0} and CanEquipStatus: {1}", reply.Status,
                          reply.CanEquipStatus);
             Answer<const EquipRelicUnlockerResult&>(callback, EquipRelicUnlockerResult(reply));
         }});
}

// The relic is needed only for its ID, read before the request is sent. The reply handler keeps
// just the callback, so the record need not outlive this call.
void VXInventoryService::UseRelic(const IRelicItemInventoryRecord& relic, const std::string& gameRegionId,
                                  Callback<void(const OpenRelicResult&)> callback)
{
    using Reply = Relic::UseRelicOutProto;
    m_rpcManager->Send<Method::USE_RELIC>(Relic::UseRelicProto{.GameRegionId = gameRegionId, .RelicItemId = relic.ID()},
                                          {this, [callback](const Reply& reply) {
                                               if (reply.Status != Reply::Types::Status::SUCCESS)
                                                   LogError("Failed opening geode: {0}", reply.Status);
                                               Answer<const OpenRelicResult&>(callback, OpenRelicResult(reply));
                                           }});
}

// Works from the ID alone and raises no event of its own, so the callback's result is the only
// word the caller gets from here.
void VXInventoryService::RemoveRelic(int64_t relicItemId, Callback<void(const RemoveRelicResult&)> callback)
{
    using Reply = Relic::RemoveRelicOutProto;
    m_rpcManager->Send<Method::REMOVE_RELIC>(Relic::RemoveRelicProto{.RelicItemId = relicItemId},
                                             {this, [callback](const Reply& reply) {
                                                  if (reply.Status != Reply::Types::Status::SUCCESS)
                                                      LogError("Failed opening geode: {0}", reply.Status);
                                                  Answer<const RemoveRelicResult&>(callback, RemoveRelicResult(reply));
                                              }});
}

} // namespace Tavro
