#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Event.h"
#include "inventory/api/records/InventoryEnums.h"
#include "missions/api/narrative/ContactThreadFwd.h"
#include "platform/plugin/Quarnix.h"
#include "protocol/Protos.h"
#include "protocol/characterloadout/CharacterLoadoutFwd.h"
#include "protocol/common/CharacterFwd.h"
#include "protocol/common/CorvaneInventoryFwd.h"
#include "protocol/common/CorvaneResourcesFwd.h"
#include "protocol/item/ItemFwd.h"
#include "protocol/item/ItemRpcFwd.h"
#include "protocol/relic/RelicFwd.h"
#include "protocol/relic/RelicUnlockerFwd.h"

#include <memory>
#include <vector>

namespace Tavro {

enum class PlayerTutorialType : int32_t;
class IRelicItemInventoryRecord;
struct CharacterModItemUpdate;
struct EquipRelicUnlockerResult;
struct GiftItem;
struct Mission;
struct OpenRelicResult;
struct PlayerProgressionInventoryRecord;
struct RemoveRelicResult;
struct TinkrelInventoryRecord;

/// The server's inventory: asks for the changes since the last reply and hands every changed record to its owner,
/// one event for each kind. It keeps no inventory of its own. Replies come on the main thread; a request that fails
/// in transport raises nothing and calls nothing back.
class IInventoryService : public virtual Object {
public:
    using Missions = OrderedMap<int64_t, Mission>;
    using XpAcceleratorStatus = Corvane::SharedProtos::item::UseXpAcceleratorItemOutProto_Status;

    virtual Event<>& OnInventoryUpdated() = 0;
    virtual Event<const std::shared_ptr<const Missions>&>& OnMissionsUpdated() = 0;
    virtual Event<Corvane::SharedProtos::Common::QuoriteType, int32_t>& OnQuoriteCountUpdated() = 0;
    virtual Event<const Corvane::SharedProtos::Common::PlayerStatsProto&>& OnPlayerStatsUpdated() = 0;
    virtual Event<Corvane::SharedProtos::Common::MapResourceType, int32_t>& OnMapResourceCountUpdated() = 0;
    virtual Event<Corvane::SharedProtos::Item::ItemType, int32_t>& OnItemRecordUpdated() = 0;
    virtual Event<const Corvane::SharedProtos::characterloadout::CharacterLoadoutProto&>&
    OnCharacterLoadoutUpdated() = 0;
    virtual Event<const Corvane::SharedProtos::characterloadout::BuddyCharacterProto&>& OnBuddyCharacterUpdated() = 0;
    virtual Event<const std::vector<Corvane::SharedProtos::Common::Character>&>& OnContactsUpdated() = 0;
    virtual Event<const TinkrelInventoryRecord&>& OnTinkrelRecordUpdated() = 0;
    /// Null when the delta's gift message was absent.
    virtual Event<const std::shared_ptr<const std::vector<GiftItem>>&>& OnGiftsUpdated() = 0;
    virtual Event<const PlayerProgressionInventoryRecord&>& OnPlayerProgressionRecordUpdated() = 0;
    virtual Event<const std::shared_ptr<const ContactThreads>&>& OnContactThreadsUpdated() = 0;
    /// One thread given on its own, such as a tutorial's: the others stay as they are.
    virtual Event<const ContactThread&>& OnContactThreadAdded() = 0;
    virtual Event<>& OnContactThreadsRequested() = 0;
    virtual Event<const CharacterModItemUpdate&>& OnCharacterModItemUpdated() = 0;
    virtual Event<const Corvane::SharedProtos::Common::PlayerAvatarsProto&>& OnPlayerAvatarsUpdated() = 0;
    virtual Event<const Corvane::SharedProtos::Relic::RelicItemProto&>& OnRelicItemRecordUpdated() = 0;
    virtual Event<const Corvane::SharedProtos::Relic::RelicUnlockerItemProto&>& OnRelicUnlockersUpdated() = 0;
    virtual Event<const Corvane::SharedProtos::Common::GameFeatureUnlocksProto&>& OnFeatureUnlocksUpdated() = 0;
    virtual Event<const Corvane::SharedProtos::Common::BeaconsProto&>& OnBeaconsUpdated() = 0;

    virtual void UseCharacterItem(Corvane::SharedProtos::Item::ItemType itemType,
                                  Corvane::SharedProtos::Common::Character target,
                                  Callback<void(const UseCharacterItemResult&)> callback) = 0;
    virtual void UseXPAccelerator(Corvane::SharedProtos::Item::ItemType itemType,
                                  Callback<void(XpAcceleratorStatus)> callback) = 0;
    virtual void GetTutorialContactThreadsRequest(PlayerTutorialType tutorial,
                                                  Callback<void(const ContactThreadDetails*)> callback) = 0;
    virtual void EquipRelicUnlocker(int64_t relicItemId, int64_t relicUnlockerItemId,
                                    Callback<void(const EquipRelicUnlockerResult&)> callback) = 0;
    /// Built, not sent: its repository sends it.
    virtual std::shared_ptr<Quarnix::IActionRequest> GetRelicUnlockProgressDetails() = 0;
    virtual void UseRelic(const IRelicItemInventoryRecord& relic, const std::string& gameRegionId,
                          Callback<void(const OpenRelicResult&)> callback) = 0;
    virtual void RemoveRelic(int64_t relicItemId, Callback<void(const RemoveRelicResult&)> callback) = 0;
    /// The delta since the last reply, built and not sent; the callback runs after the reply is applied.
    virtual std::shared_ptr<Quarnix::IActionRequest> MakeGetInventoryRequest(Callback<void()> callback = {}) = 0;
    virtual std::shared_ptr<Quarnix::IActionRequest> MakeGetContactThreadsRequest() = 0;
};

} // namespace Tavro
