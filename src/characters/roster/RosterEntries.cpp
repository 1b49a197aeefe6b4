/*
 * Gathers the rules that both rosters share: which robots are listed and in what order, which icon
 * stands for an alignment, and how a robot's health and maximum are found. The functions keep no
 * state and work only on the services passed in. RosterEntries yields the list, and the rosters
 * turn each entry into a cell through MakeRosterCell with the cached icons.
 */
#include "characters/roster/RosterEntries.h"

#include "account/api/progression/IPlayerProgressionManager.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/models/ICharacterSettings.h"
#include "characters/api/templates/CharacterLoadoutTemplate.h"
#include "characters/api/templates/ICharacterLoadoutGameMasterTemplates.h"
#include "missions/api/narrative/INarrativeSettings.h"
#include "robots/loadout/CharacterLoadout.h"

namespace Tavro {

std::vector<RosterEntry> RosterEntries(const ICharacterLoadoutManager& loadouts, const INarrativeSettings& narrative,
                                       const IContactGameMasterTemplates& contacts, const ICharacterSettings& settings)
{
    std::vector<RosterEntry> entries;
    // With owned robots A, B and the daily-mission host, and an unlock list of B and C, the result
    // is A and B as unlocked, then C as locked.
    for (const std::shared_ptr<ICharacterLoadout>& loadout : loadouts.Loadouts()) {
        if (loadout->Character() == narrative.DailyMissionCharacter())
            continue;
        // The entry stores this pointer and not a copy, so it is good only while the contact
        // templates keep the data.
        if (const ContactCharacterData* data = contacts.TryGetContactCharacterData(loadout->Character()))
            entries.push_back({data, true});
    }
    // The host of the daily missions is left out only among the owned robots.
    for (const BotUnlockData& unlock : settings.BotUnlockData()) {
        // Only the returned flag matters; owned is there because the lookup needs somewhere to put
        // the loadout.
        if (std::shared_ptr<ICharacterLoadout> owned; loadouts.TryGetCharacterLoadout(unlock.m_character, owned))
            continue;
        if (const ContactCharacterData* data = contacts.TryGetContactCharacterData(unlock.m_character))
            entries.push_back({data, false});
    }
    return entries;
}

OrderedMap<CharacterAlignment, AlignmentIcon> CacheAlignmentIcons(const std::vector<AlignmentIcon>& icons)
{
    OrderedMap<CharacterAlignment, AlignmentIcon> cached;
    for (const AlignmentIcon& icon : icons)
        cached.insert_or_assign(icon.Alignment, icon);
    return cached;
}

std::optional<RosterHealth> RosterHealthOf(Protos::Common::Character character,
                                           std::shared_ptr<ICharacterLoadout> loadout,
                                           const ICharacterLoadoutManager& loadouts,
                                           const ICharacterLoadoutGameMasterTemplates& templates,
                                           const IPlayerProgressionManager& progression)
{
    // The loadout is taken by value so that this lookup can fill it in when the caller had none;
    // one that was given is not looked up again.
    if (!loadout)
        loadouts.TryGetCharacterLoadout(character, loadout);
    const CharacterLoadoutTemplate* loadoutTemplate = templates.TryGetLoadout(character);
    // A maximum cannot be worked out without the template, nor health without the loadout, so no
    // partial result is returned.
    if (!loadout || !loadoutTemplate)
        return std::nullopt;
    // The boost cores' bonus belongs to the maximum, as on every other health bar.
    return RosterHealth{loadout->Health(), loadoutTemplate->GetMaxHealth(progression.GetCurrentLevel(character))
                                               + loadout->ModdedMaxHealthDelta()};
}

void ShowIfAssigned(const Ref<SceneObject>& object, bool isShown)
{
    if (object)
        object->SetActive(isShown);
}

} // namespace Tavro
