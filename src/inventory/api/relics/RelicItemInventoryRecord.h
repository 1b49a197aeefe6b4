#pragma once

#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/relic/Relic.h"

#include <memory>
#include <string>

namespace Tavro {

enum class RelicCategory : int32_t { None, QuoriteGeode, Geode, TinkrelCapsule };

enum class RelicUnlockProgressType : int32_t { None, AlwaysUnlocked, Pacewell };

/// A relic that unlocks by walking: how far, and since when it counts.
class PacewellRelicUnlockProgress {
public:
    explicit PacewellRelicUnlockProgress(const Protos::Relic::PacewellRelicUnlockProgressProto& proto);

    double RequiredKmWalked() const { return m_requiredKmWalked; }
    bool IsEquippedToRelicUnlocker() const { return m_isEquippedToRelicUnlocker; }
    int64_t RelicUnlockerItemID() const { return m_relicUnlockerItemID; }
    /// The player's lifetime kilometres at the pairing.
    double TotalKmWalkedAtUnlockStart() const { return m_totalKmWalkedAtUnlockStart; }

private:
    double m_requiredKmWalked = 0;
    bool m_isEquippedToRelicUnlocker = false;
    int64_t m_relicUnlockerItemID = 0;
    double m_totalKmWalkedAtUnlockStart = 0;
};

/// One relic item that the player owns, as the server last sent it.
class IRelicItemInventoryRecord : public virtual Object {
public:
    virtual int32_t GetQuoriteGeodeType() const = 0;
    virtual int32_t GetGeodeType() const = 0;
    virtual int32_t GetTinkrelType() const = 0;
    virtual Protos::Relic::Relic Relic() const = 0;
    virtual int64_t ID() const = 0;
    /// Unix milliseconds.
    virtual int64_t CreatedTime() const = 0;
    virtual Tavro::RelicCategory RelicCategory() const = 0;
    /// The number of the kind-specific type: a geode's, a Quorite geode's or a capsule's.
    virtual int32_t RelicType() const = 0;
    virtual Tavro::RelicUnlockProgressType RelicUnlockProgressType() const = 0;
    /// "km" for walking progress.
    virtual const std::string& UnitOfMeasurement() const = 0;
    /// Only for walking progress.
    virtual const Tavro::PacewellRelicUnlockProgress* PacewellRelicUnlockProgress() const = 0;
    /// Kilometres walked since the pairing, at most the requirement; `totalKmWalked` is the player's lifetime total.
    virtual double PacewellUnlockProgressKmWalked(double totalKmWalked) const = 0;
    virtual bool IsUnlocked(double totalKmWalked) const = 0;
};

class RelicItemInventoryRecord final : public IRelicItemInventoryRecord {
public:
    explicit RelicItemInventoryRecord(const Protos::Relic::RelicItemProto& proto);

    int32_t GetQuoriteGeodeType() const override { return m_relicType; }
    int32_t GetGeodeType() const override { return m_relicType; }
    int32_t GetTinkrelType() const override { return m_relicType; }
    Protos::Relic::Relic Relic() const override { return m_relic; }
    int64_t ID() const override { return m_id; }
    int64_t CreatedTime() const override { return m_createdTime; }
    Tavro::RelicCategory RelicCategory() const override { return m_category; }
    int32_t RelicType() const override { return m_relicType; }
    Tavro::RelicUnlockProgressType RelicUnlockProgressType() const override { return m_progressType; }
    const std::string& UnitOfMeasurement() const override { return m_unitOfMeasurement; }
    const Tavro::PacewellRelicUnlockProgress* PacewellRelicUnlockProgress() const override
    {
        return m_pacewell ? &*m_pacewell : nullptr;
    }
    double PacewellUnlockProgressKmWalked(double totalKmWalked) const override;
    bool IsUnlocked(double totalKmWalked) const override;

private:
    Protos::Relic::Relic m_relic{};
    int64_t m_id = 0;
    int64_t m_createdTime = 0;
    Tavro::RelicCategory m_category = Tavro::RelicCategory::None;
    int32_t m_relicType = 0;
    Tavro::RelicUnlockProgressType m_progressType = Tavro::RelicUnlockProgressType::None;
    std::string m_unitOfMeasurement;
    std::optional<Tavro::PacewellRelicUnlockProgress> m_pacewell;
};

} // namespace Tavro
