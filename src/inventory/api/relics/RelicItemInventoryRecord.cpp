/*
 * Copies a relic message into a record and works out walking progress from it. The record stores
 * no running distance: callers pass the player's lifetime total, and the progress is measured from
 * the total saved at the pairing.
 */
#include "inventory/api/relics/RelicItemInventoryRecord.h"

#include <algorithm>

namespace Tavro {

namespace {

constexpr const char* KILOMETRES = "km";

} // namespace

PacewellRelicUnlockProgress::PacewellRelicUnlockProgress(const Protos::Relic::PacewellRelicUnlockProgressProto& proto)
    : m_requiredKmWalked(proto.RequiredKmWalked)
    , m_isEquippedToRelicUnlocker(proto.IsEquippedToRelicUnlocker)
    , m_relicUnlockerItemID(proto.RelicUnlockerItemId)
    , m_totalKmWalkedAtUnlockStart(proto.TotalKmWalkedAtUnlockStart)
{
}

RelicItemInventoryRecord::RelicItemInventoryRecord(const Protos::Relic::RelicItemProto& proto)
    : m_relic(proto.Relic)
    , m_id(proto.Id)
    , m_createdTime(proto.CreatedTimeMs)
{
    using Type = Protos::Relic::RelicItemProto::TypeOneofCase;
    switch (proto.TypeCase()) {
    case Type::QuoriteGeode:
        m_category = Tavro::RelicCategory::QuoriteGeode;
        // The three kinds share m_relicType and the typed getters return it unchecked, so
        // RelicCategory must be read first to know what the number means.
        m_relicType = static_cast<int32_t>(proto.QuoriteGeode()->QuoriteGeodeType);
        break;
    case Type::TinkrelCapsule:
        m_category = Tavro::RelicCategory::TinkrelCapsule;
        m_relicType = static_cast<int32_t>(proto.TinkrelCapsule()->TinkrelType);
        break;
    case Type::Geode:
        m_category = Tavro::RelicCategory::Geode;
        m_relicType = static_cast<int32_t>(proto.Geode()->GeodeType);
        break;
    default:
        break;
    }
    // Without walking progress the type stays None, the unit stays empty and m_pacewell holds
    // nothing, which the methods below test for.
    if (const auto walking = proto.UnlockProgress.OrDefault().PacewellUnlockProgress()) {
        m_progressType = Tavro::RelicUnlockProgressType::Pacewell;
        m_unitOfMeasurement = KILOMETRES;
        m_pacewell.emplace(*walking);
    }
}

double RelicItemInventoryRecord::PacewellUnlockProgressKmWalked(double totalKmWalked) const
{
    if (!m_pacewell || !m_pacewell->IsEquippedToRelicUnlocker())
        return 0;
    // Kilometres from before the pairing never count, and a stale total gives no negative progress.
    const double walked = totalKmWalked - m_pacewell->TotalKmWalkedAtUnlockStart();
    // With a start of 100 and 5 required, a total of 103 gives 3, 98 gives 0 and 110 gives 5. The
    // inner max keeps the upper bound from falling below the lower one, which std::clamp does not
    // allow.
    return std::clamp(walked, 0.0, std::max(0.0, m_pacewell->RequiredKmWalked()));
}

bool RelicItemInventoryRecord::IsUnlocked(double totalKmWalked) const
{
    // Without the last test, a requirement of 0 would count as met at once, since 0 >= 0.
    if (!m_pacewell || !m_pacewell->IsEquippedToRelicUnlocker() || m_pacewell->RequiredKmWalked() <= 0)
        return false;
    return PacewellUnlockProgressKmWalked(totalKmWalked) >= m_pacewell->RequiredKmWalked();
}

} // namespace Tavro
