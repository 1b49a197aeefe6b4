#pragma once

#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/relic/RelicUnlocker.h"

namespace Tavro {

/// How many cartridges an unlocker can decode.
struct RelicUnlockerItemDurability {
    enum class Case : int32_t { None, HasUnlimitedNumUnlocks, LimitedNumUnlocks };

    RelicUnlockerItemDurability() = default;
    explicit RelicUnlockerItemDurability(const Protos::Relic::RelicUnlockerItemDurabilityProto& proto);

    /// Of a limited unlocker; 0 for the others.
    int32_t UnlocksLeft() const { return Type == Case::LimitedNumUnlocks ? LimitedNumUnlocks - NumUnlocksUsed : 0; }
    /// Unlimited, or limited with a use left.
    bool HasUnlocksLeft() const { return Type != Case::LimitedNumUnlocks || UnlocksLeft() > 0; }

    Case Type = Case::None;
    int32_t LimitedNumUnlocks = 0;
    int32_t NumUnlocksUsed = 0;
    bool HasUnlimitedNumUnlocks = false;
};

/// The cartridge that sits in an unlocker, if any.
struct RelicUnlockerEquippedRelic {
    RelicUnlockerEquippedRelic() = default;
    explicit RelicUnlockerEquippedRelic(const Protos::Relic::RelicUnlockerEquippedRelicProto& proto)
        : Exists(proto.Exists)
        , RelicItemID(proto.RelicItemId)
    {
    }

    bool Exists = false;
    int64_t RelicItemID = 0;
};

/// One relic unlocker that the player owns.
class IRelicUnlockerItemInventoryRecord : public virtual Object {
public:
    virtual Protos::Relic::RelicUnlockerType RelicUnlockerType() const = 0;
    virtual int64_t ID() const = 0;
    virtual int64_t CreatedTimeMs() const = 0;
    virtual const RelicUnlockerItemDurability& Durability() const = 0;
    virtual const RelicUnlockerEquippedRelic& EquippedRelic() const = 0;
};

class RelicUnlockerItemInventoryRecord final : public IRelicUnlockerItemInventoryRecord {
public:
    explicit RelicUnlockerItemInventoryRecord(const Protos::Relic::RelicUnlockerItemProto& proto)
        : m_type(proto.Type)
        , m_id(proto.Id)
        , m_createdTimeMs(proto.CreatedTimeMs)
        , m_durability(proto.Durability.OrDefault())
        , m_equippedRelic(proto.EquippedRelic.OrDefault())
    {
    }

    Protos::Relic::RelicUnlockerType RelicUnlockerType() const override { return m_type; }
    int64_t ID() const override { return m_id; }
    int64_t CreatedTimeMs() const override { return m_createdTimeMs; }
    const RelicUnlockerItemDurability& Durability() const override { return m_durability; }
    const RelicUnlockerEquippedRelic& EquippedRelic() const override { return m_equippedRelic; }

    /// Whether the pairing list offers it: not paired, and with a use left.
    bool IsOfferedForPairing() const { return !m_equippedRelic.Exists && m_durability.HasUnlocksLeft(); }

private:
    Protos::Relic::RelicUnlockerType m_type{};
    int64_t m_id = 0;
    int64_t m_createdTimeMs = 0;
    RelicUnlockerItemDurability m_durability;
    RelicUnlockerEquippedRelic m_equippedRelic;
};

} // namespace Tavro
