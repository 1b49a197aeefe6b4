/*
 * Serves reward naming from six template containers that the object owns and a test fills directly
 * through its public members. The getters for those six give the member's contents, and the other
 * getters give null. A test therefore adds its templates to the members, passes this object as the
 * service, and the code under test looks them up through the interface. There is no loading step
 * in between, so a template can be used as soon as it is added.
 */
#pragma once

#include "account/player/PlayerGameMasterTemplates.h"
#include "account/progression/AvatarPortraitTemplates.h"
#include "ar/vivur/CombinerCombatStationTemplates.h"
#include "characters/templates/CharacterModItemTemplates.h"
#include "core/api/config/templates/IGameMasterTemplateService.h"
#include "inventory/items/ItemGameMasterTemplates.h"
#include "missions/narrative/ContactGameMasterTemplates.h"

namespace Tavro {

/// The template containers that rewards are named from, filled by the test; the others are missing. Naming takes the
/// service as an argument, and no request is sent.
class RewardTemplates final : public IGameMasterTemplateService {
public:
    // Made from the member, so what a test adds to m_player is what callers find. The container
    // starts without any templates added here; a test that names a player reward fills it first.
    Ref<IPlayerGameMasterTemplates> PlayerTemplates() override { return m_player; }
    // Null means that this container is missing, which differs from one that is present but empty.
    // Code that comes to need it under test requires a member here and a getter that returns it.
    Ref<ITinkrelGameMasterTemplates> TinkrelTemplates() override { return nullptr; }
    Ref<IAssetGameMasterTemplates> AssetTemplates() override { return nullptr; }
    Ref<ICombatGameMasterTemplates> CombatTemplates() override { return nullptr; }
    Ref<ICharacterLoadoutGameMasterTemplates> CharacterLoadoutTemplates() override { return nullptr; }
    Ref<ICharacterLoadoutCombatCardSlotGameMasterTemplates> CharacterLoadoutCombatCardSlotTemplates() override
    {
        return nullptr;
    }
    Ref<IItemGameMasterTemplates> ItemTemplates() override { return m_items; }
    Ref<IFortificationHealthGameMasterTemplates> FortificationHealthTemplates() override { return nullptr; }
    Ref<IContactGameMasterTemplates> ContactGameMasterTemplates() override { return m_contacts; }
    Ref<ICharacterModItemSlotTemplates> CharacterModItemSlotTemplates() override { return nullptr; }
    Ref<ICharacterModItemTemplates> CharacterModItemTemplates() override { return m_mods; }
    Ref<IVivurCombatCharacterTemplates> VivurCombatCharacterTemplates() override { return nullptr; }
    Ref<IMapSettingsTemplate> MapSettingsTemplate() override { return nullptr; }
    Ref<IRaidSettingsTemplate> RaidSettingsTemplate() override { return nullptr; }
    // Inside this class the plain name AvatarPortraitTemplates now means this method, not the
    // container type of the same name.
    Ref<IAvatarPortraitTemplates> AvatarPortraitTemplates() override { return m_portraits; }
    Ref<IGuildPortraitTemplates> GuildPortraitTemplates() override { return nullptr; }
    Ref<IGuildSettingsTemplate> GuildSettingsTemplates() override { return nullptr; }
    Ref<IEmoteAssetTemplates> EmoteAssetTemplates() override { return nullptr; }
    Ref<IClientRelicSpawnTemplates> ClientRelicSpawnTemplates() override { return nullptr; }
    Ref<ICharacterModItemRestrictionTemplates> ModItemRestrictionTemplates() override { return nullptr; }
    Ref<IRelicUnlockerItemTemplates> RelicUnlockerItemTemplates() override { return nullptr; }
    Ref<ICombinerCombatStationTemplates> CombinerCombatStationTemplates() override { return m_stations; }
    Ref<IMenuTabIconTemplates> MenuTabIconTemplates() override { return nullptr; }
    Ref<ITelemetryTemplate> TelemetryTemplate() override { return nullptr; }
    Ref<ICharacterUltimateAbilityTemplates> UltimateAbilityTemplates() override { return nullptr; }
    Ref<IClientArMomentTemplates> ClientArMomentTemplates() override { return nullptr; }
    Ref<ILocalPushNotificationTemplates> LocalPushNotificationTemplates() override { return nullptr; }
    Ref<IXpAcceleratorTemplates> XpAcceleratorTemplates() override { return nullptr; }
    Ref<IBeaconTemplates> BeaconTemplates() override { return nullptr; }
    Ref<IRaidTemplates> RaidTemplates() override { return nullptr; }
    Ref<ICostTemplates> CostTemplates() override { return nullptr; }
    // Independent of the containers: it stays true while they are empty, and a test sets m_isValid
    // to false to play a service that has no templates yet.
    bool IsValid() const override { return m_isValid; }
    // Ignores its arguments and gives no request, so a test must not take a path that sends the
    // result.
    std::shared_ptr<Quarnix::IActionRequest> MakeDownloadGMTsRequest(int64_t, int32_t,
                                                                     std::span<const int32_t>) override
    {
        return nullptr;
    }

    // The types of these members are qualified with Tavro because four of them, those for
    // contacts, mods, portraits and stations, share their name with a getter above. Unqualified,
    // such a name would find the method and the declaration would not compile.
    Tavro::PlayerGameMasterTemplates m_player;
    Tavro::ItemGameMasterTemplates m_items;
    Tavro::ContactGameMasterTemplates m_contacts;
    Tavro::CharacterModItemTemplates m_mods;
    Tavro::AvatarPortraitTemplates m_portraits;
    Tavro::CombinerCombatStationTemplates m_stations;
    /// A download has completed in this run.
    bool m_isValid = true;
};

} // namespace Tavro
