/*
 * Carries the server's relic replies to the rest of the game as structs that are built once from a
 * protocol message. The three action results pair a status with shared item records and answer
 * DidSucceed from that status alone. The two progress structs nest: the entry for a cartridge
 * builds the walking details from the message inside its own.
 */
#pragma once

#include "core/api/util/Length.h"
#include "inventory/api/relics/RelicItemInventoryRecord.h"
#include "inventory/api/relics/RelicUnlockerItemInventoryRecord.h"
#include "inventory/api/rewards/Reward.h"
#include "protocol/relic/RelicRpc.h"

#include <optional>
#include <vector>

namespace Tavro {

/// What the server says of decoding a cartridge.
struct OpenRelicResult {
    explicit OpenRelicResult(const Protos::Relic::UseRelicOutProto& reply);
    bool DidSucceed() const { return Status == Protos::Relic::UseRelicOutProto::Types::Status::SUCCESS; }

    Protos::Relic::UseRelicOutProto::Types::Status Status{};
    /// None when the reply has no loot.
    std::optional<std::vector<Reward>> Rewards;
    // The member hides the type of the same name inside this struct, which is why the type has to
    // be written with Tavro:: here and in the constructor.
    std::shared_ptr<Tavro::RelicItemInventoryRecord> RelicItemInventoryRecord;
    std::shared_ptr<Tavro::RelicUnlockerItemInventoryRecord> RelicUnlockerItemInventoryRecord;
};

/// What the server says of discarding a relic.
struct RemoveRelicResult {
    explicit RemoveRelicResult(const Protos::Relic::RemoveRelicOutProto& reply);
    bool DidSucceed() const { return Status == Protos::Relic::RemoveRelicOutProto::Types::Status::SUCCESS; }

    Protos::Relic::RemoveRelicOutProto::Types::Status Status{};
    std::shared_ptr<Tavro::RelicItemInventoryRecord> RelicItemInventoryRecord;
};

// None is the starting value and also what remains when the reply's status is neither of the two
// that the constructor maps.
enum class EquipRelicUnlockerStatus : int32_t { None, Success, Error_Cannot_Equip_Relic_To_Relic_Unlocker };

/// What the server says of pairing a cartridge with an unlocker.
struct EquipRelicUnlockerResult {
    explicit EquipRelicUnlockerResult(const Protos::Relic::EquipRelicUnlockerOutProto& reply);
    bool DidSucceed() const { return EquipRelicUnlockerStatus == Tavro::EquipRelicUnlockerStatus::Success; }

    Tavro::EquipRelicUnlockerStatus EquipRelicUnlockerStatus = Tavro::EquipRelicUnlockerStatus::None;
    std::shared_ptr<Tavro::RelicItemInventoryRecord> RelicItemInventoryRecord;
    std::shared_ptr<Tavro::RelicUnlockerItemInventoryRecord> RelicUnlockerItemInventoryRecord;
};

/// The server's count of what was walked for a cartridge.
struct ClientPacewellRelicUnlockProgressDetails {
    ClientPacewellRelicUnlockProgressDetails() = default;
    // The message gives bare kilometre numbers; turning them into Length here keeps the unit with
    // the value from this point on.
    explicit ClientPacewellRelicUnlockProgressDetails(
        const Protos::Relic::ClientPacewellRelicUnlockProgressDetailsProto& proto)
        : KmWalked(Length::FromKilometers(proto.KmWalked))
        , RequiredKmWalked(Length::FromKilometers(proto.RequiredKmWalked))
    {
    }

    Length KmWalked;
    Length RequiredKmWalked;
};

/// One cartridge's entry of the progress reply.
struct ClientRelicUnlockProgressDetails {
    // An entry without walking progress gets details built from a default message, so the nested
    // struct can be read without a test for presence.
    explicit ClientRelicUnlockProgressDetails(const Protos::Relic::ClientRelicUnlockProgressDetailsProto& proto)
        : ID(proto.RelicItemId)
        , UnlockerItemID(proto.RelicUnlockerItemId)
        , IsUnlockComplete(proto.IsUnlockComplete)
        , ClientPacewellRelicUnlockProgressDetails(proto.ClientPacewellUnlockProgress.OrDefault())
    {
    }

    int64_t ID = 0;
    int64_t UnlockerItemID = 0;
    bool IsUnlockComplete = false;
    Tavro::ClientPacewellRelicUnlockProgressDetails ClientPacewellRelicUnlockProgressDetails;
};

} // namespace Tavro
