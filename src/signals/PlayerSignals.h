#pragma once

#include "account/api/ftue/PlayerTutorial.h"
#include "engine/base/DateTime.h"
#include "protocol/player/AvatarFwd.h"
#include "protocol/player/AvatarRpcFwd.h"
#include "protocol/sample/PlayerRpcFwd.h"

#include <cstdint>
#include <memory>
#include <string>

// Signals about the player's account and profile.

namespace Tavro {

class IPlayerMapPatrolInfo;
enum class AuthStatus : int32_t;

struct AccountDidCreateSignal {};
struct AuthDidSucceedSignal {};
struct LoginDidFailSignal {};
struct LoginDidSucceedSignal {};
struct LogoutSignal {};
struct PlayerDataWasSetSignal {};
struct SafetyReminderDidAcknowledgeSignal {};

struct AuthDidFailSignal {
    AuthStatus Status{};
};

struct BirthdateChangeDidFailSignal {};

struct BirthdateDidChangeSignal {
    DateTime Birthdate;
};

struct CodenameChangeDidFailSignal {
    Corvane::SharedProtos::Sample::SetCodenameOutProto_Status ErrorType{};
    std::string FailedName;
};

struct CodenameDidChangeSignal {
    std::string Codename;
};

struct PlayerDidLevelUpSignal {
    int32_t CurrentLevel = 0;
};

struct PlayerMapPatrolInfoDidUpdateSignal {
    /// The patrol was switched on or off by this update.
    bool WasEnableToggled() const;

    std::shared_ptr<IPlayerMapPatrolInfo> PatrolInfo;
    bool PreviousPatrolEnabledValue = false;
};

struct ProfilePictureChangeDidFailSignal {
    Corvane::SharedProtos::Player::SetAvatarPortraitOutProto_Status ErrorType{};
    Corvane::SharedProtos::Player::AvatarPortrait Portrait{};
};

struct ProfilePictureDidChangeSignal {
    Corvane::SharedProtos::Player::AvatarPortrait Portrait{};
};

struct TutorialDidCompleteSignal {
    PlayerTutorial Tutorial;
};

// Not defined until their members' types are; a name is enough to declare a signal on a container.
struct PlayerStatsRecordDidUpdateSignal;

} // namespace Tavro
