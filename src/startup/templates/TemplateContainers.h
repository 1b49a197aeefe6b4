/*
 * Stores one container per template interface and pairs each with a dirty flag. The pairs are base
 * classes of a single list object, so the compiler can find a pair from either its interface or
 * its container type, with no map or cast at run time. Readers go through Get, writers through
 * ParseTemplate, and FlushDirtyTemplates reports what was written since the last flush. Adding a
 * container means adding one Family to the list, at the place where its signal should come.
 */
#pragma once

#include "account/notifications/LocalPushNotificationTemplates.h"
#include "account/player/PlayerGameMasterTemplates.h"
#include "account/progression/AvatarPortraitTemplates.h"
#include "account/progression/XpAcceleratorTemplates.h"
#include "ar/moments/ClientArMomentTemplates.h"
#include "ar/vivur/CombinerCombatStationTemplates.h"
#include "ar/vivur/VivurCombatCharacterTemplates.h"
#include "assets/archives/AssetGameMasterTemplates.h"
#include "characters/templates/CharacterLoadoutCombatCardSlotGameMasterTemplates.h"
#include "characters/templates/CharacterLoadoutGameMasterTemplates.h"
#include "characters/templates/CharacterModItemRestrictionTemplates.h"
#include "characters/templates/CharacterModItemSlotTemplates.h"
#include "characters/templates/CharacterModItemTemplates.h"
#include "characters/templates/CharacterUltimateAbilityTemplates.h"
#include "combat/core/CombatGameMasterTemplates.h"
#include "companions/TinkrelGameMasterTemplates.h"
#include "inventory/costs/CostTemplates.h"
#include "inventory/items/ItemGameMasterTemplates.h"
#include "inventory/relics/ClientRelicSpawnTemplates.h"
#include "inventory/relics/RelicUnlockerItemTemplates.h"
#include "map/regions/beacons/BeaconTemplates.h"
#include "map/regions/info/FortificationHealthGameMasterTemplates.h"
#include "map/settings/MapSettingsTemplate.h"
#include "missions/narrative/ContactGameMasterTemplates.h"
#include "raid/emotes/EmoteAssetTemplates.h"
#include "raid/templates/RaidSettingsTemplate.h"
#include "raid/templates/RaidTemplates.h"
#include "social/guilds/GuildPortraitTemplates.h"
#include "social/guilds/GuildSettingsTemplate.h"
#include "telemetry/TelemetryTemplate.h"
#include "ui/menu/MenuTabIconTemplates.h"

namespace Tavro {

// Used only by reference in this header, so a declaration is enough.
class SignalBus;

/// The containers of all templates, and which of them have changed since that was last announced.
class TemplateContainers {
public:
    // Returns the stored container as its interface. An interface without a family fails to
    // compile, so there is no missing case at run time. The reference stays valid as long as this
    // object lives.
    template <class Interface>
    Interface& Get()
    {
        return Find<Interface>(m_families).container;
    }

    /// Hands a template to its container; kinds that the client does not use are passed over.
    /// Throws, and changes nothing, when the container refuses it.
    void ParseTemplate(const std::string& id, const Protos::Settings::ClientCorvaneGameMasterTemplateProto& message);
    /// Fires the update signal of each container that has changed.
    void FlushDirtyTemplates(SignalBus& signalBus);

private:
    // Interface is not used by any member. It serves as a compile-time key for Find and selects
    // the signal type in FlushDirtyTemplates.
    template <class Interface, class Container>
    struct Family {
        Container container;
        // Starts false, so a container that never received a template is not announced. Apply and
        // MarkDirty raise it, and only FlushDirtyTemplates lowers it.
        bool isDirty = false;
    };

    // Inherits from every family, which is what lets template deduction pick out one of them. A
    // container type may appear in only one family: with two, the lookup in Apply would be
    // ambiguous and would not compile. The same holds for an interface and Find.
    template <class... Families>
    struct FamilyList : Families... {
        // The fold over the comma operator runs from left to right, so families are visited in the
        // order in which they are listed. The order of the signals rests on this.
        template <class Visit>
        void ForEach(Visit visit)
        {
            (visit(static_cast<Families&>(*this)), ...);
        }
    };

    // The caller names Interface, and Container is deduced by matching the argument's base
    // classes. For example, Find<IItemGameMasterTemplates>(m_families) returns the Family that
    // holds ItemGameMasterTemplates. The body has nothing to do, because the conversion to the
    // base class has already made the choice.
    template <class Interface, class Container>
    static Family<Interface, Container>& Find(Family<Interface, Container>& family)
    {
        return family;
    }

    // Calls one container method and marks that container as changed. The definition is in the
    // source file, so this can be used only there.
    template <class Container, class... Parameters, class... Args>
    void Apply(void (Container::*operation)(Parameters...), const Args&... args);
    // Marks a container as changed without calling it, for a template that may carry no entries to
    // apply.
    template <class Container>
    void MarkDirty();

    // In the order of their signals.
    // clang-format off
    FamilyList<
        Family<IPlayerGameMasterTemplates, PlayerGameMasterTemplates>,
        Family<ITinkrelGameMasterTemplates, TinkrelGameMasterTemplates>,
        Family<IAssetGameMasterTemplates, AssetGameMasterTemplates>,
        Family<ICombatGameMasterTemplates, CombatGameMasterTemplates>,
        Family<ICharacterLoadoutGameMasterTemplates, CharacterLoadoutGameMasterTemplates>,
        Family<ICharacterLoadoutCombatCardSlotGameMasterTemplates, CharacterLoadoutCombatCardSlotGameMasterTemplates>,
        Family<IItemGameMasterTemplates, ItemGameMasterTemplates>,
        Family<IFortificationHealthGameMasterTemplates, FortificationHealthGameMasterTemplates>,
        Family<IContactGameMasterTemplates, ContactGameMasterTemplates>,
        Family<ICharacterModItemSlotTemplates, CharacterModItemSlotTemplates>,
        Family<ICharacterModItemTemplates, CharacterModItemTemplates>,
        Family<IVivurCombatCharacterTemplates, VivurCombatCharacterTemplates>,
        Family<IMapSettingsTemplate, MapSettingsTemplate>,
        Family<IRaidSettingsTemplate, RaidSettingsTemplate>,
        Family<IAvatarPortraitTemplates, AvatarPortraitTemplates>,
        Family<IGuildPortraitTemplates, GuildPortraitTemplates>,
        Family<IGuildSettingsTemplate, GuildSettingsTemplate>,
        Family<IEmoteAssetTemplates, EmoteAssetTemplates>,
        Family<IClientRelicSpawnTemplates, ClientRelicSpawnTemplates>,
        Family<ICharacterModItemRestrictionTemplates, CharacterModItemRestrictionTemplates>,
        Family<IRelicUnlockerItemTemplates, RelicUnlockerItemTemplates>,
        Family<ICombinerCombatStationTemplates, CombinerCombatStationTemplates>,
        Family<IMenuTabIconTemplates, MenuTabIconTemplates>,
        Family<ITelemetryTemplate, TelemetryTemplate>,
        Family<ICharacterUltimateAbilityTemplates, CharacterUltimateAbilityTemplates>,
        Family<IClientArMomentTemplates, ClientArMomentTemplates>,
        Family<ILocalPushNotificationTemplates, LocalPushNotificationTemplates>,
        Family<IXpAcceleratorTemplates, XpAcceleratorTemplates>,
        Family<IBeaconTemplates, BeaconTemplates>,
        Family<IRaidTemplates, RaidTemplates>,
        Family<ICostTemplates, CostTemplates>
    > m_families;
    // clang-format on
};

} // namespace Tavro
