/*
 * Holds the client's view of tutorial progress: the numbering shared with the server, the casts
 * between both enums, and the records built from server messages. ToParsed and ToRaw convert by
 * number alone, so a value changed on one side only would silently name another tutorial.
 */
#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "protocol/Protos.h"
#include "protocol/tutorial/TutorialFwd.h"
#include "protocol/tutorial/TutorialRpcFwd.h"

namespace Tavro {

/// The tutorials and once-only hints. The numbers are the server's.
enum class PlayerTutorialType : int32_t {
    None,
    Intro,
    Map,
    Combat,
    Messages,
    HealingItem,
    BoostCoreFragment,
    BoostCore,
    SendableGift,
    DeployableItem,
    CodenameSelection,
    AvatarSelection,
    IntroAldricVane,
    IntroSentrix,
    PostPlayerProfile,
    IntroKestrin,
    Birthdate,
    PostCombatWelcome,
    EquipTinkrel,
    GuardianBadge,
    AppTrackingOptIn,
    NewPlayerBountyBoard,
    PostFTUECombat_1,
    PostFTUECombat_2,
    PostFTUECombat_3,

    // Names without a number count up from the one before, so FirstBeaconsInteraction is 111.
    // Inserting a name in the middle would shift those after it.
    FirstTinkrelJit = 100,
    FirstBoostJit,
    FirstBotLeveledUpJit,
    FirstRaidJit,
    FirstEscalationRegionJit,
    FirstPOIWithAmpJit,
    FirstEncryptedCartJit,
    FirstBountyBoardJit,
    FTUECombatAttack,
    FTUECombatDefend,
    FTUECombatDiscard,
    FirstBeaconsInteraction,

    FirstBotDetailsMenuJit = 150,
    FirstMissionsChatsDailiesMenuJit,
    FirstPlayerProfileMenuJit,
    FirstGiftWithFriendsJit,
    FirstGiftNoFriendsJit,

    FirstEnemyWithArmorJit = 200,
    FirstEnemyCorrodeJit,
    FirstEnemyGlitchJit,
    FirstEnergyDeficitJit,
    FirstExtraTurnJit,
    FirstUltimateAbilityJit,
};

// Must name the highest entry, now 205. Numbers below it are not all in use: 112 to 149 have no
// name.
constexpr int EnumMax(PlayerTutorialType)
{
    return int(PlayerTutorialType::FirstUltimateAbilityJit);
}

inline namespace PlayerTutorialExtensions {

constexpr PlayerTutorialType ToParsed(Protos::Tutorial::Tutorial tutorial)
{
    // A number without a name here survives the cast unchanged, and ToRaw gives it back.
    return PlayerTutorialType(tutorial);
}

constexpr Protos::Tutorial::Tutorial ToRaw(PlayerTutorialType type)
{
    return Protos::Tutorial::Tutorial(type);
}

} // namespace PlayerTutorialExtensions

/// The player's record of one tutorial.
struct PlayerTutorial {
    PlayerTutorial() = default;
    explicit PlayerTutorial(const Protos::Tutorial::TutorialProto& proto);

    bool Completed() const { return CompletedAt.has_value(); }

    PlayerTutorialType Type = PlayerTutorialType::None;
    std::optional<DateTime> CompletedAt;
};

// Filled by casting the wire status, so the order must follow the server's numbers.
enum class CompletePlayerTutorialResultStatus { None, Success, InvalidTutorial, AlreadyCompleted };

struct CompletePlayerTutorialResult {
    explicit CompletePlayerTutorialResult(const Protos::Tutorial::CompleteTutorialOutProto& reply);

    CompletePlayerTutorialResultStatus Status = CompletePlayerTutorialResultStatus::None;
    // Empty when the reply carries no tutorial, whatever Status says.
    std::optional<PlayerTutorial> Tutorial;
};

} // namespace Tavro
