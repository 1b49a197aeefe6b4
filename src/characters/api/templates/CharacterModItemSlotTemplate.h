#pragma once

#include "characters/api/templates/PlayerStatUnlockCondition.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

/// A level or a count that the player must reach. Test the type before reading either pair.
class UnlockCondition {
public:
    enum class ConditionType { None, Level, PlayerStat };

    UnlockCondition() = default;

    explicit UnlockCondition(const Protos::Settings::LevelUnlockConditionProto& proto)
        : Type(ConditionType::Level)
        , m_value1(int32_t(proto.Track))
        , m_value2(proto.Level)
    {
    }

    explicit UnlockCondition(const Protos::Settings::PlayerStatUnlockConditionProto& proto)
        : Type(ConditionType::PlayerStat)
        , m_value1(proto.Value)
        , m_value2(int32_t(GetCondition(proto)))
    {
    }

    /// The track and the level.
    auto LevelUnlockCondition() const
    {
        return std::pair(Protos::Player::PlayerProgressionTrackType(m_value1), m_value2);
    }
    /// The count and what is counted.
    auto PlayerStatUnlockCondition() const { return std::pair(m_value1, Tavro::PlayerStatUnlockCondition(m_value2)); }

    ConditionType Type = ConditionType::None;

private:
    int32_t m_value1 = 0;
    int32_t m_value2 = 0;
};

/// A slot for a boost core: what unlocks it, what fits, and its upgrades in level order.
struct CharacterModItemSlotTemplate {
    std::vector<UnlockCondition> UnlockConditions;
    Protos::CharacterLoadout::CharacterModItemSlotRestriction SlotRestriction{};
    std::vector<Protos::Settings::RankUpTemplateProto> RankUpCosts;
    std::vector<int32_t> UpgradePointCosts;
};

} // namespace Tavro
