#pragma once

#include "engine/object/Object.h"

#include <cstdint>
#include <string>

namespace Tavro {

/// What a command written in a story line does.
enum class NarrativeStoryCommandType : int32_t {
    None = 0,
    Mission = 1,
    Position = 2,
    AwaitAction = 3,
    ClearMessages = 4,
    CompleteTutorialThread = 5,
    SkipTyping = 6,
    ChangeScene = 7,
    CharacterSwap = 8,
    AnimateCharacter1 = 9,
    AnimateCharacter2 = 10,
    AnimateObject1 = 11,
    AnimateObject2 = 12,
    AnimateCamera = 13,
};

/// A command's argument: a mission step, a place on the screen, a player action that a story waits for, or a scene.
/// The same names tell the stories which action the player took.
enum class NarrativeStoryCommandArgument : int32_t {
    None = 0,
    Start = 1,
    TurnIn = 2,
    TopLeft = 10,
    TopRight = 11,
    MiddleRight = 12,
    BottomRight = 13,
    BottomLeft = 14,
    MiddleLeft = 15,
    AvatarSelected = 20,
    CodenameSelected = 21,
    FocusPOI = 22,
    RevealRegion = 23,
    PingRegion = 24,
    CollectQuorite = 25,
    ClickPOI = 26,
    RevealNocturi = 27,
    ClosePoi = 28,
    ClickNocturi = 29,
    FightNocturi = 30,
    EditLoadout = 31,
    CollectPOI = 32,
    CloseRewards = 33,
    EnterBirthday = 34,
    ClickToContinue = 35,
    HighlightEnergy = 36,
    HighlightHealth = 37,
    HighlightAbility = 38,
    UnblockOverlay = 39,
    ZoomIn = 40,
    HighlightPoi = 41,
    HighlightGeode = 42,
    HighlightNocturi = 43,
    AvatarConfirm = 44,
    CodenameConfirm = 45,
    RevealQuorite = 46,
    OpenInventory = 47,
    OpenMenu = 48,
    ClickRepairKit = 49,
    HealBot = 50,
    CloseInventory = 51,
    HighlightNone = 52,
    AwardScanner1 = 53,
    SelectFTUEAldric = 54,
    NocturiTurn = 55,
    CombatSwipeLeft = 56,
    CombatSwipeRight = 57,
    CombatPullDown = 58,
    PlayerTurn = 59,
    CorvielCombatIntro = 60,
    CorvielDefeat = 61,
    FinishCorviel = 62,
    EndFTUECombat = 63,
    CorvielFlyAway = 64,
    SceneAldricIntro = 100,
};

/// A command as a story line wrote it: its type, its argument, and the argument's word exactly as written.
class NarrativeStoryCommand {
public:
    static void Describe(TypeBuilder<NarrativeStoryCommand>& type);

    /// For the history's reader.
    NarrativeStoryCommand() = default;
    NarrativeStoryCommand(NarrativeStoryCommandType commandType, NarrativeStoryCommandArgument argument,
                          std::string argumentString)
        : m_commandType(commandType)
        , m_argument(argument)
        , m_argumentString(std::move(argumentString))
    {
    }

    NarrativeStoryCommandType CommandType() const { return m_commandType; }
    NarrativeStoryCommandArgument Argument() const { return m_argument; }
    const std::string& ArgumentString() const { return m_argumentString; }

    bool operator==(const NarrativeStoryCommand&) const = default;

private:
    NarrativeStoryCommandType m_commandType = NarrativeStoryCommandType::None;
    NarrativeStoryCommandArgument m_argument = NarrativeStoryCommandArgument::None;
    std::string m_argumentString;
};

} // namespace Tavro
