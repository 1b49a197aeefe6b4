#pragma once

#include "engine/object/Ref.h"
#include "platform/plugin/Quarnix.h"

#include <span>

namespace Tavro {

class IAssetGameMasterTemplates;
class IAvatarPortraitTemplates;
class IBeaconTemplates;
class ICharacterLoadoutCombatCardSlotGameMasterTemplates;
class ICharacterLoadoutGameMasterTemplates;
class ICharacterModItemRestrictionTemplates;
class ICharacterModItemSlotTemplates;
class ICharacterModItemTemplates;
class ICharacterUltimateAbilityTemplates;
class IClientArMomentTemplates;
class IClientRelicSpawnTemplates;
class ICombatGameMasterTemplates;
class ICombinerCombatStationTemplates;
class IContactGameMasterTemplates;
class ICostTemplates;
class IEmoteAssetTemplates;
class IFortificationHealthGameMasterTemplates;
class IGuildPortraitTemplates;
class IGuildSettingsTemplate;
class IItemGameMasterTemplates;
class ILocalPushNotificationTemplates;
class IMapSettingsTemplate;
class IMenuTabIconTemplates;
class IPlayerGameMasterTemplates;
class IRaidSettingsTemplate;
class IRaidTemplates;
class IRelicUnlockerItemTemplates;
class ITelemetryTemplate;
class ITinkrelGameMasterTemplates;
class IVivurCombatCharacterTemplates;
class IXpAcceleratorTemplates;

/// Downloads and caches the content that the server can change without a release, and holds it in containers.
/// Most users inject the one container that they need.
///
/// A container's TryGet gives null when there is no such template. Entries never move and are never removed,
/// so a pointer lasts as long as the service and sees later updates.
class IGameMasterTemplateService : public virtual Object {
public:
    virtual Ref<IPlayerGameMasterTemplates> PlayerTemplates() = 0;
    virtual Ref<ITinkrelGameMasterTemplates> TinkrelTemplates() = 0;
    virtual Ref<IAssetGameMasterTemplates> AssetTemplates() = 0;
    virtual Ref<ICombatGameMasterTemplates> CombatTemplates() = 0;
    virtual Ref<ICharacterLoadoutGameMasterTemplates> CharacterLoadoutTemplates() = 0;
    virtual Ref<ICharacterLoadoutCombatCardSlotGameMasterTemplates> CharacterLoadoutCombatCardSlotTemplates() = 0;
    virtual Ref<IItemGameMasterTemplates> ItemTemplates() = 0;
    virtual Ref<IFortificationHealthGameMasterTemplates> FortificationHealthTemplates() = 0;
    virtual Ref<IContactGameMasterTemplates> ContactGameMasterTemplates() = 0;
    virtual Ref<ICharacterModItemSlotTemplates> CharacterModItemSlotTemplates() = 0;
    virtual Ref<ICharacterModItemTemplates> CharacterModItemTemplates() = 0;
    virtual Ref<IVivurCombatCharacterTemplates> VivurCombatCharacterTemplates() = 0;
    virtual Ref<IMapSettingsTemplate> MapSettingsTemplate() = 0;
    virtual Ref<IRaidSettingsTemplate> RaidSettingsTemplate() = 0;
    virtual Ref<IAvatarPortraitTemplates> AvatarPortraitTemplates() = 0;
    virtual Ref<IGuildPortraitTemplates> GuildPortraitTemplates() = 0;
    virtual Ref<IGuildSettingsTemplate> GuildSettingsTemplates() = 0;
    virtual Ref<IEmoteAssetTemplates> EmoteAssetTemplates() = 0;
    virtual Ref<IClientRelicSpawnTemplates> ClientRelicSpawnTemplates() = 0;
    virtual Ref<ICharacterModItemRestrictionTemplates> ModItemRestrictionTemplates() = 0;
    virtual Ref<IRelicUnlockerItemTemplates> RelicUnlockerItemTemplates() = 0;
    virtual Ref<ICombinerCombatStationTemplates> CombinerCombatStationTemplates() = 0;
    virtual Ref<IMenuTabIconTemplates> MenuTabIconTemplates() = 0;
    virtual Ref<ITelemetryTemplate> TelemetryTemplate() = 0;
    virtual Ref<ICharacterUltimateAbilityTemplates> UltimateAbilityTemplates() = 0;
    virtual Ref<IClientArMomentTemplates> ClientArMomentTemplates() = 0;
    virtual Ref<ILocalPushNotificationTemplates> LocalPushNotificationTemplates() = 0;
    virtual Ref<IXpAcceleratorTemplates> XpAcceleratorTemplates() = 0;
    virtual Ref<IBeaconTemplates> BeaconTemplates() = 0;
    virtual Ref<IRaidTemplates> RaidTemplates() = 0;
    virtual Ref<ICostTemplates> CostTemplates() = 0;

    /// True once a download has completed in this run; the cache alone does not count.
    virtual bool IsValid() const = 0;
    /// Builds the request for one page. Batch 0 is the live one. The service asks for the following pages itself.
    virtual std::shared_ptr<Quarnix::IActionRequest>
    MakeDownloadGMTsRequest(int64_t batchID, int32_t pageOffset, std::span<const int32_t> experimentIDs) = 0;
};

} // namespace Tavro
