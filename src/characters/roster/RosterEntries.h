#pragma once

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/roster/BotsViewController_V2.h"
#include "ui/screens/UIViewFactory.h"

#include <optional>

#include <vector>

namespace Tavro {

class ICharacterLoadoutGameMasterTemplates;
class IPlayerProgressionManager;

/// One robot that a roster lists, and whether the player owns it.
struct RosterEntry {
    const ContactCharacterData* Data = nullptr;
    bool IsUnlocked = false;
};

/// The robots of a roster in order: the owned ones in the order they arrived, but the host of the daily missions;
/// then those of the unlock list that the player does not own. A robot without contact data is left out.
std::vector<RosterEntry> RosterEntries(const ICharacterLoadoutManager& loadouts, const INarrativeSettings& narrative,
                                       const IContactGameMasterTemplates& contacts, const ICharacterSettings& settings);

/// The icons by alignment; a later icon of the same alignment replaces an earlier one.
OrderedMap<CharacterAlignment, AlignmentIcon> CacheAlignmentIcons(const std::vector<AlignmentIcon>& icons);

/// A new cell of a roster for the robot, prepared; none when its alignment has no icon, which leaves the robot out.
template <class TCell>
Ref<TCell> MakeRosterCell(UIViewFactory& factory, const Ref<Transform>& listRoot,
                          const OrderedMap<CharacterAlignment, AlignmentIcon>& icons,
                          const ICharacterLoadoutManager& loadouts, const RosterEntry& entry)
{
    const AlignmentIcon* icon = icons.TryGet(entry.Data->Alignment);
    if (!icon)
        return nullptr;
    const Ref<TCell> cell = factory.Create<TCell>(listRoot);
    if (!cell)
        return nullptr;
    const bool isEquipped = entry.Data->Character == loadouts.BuddyCharacter().Character;
    cell->Prepare(*entry.Data, icon->Sprite, entry.IsUnlocked, isEquipped);
    return cell;
}

/// A robot's health and its maximum at its level with the boost cores' bonus, as a roster cell shows them.
struct RosterHealth {
    float Health = 0;
    int32_t MaxHealth = 0;
};

/// From the loadout given, else the manager's; none without a loadout or a template.
std::optional<RosterHealth> RosterHealthOf(Protos::Common::Character character,
                                           std::shared_ptr<ICharacterLoadout> loadout,
                                           const ICharacterLoadoutManager& loadouts,
                                           const ICharacterLoadoutGameMasterTemplates& templates,
                                           const IPlayerProgressionManager& progression);

/// Shows or hides a view part that a cell's template may leave out.
void ShowIfAssigned(const Ref<SceneObject>& object, bool isShown);

} // namespace Tavro
