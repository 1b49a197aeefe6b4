/*
 * Turns the server's relic replies into result structs: an item record is built from each item
 * message, and OrDefault stands in where the reply lacks one. The record pointers are therefore
 * set even when the action failed, so a caller has to look at DidSucceed before it relies on their
 * content.
 */
#include "inventory/relics/RelicResults.h"

#include "inventory/api/rewards/LootProtoExtensions.h"

namespace Tavro {

OpenRelicResult::OpenRelicResult(const Protos::Relic::UseRelicOutProto& reply)
    : Status(reply.Status)
    , RelicItemInventoryRecord(std::make_shared<Tavro::RelicItemInventoryRecord>(reply.UsedRelicItem.OrDefault()))
    , RelicUnlockerItemInventoryRecord(
          std::make_shared<Tavro::RelicUnlockerItemInventoryRecord>(reply.UsedRelicUnlockerItem.OrDefault()))
{
    if (reply.Rewards)
        Rewards = LootProtoExtensions::GetRewards(reply.Rewards.Get());
}

RemoveRelicResult::RemoveRelicResult(const Protos::Relic::RemoveRelicOutProto& reply)
    : Status(reply.Status)
    , RelicItemInventoryRecord(std::make_shared<Tavro::RelicItemInventoryRecord>(reply.RemovedRelicItem.OrDefault()))
{
}

EquipRelicUnlockerResult::EquipRelicUnlockerResult(const Protos::Relic::EquipRelicUnlockerOutProto& reply)
    : RelicItemInventoryRecord(std::make_shared<Tavro::RelicItemInventoryRecord>(reply.RelicItem.OrDefault()))
    , RelicUnlockerItemInventoryRecord(
          std::make_shared<Tavro::RelicUnlockerItemInventoryRecord>(reply.RelicUnlockerItem.OrDefault()))
{
    using Status = Protos::Relic::EquipRelicUnlockerOutProto::Types::Status;
    // A status other than these two leaves EquipRelicUnlockerStatus at its initial None, so
    // DidSucceed answers false although both records exist.
    if (reply.Status == Status::SUCCESS)
        EquipRelicUnlockerStatus = Tavro::EquipRelicUnlockerStatus::Success;
    else if (reply.Status == Status::ERROR_CANNOT_EQUIP_RELIC_TO_RELIC_UNLOCKER)
        EquipRelicUnlockerStatus = Tavro::EquipRelicUnlockerStatus::Error_Cannot_Equip_Relic_To_Relic_Unlocker;
}

} // namespace Tavro
