#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"
#include "protocol/common/CorvaneResourcesFwd.h"
#include "protocol/player/PlayerProgressionFwd.h"

namespace Tavro {

/// The template of one progression track.
struct PlayerProgressionData {
    /// The level that the first required amount belongs to.
    static constexpr int32_t REQUIRED_XP_STARTING_LEVEL = 2;

    struct Level {
        int32_t UpgradePointsAcquired = 0;
    };

    /// The total that reaches the level. None beyond the table; where a number must be shown, that is -1.
    std::optional<int64_t> TryGetRequiredXPForLevel(int32_t desiredLevel) const
    {
        if (desiredLevel == 1)
            return 0;
        const int64_t index = int64_t{desiredLevel} - REQUIRED_XP_STARTING_LEVEL;
        if (index < 0 || index >= std::ssize(RequiredXPs))
            return std::nullopt;
        return RequiredXPs[index];
    }

    Protos::Player::PlayerProgressionTrackType TrackType{};
    Protos::Common::Character Character{}; ///< Unset for the player's own tracks.
    std::vector<int64_t> RequiredXPs;
    bool IsPlayer = false;
    bool IsEnabled = false;
    std::vector<Level> Levels; ///< From level 1.
};

/// Level tables, Quorite caps and the ids of the legal texts.
class IPlayerGameMasterTemplates : public virtual Object {
public:
    using Track = Protos::Player::PlayerProgressionTrackType;

    virtual const OrderedMap<Protos::Common::QuoriteType, int32_t>& MaxQuoriteSettings() const = 0;
    virtual const OrderedMap<Track, PlayerProgressionData>& PlayerLevelXPRequirements() const = 0;
    /// 0 for a kind without a cap.
    virtual int32_t GetMaxQuoriteAmount(Protos::Common::QuoriteType quoriteType) const = 0;
    virtual std::optional<int64_t> TryGetRequiredXPForLevel(Track trackType, int32_t desiredLevel) const = 0;
    virtual const PlayerProgressionData*
    TryGetProgressionDataForCharacter(Protos::Common::Character character) const = 0;
    virtual const PlayerProgressionData* TryGetProgressionData(Track trackType) const = 0;
    /// 1 for a track without a template.
    virtual int32_t GetMaxLevel(Track trackType) const = 0;
    virtual const std::string& PrivacyPolicyID() const = 0;
    virtual const std::string& TermsOfUseId() const = 0;
};

} // namespace Tavro
