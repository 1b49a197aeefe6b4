/*
 * Translates the stat set in an unlock condition's protobuf oneof into the game's own enum, so
 * that users of the enum need not know the message's cases.
 */
#include "characters/api/templates/PlayerStatUnlockCondition.h"

#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

PlayerStatUnlockCondition GetCondition(const Protos::Settings::PlayerStatUnlockConditionProto& proto)
{
    using Case = Protos::Settings::PlayerStatUnlockConditionProto::StatOneofCase;
    using enum PlayerStatUnlockCondition;
    // clang-format off
    switch (proto.StatCase()) {
    // Both enums use the same names, so the labels keep their Case qualifier while the bare names
    // resolve to the game's enum. A new stat needs a line here as well as an enum entry.
    case Case::ExplorationTotalTimesVisited: return ExplorationTotalTimesVisited;
    case Case::ExplorationTotalTimesRevealed: return ExplorationTotalTimesRevealed;
    case Case::ExplorationTotalTimesClaimed: return ExplorationTotalTimesClaimed;
    case Case::ExplorationTotalTimesFortified: return ExplorationTotalTimesFortified;
    case Case::ExplorationTotalUniqueRegionsClaimed: return ExplorationTotalUniqueRegionsClaimed;
    case Case::ExplorationTotalUniqueRegionsFortified: return ExplorationTotalUniqueRegionsFortified;
    case Case::CombatWins: return CombatWins;
    case Case::CombatLosses: return CombatLosses;
    case Case::SocialGiftsSent: return SocialGiftsSent;
    // Takes in a message with no stat set and a stat without a line above.
    default: return None;
    }
    // clang-format on
}

} // namespace Tavro
