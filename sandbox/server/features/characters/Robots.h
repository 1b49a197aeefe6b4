/*
 * Supplies the fixed roster of playable robots as plain rows that tie a character id to its track,
 * stats, card slots and ultimates. `Robots()` builds a new vector at each call, so a caller owns
 * what it gets and must not keep a pointer into a temporary one.
 */
#pragma once

#include "protocol/Protos.h"
#include "protocol/common/Character.h"
#include "protocol/player/PlayerProgression.h"

#include <vector>

// The robots of the sandbox's game, which several features describe to the client.

namespace Sandbox {

inline constexpr int MAX_LEVEL = 20;

struct Robot {
    Protos::Common::Character character;
    Protos::Player::PlayerProgressionTrackType track;
    const char* name;
    Protos::Common::Alignment alignment;
    Protos::Common::AlternateMode mode;
    Protos::Common::CharacterClass characterClass;
    int unlockLevel;
    int health;            ///< At level 1.
    // For Kestrin's 501 the replaceable slots start at 501 and the upgradable ones at 521.
    int32_t firstCardSlot; ///< Its combat card slots: replaceable from here, upgradable 20 further on.
    Protos::Common::CharacterUltimate firstUltimate; ///< And the one after it.
};

// The rows are filled by position, so a field added to or moved within `Robot` must change in all
// five rows too. Two neighbouring integers, such as the unlock level and the health, would swap
// without a compile error.
inline std::vector<Robot> Robots()
{
    using enum Protos::Common::Character;
    using enum Protos::Player::PlayerProgressionTrackType;
    using enum Protos::Common::Alignment;
    using enum Protos::Common::AlternateMode;
    using enum Protos::Common::CharacterClass;
    using enum Protos::Common::CharacterUltimate;
    // clang-format off
    return {
        {CHARACTER_KESTRIN, PLAYER_PROGRESSION_TRACK_CHARACTER_KESTRIN, "Kestrin", ALIGNMENT_LUMARI, ALTERNATE_MODE_CAR, CHARACTER_CLASS_SCOUT, 1, 600, 501, CHARACTER_ULTIMATE_KESTRIN_1},
        {CHARACTER_IRISA, PLAYER_PROGRESSION_TRACK_CHARACTER_IRISA, "Irisa", ALIGNMENT_LUMARI, ALTERNATE_MODE_PLANE, CHARACTER_CLASS_HACKER, 3, 560, 401, CHARACTER_ULTIMATE_IRISA_1},
        {CHARACTER_BRENNIC, PLAYER_PROGRESSION_TRACK_CHARACTER_BRENNIC, "Brennic", ALIGNMENT_LUMARI, ALTERNATE_MODE_CAR, CHARACTER_CLASS_PALADIN, 5, 720, 201, CHARACTER_ULTIMATE_BRENNIC_1},
        {CHARACTER_TORVIK, PLAYER_PROGRESSION_TRACK_CHARACTER_TORVIK, "Torvik", ALIGNMENT_LUMARI, ALTERNATE_MODE_CAR, CHARACTER_CLASS_FIGHTER, 8, 680, 1, CHARACTER_ULTIMATE_TORVIK_1},
        {CHARACTER_SKARRA, PLAYER_PROGRESSION_TRACK_CHARACTER_SKARRA, "Skarra", ALIGNMENT_NOCTURI, ALTERNATE_MODE_PLANE, CHARACTER_CLASS_TACTICIAN, 12, 640, 101, CHARACTER_ULTIMATE_SKARRA_1},
    };
    // clang-format on
}

} // namespace Sandbox
