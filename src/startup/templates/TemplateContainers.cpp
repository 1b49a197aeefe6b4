/*
 * Routes each template message to the container that stores its kind and remembers which
 * containers were touched. ParseTemplate picks the container method by the message's type, and
 * Apply calls it and raises the dirty flag of that container's family. FlushDirtyTemplates later
 * turns the raised flags into signals. Callers parse a whole batch first and flush once
 * afterwards, so a container is announced once per batch and not once per template.
 */
#include "startup/templates/TemplateContainers.h"

#include "signals/SignalBus.h"
#include "signals/TemplateSignals.h"

namespace Tavro {

// The container is found from the method pointer alone: its class fixes Container, and the
// compiler then searches the bases of m_families for the one Family with that container. The
// method must be declared in the container class itself, since a pointer to an inherited method
// has the base class as its type and would match no family. It must also be non-const and return
// void. Parameters and Args are separate packs so that an argument may convert to the parameter
// type.
template <class Container, class... Parameters, class... Args>
void TemplateContainers::Apply(void (Container::*operation)(Parameters...), const Args&... args)
{
    [&]<class Interface>(Family<Interface, Container>& family) {
        (family.container.*operation)(args...);
        // Set only after the operation has returned. If the operation throws, the flag keeps its
        // earlier value and the refused template causes no announcement.
        family.isDirty = true;
    }(m_families);
}

// Uses the same lookup as Apply but calls nothing on the container. Container cannot be deduced
// here, so the caller has to name it.
template <class Container>
void TemplateContainers::MarkDirty()
{
    [&]<class Interface>(Family<Interface, Container>& family) { family.isDirty = true; }(m_families);
}

// The id goes only to those containers whose method takes one; the others receive just the
// message. The message is passed by const reference and belongs to the caller, which may move it
// elsewhere after this returns, so a container must not hold on to a reference to it.
void TemplateContainers::ParseTemplate(const std::string& id,
                                       const Protos::Settings::ClientCorvaneGameMasterTemplateProto& message)
{
    using Case = Protos::Settings::ClientCorvaneGameMasterTemplateProto::TypeOneofCase;
    // Each case reads only the accessor that matches the reported type, which is why the results
    // are dereferenced without a check. A new kind needs a case here and, if it has a new
    // container, a Family in m_families.
    switch (message.TypeCase()) {
    case Case::PlayerQuoriteTemplate:
        for (const auto& cap : message.PlayerQuoriteTemplate()->PlayerQuoriteProperty)
            Apply(&PlayerGameMasterTemplates::SetMaxQuorite, cap.QuoriteType, cap.MaxQuorite);
        // A template of caps is news for the player's container even when it lists none.
        MarkDirty<PlayerGameMasterTemplates>();
        return;
    // Stored under the message's ItemType, not under the template id. The ItemData is a temporary
    // that lives until Apply has returned.
    case Case::ItemTemplate:
        return Apply(&ItemGameMasterTemplates::SetItem, message.ItemTemplate()->ItemType,
                     ItemData(*message.ItemTemplate()));
    // This kind and the next two go to the same container as the caps above. A batch with all four
    // kinds still leads to a single player signal.
    case Case::PlayerProgressionTemplate:
        return Apply(&PlayerGameMasterTemplates::SetRequiredXP, *message.PlayerProgressionTemplate());
    case Case::TermsOfUseTemplate:
        return Apply(&PlayerGameMasterTemplates::SetTOSID, *message.TermsOfUseTemplate());
    case Case::PrivacyPolicyTemplate:
        return Apply(&PlayerGameMasterTemplates::SetPrivacyPolicyID, *message.PrivacyPolicyTemplate());
    // Character and Tinkrel assets share one container, and so one dirty flag and one signal.
    case Case::CharacterAssetTemplate:
        return Apply(&AssetGameMasterTemplates::SetCharacterAssetData, *message.CharacterAssetTemplate());
    case Case::TinkrelAssetTemplate:
        return Apply(&AssetGameMasterTemplates::SetTinkrelAssetData, *message.TinkrelAssetTemplate());
    // Characters and cards also share a container. Both pass the id, and separate methods keep the
    // two kinds apart.
    case Case::ClientCombatCharacterTemplate:
        return Apply(&CombatGameMasterTemplates::AddOrUpdateCharacter, id, *message.ClientCombatCharacterTemplate());
    case Case::CombatCardTemplate:
        return Apply(&CombatGameMasterTemplates::AddOrUpdateCard, id, *message.CombatCardTemplate());
    case Case::CharacterLoadoutTemplate:
        return Apply(&CharacterLoadoutGameMasterTemplates::AddOrUpdateLoadout, *message.CharacterLoadoutTemplate());
    case Case::FortificationHealthTemplate:
        return Apply(&FortificationHealthGameMasterTemplates::SetHealth, *message.FortificationHealthTemplate());
    case Case::ClientContactTemplate:
        return Apply(&ContactGameMasterTemplates::AddOrUpdate, *message.ClientContactTemplate());
    case Case::CharacterModItemTemplate:
        return Apply(&CharacterModItemTemplates::AddOrUpdateTemplate, id, *message.CharacterModItemTemplate());
    case Case::CharacterModItemSlotTemplate:
        return Apply(&CharacterModItemSlotTemplates::AddOrUpdateTemplate, id, *message.CharacterModItemSlotTemplate());
    case Case::ClientVivurCombatCharacterTemplate:
        return Apply(&VivurCombatCharacterTemplates::AddOrUpdateTemplate, id,
                     *message.ClientVivurCombatCharacterTemplate());
    // A settings template is handed over through Set and without its id, unlike the kinds that are
    // added or updated one by one.
    case Case::ClientMapSettingsTemplate:
        return Apply(&MapSettingsTemplate::Set, *message.ClientMapSettingsTemplate());
    case Case::ClientRaidSettingsTemplate:
        return Apply(&RaidSettingsTemplate::Set, *message.ClientRaidSettingsTemplate());
    case Case::ClientAvatarPortraitTemplate:
        return Apply(&AvatarPortraitTemplates::AddOrUpdateTemplate, *message.ClientAvatarPortraitTemplate());
    case Case::ClientCharacterCombatCardSlotTemplate:
        return Apply(&CharacterLoadoutCombatCardSlotGameMasterTemplates::AddOrUpdate,
                     *message.ClientCharacterCombatCardSlotTemplate());
    case Case::ClientGuildPortraitTemplate:
        return Apply(&GuildPortraitTemplates::AddOrUpdateTemplate, *message.ClientGuildPortraitTemplate());
    case Case::GuildSettingsTemplate:
        return Apply(&GuildSettingsTemplate::Set, *message.GuildSettingsTemplate());
    case Case::ClientEmoteAssetTemplate:
        return Apply(&EmoteAssetTemplates::AddOrUpdateInfo, *message.ClientEmoteAssetTemplate());
    case Case::ClientRelicUnlockerItemTemplate:
        return Apply(&RelicUnlockerItemTemplates::AddOrUpdateTemplate, *message.ClientRelicUnlockerItemTemplate());
    case Case::ClientRelicSpawnTemplate:
        return Apply(&ClientRelicSpawnTemplates::AddOrUpdateTemplate, *message.ClientRelicSpawnTemplate());
    case Case::CharacterModItemRestrictionTemplate:
        return Apply(&CharacterModItemRestrictionTemplates::AddOrUpdateTemplate,
                     *message.CharacterModItemRestrictionTemplate());
    // The names differ between the two sides: the station message of this kind is kept by
    // CombinerCombatStationTemplates.
    case Case::VivurCombatStationTemplate:
        return Apply(&CombinerCombatStationTemplates::AddOrUpdateTemplate, id, *message.VivurCombatStationTemplate());
    case Case::MenuTabIconTemplate:
        return Apply(&MenuTabIconTemplates::AddOrUpdateTemplate, *message.MenuTabIconTemplate());
    case Case::TelemetryTemplate:
        return Apply(&TelemetryTemplate::Set, *message.TelemetryTemplate());
    case Case::CharacterUltimateAbilityTemplate:
        return Apply(&CharacterUltimateAbilityTemplates::AddOrUpdate, *message.CharacterUltimateAbilityTemplate());
    case Case::ClientArMomentTemplate:
        return Apply(&ClientArMomentTemplates::AddOrUpdateTemplate, id, *message.ClientArMomentTemplate());
    case Case::LocalPushNotificationTemplate:
        return Apply(&LocalPushNotificationTemplates::AddOrUpdateTemplate, id,
                     *message.LocalPushNotificationTemplate());
    case Case::ClientBeaconTemplate:
        return Apply(&BeaconTemplates::AddOrUpdateBeacon, *message.ClientBeaconTemplate());
    case Case::XpAcceleratorTemplate:
        return Apply(&XpAcceleratorTemplates::AddOrUpdateTemplate, id, *message.XpAcceleratorTemplate());
    // Goes to the same container as the beacons themselves, so a change of the settings alone also
    // announces IBeaconTemplates.
    case Case::BeaconSettingsTemplate:
        return Apply(&BeaconTemplates::SetSettings, *message.BeaconSettingsTemplate());
    case Case::CostTemplate:
        return Apply(&CostTemplates::AddOrUpdateTemplate, *message.CostTemplate());
    case Case::TinkrelProgressionTemplate:
        return Apply(&TinkrelGameMasterTemplates::SetTinkrel, *message.TinkrelProgressionTemplate());
    case Case::ClientRaidTemplate:
        return Apply(&RaidTemplates::AddOrUpdateRaid, *message.ClientRaidTemplate());
    // Reached for a message with no type set as well as for a kind without a case. No flag is
    // raised, so nothing is announced.
    default:
        return;
    }
}

// Signals go out in the order of m_families, whatever order the templates came in. If a batch
// brings 40 items and then 2 player templates, two signals are fired: first the player's, then the
// items'. The flag is cleared before Fire, so a change that a handler makes to the same container
// raises it again and is kept for the next flush. Clearing it afterwards would lose that change.
// The signal carries the address of the container itself, not a copy.
void TemplateContainers::FlushDirtyTemplates(SignalBus& signalBus)
{
    m_families.ForEach([&]<class Interface, class Container>(Family<Interface, Container>& family) {
        if (std::exchange(family.isDirty, false))
            signalBus.Fire(GameMasterTemplateDidUpdateSignal<Interface>{&family.container});
    });
}

} // namespace Tavro
