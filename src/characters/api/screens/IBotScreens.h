#pragma once

#include "engine/base/DateTime.h"
#include "engine/object/Callback.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"
#include "protocol/player/PlayerProgressionFwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The robots' screens that other folders open, each presented by its interface here.

namespace Tavro {

class CharacterHalvorn;
class ICharacterLoadout;
class Reward;
enum class LootBoxRewardType : int32_t;
struct ProgressionReward;

/// When a raid lobby's event starts, or none while it is not known.
using LobbyStartTimeFunc = Callback<std::optional<DateTime>()>;

/// What a level-up or unlock screen hands back as it closes: the rewards it granted, or none. The rewards declare it
/// too, as the same type.
using LevelUpCompletion = Callback<void(LootBoxRewardType, std::optional<std::vector<Reward>>,
                                        std::optional<std::vector<ProgressionReward>>)>;

/// A robot's loadout: the overview, first of its loadout pages.
class IBotLoadoutScreen : public virtual Object {
public:
    /// The start-time function is given only inside a raid lobby.
    virtual void Prepare(Protos::Common::Character character, LobbyStartTimeFunc getLobbyStartTimeFunc) = 0;
};

/// The roster of the player's robots.
class IBotRosterScreen : public virtual Object {
public:
    /// The start-time function is given only inside a raid lobby.
    virtual void Prepare(LobbyStartTimeFunc getLobbyStartTimeFunc) = 0;
};

/// A robot's profile.
class IBotDetailsScreen : public virtual Object {
public:
    virtual void Prepare(Protos::Common::Character character, bool allowBuddyBotChange) = 0;
};

/// A robot's level-up, which hands the rewards of its new levels back as it closes.
class IBotLevelUpScreen : public virtual Object {
public:
    /// The alternate view is the presenter's own robot view, which plays the activation when this screen has none.
    virtual void Prepare(Protos::Player::PlayerProgressionTrackType trackType, LevelUpCompletion onCompleteCallback,
                         Ref<CharacterHalvorn> characterHalvorn) = 0;
};

/// A robot that the player has just unlocked.
class IBotUnlockScreen : public virtual Object {
public:
    virtual void Prepare(Protos::Common::Character character, LevelUpCompletion onFinishedCallback) = 0;
};

/// Raises a companion socket of a robot; a companion picker under it hears it close.
class ITinkrelSocketDetailsScreen : public virtual Object {};

/// Picks one of the player's robots.
class ICharacterSelectScreen : public virtual Object {
public:
    using CharacterFilter = Callback<bool(const ICharacterLoadout&)>;

    /// An empty key shows no text for an empty list.
    virtual void Prepare(CharacterFilter shouldShowCharacterCallback,
                         Callback<void(Protos::Common::Character)> characterSelectedCallback,
                         Callback<> cancelledCallback, std::string emptyListStringTemplateID) = 0;
};

} // namespace Tavro
