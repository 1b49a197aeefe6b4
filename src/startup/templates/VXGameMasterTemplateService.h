/*
 * Declares the service through which the game reads its templates and through which they are
 * downloaded. The getters are thin: each picks one container out of the shared TemplateContainers
 * by its interface. Initialize and Dispose attach the service to the data store and detach it, and
 * between them store updates and server replies write into the same containers. Validity is
 * tracked apart from content, because templates from the cache can be readable before any download
 * has completed.
 */
#pragma once

#include "core/api/config/templates/IGameMasterTemplateService.h"
#include "di/Lifecycle.h"
#include "startup/templates/TemplateContainers.h"

namespace Veltrix::Platform::GameMaster {
// Needed only for the alias and for reference parameters, so the full message type stays out of
// this header.
struct DownloadGmTemplatesResponseProto;
}

namespace Tavro {

class GMTDataStore;
class IRPCManager;
// Appears here only in a shared pointer and as a returned reference, for which a declaration is
// enough.
struct GMTCache;

/// Fills the template containers: from the cache file at the start, then from each paged download.
class VXGameMasterTemplateService final : public IGameMasterTemplateService, public IInitializable, public IDisposable {
public:
    using Response = Veltrix::Platform::GameMaster::DownloadGmTemplatesResponseProto;

    static void Describe(TypeBuilder<VXGameMasterTemplateService>& type);

    // Needs the injected data store and signal bus, since cached data is applied and announced
    // from within this call.
    void Initialize() override;
    void Dispose() override;

    // True only after a download has completed. Loading the cache does not set it, and a refused
    // batch id resets it to false.
    bool IsValid() const override { return m_isValid; }
    // Builds the request without sending it, so the caller decides when it goes out. A download
    // begins at page offset 0; later pages are requested by the reply handler. The span is copied
    // before this returns.
    std::shared_ptr<Quarnix::IActionRequest> MakeDownloadGMTsRequest(int64_t batchID, int32_t pageOffset,
                                                                     std::span<const int32_t> experimentIDs) override;
    // Handler of every request made above. One call deals with one page and may send the request
    // for the next.
    void HandleGMTResponse(const Response& response);

    // The container exists from construction on, so this can be called before any template has
    // arrived. Caps, required XP, terms of use and privacy policy all end up in this one
    // container.
    Ref<IPlayerGameMasterTemplates> PlayerTemplates() override
    {
        return m_containers.Get<IPlayerGameMasterTemplates>();
    }
    Ref<ITinkrelGameMasterTemplates> TinkrelTemplates() override
    {
        return m_containers.Get<ITinkrelGameMasterTemplates>();
    }
    // Covers both character and Tinkrel assets.
    Ref<IAssetGameMasterTemplates> AssetTemplates() override { return m_containers.Get<IAssetGameMasterTemplates>(); }
    Ref<ICombatGameMasterTemplates> CombatTemplates() override
    {
        return m_containers.Get<ICombatGameMasterTemplates>();
    }
    Ref<ICharacterLoadoutGameMasterTemplates> CharacterLoadoutTemplates() override
    {
        return m_containers.Get<ICharacterLoadoutGameMasterTemplates>();
    }
    Ref<ICharacterLoadoutCombatCardSlotGameMasterTemplates> CharacterLoadoutCombatCardSlotTemplates() override
    {
        return m_containers.Get<ICharacterLoadoutCombatCardSlotGameMasterTemplates>();
    }
    Ref<IItemGameMasterTemplates> ItemTemplates() override { return m_containers.Get<IItemGameMasterTemplates>(); }
    Ref<IFortificationHealthGameMasterTemplates> FortificationHealthTemplates() override
    {
        return m_containers.Get<IFortificationHealthGameMasterTemplates>();
    }
    Ref<IContactGameMasterTemplates> ContactGameMasterTemplates() override
    {
        return m_containers.Get<IContactGameMasterTemplates>();
    }
    Ref<ICharacterModItemSlotTemplates> CharacterModItemSlotTemplates() override
    {
        return m_containers.Get<ICharacterModItemSlotTemplates>();
    }
    Ref<ICharacterModItemTemplates> CharacterModItemTemplates() override
    {
        return m_containers.Get<ICharacterModItemTemplates>();
    }
    Ref<IVivurCombatCharacterTemplates> VivurCombatCharacterTemplates() override
    {
        return m_containers.Get<IVivurCombatCharacterTemplates>();
    }
    // This method has the same name as the container class and hides it inside the service. Get is
    // therefore given the interface, and the container class is named only in TemplateContainers.
    Ref<IMapSettingsTemplate> MapSettingsTemplate() override { return m_containers.Get<IMapSettingsTemplate>(); }
    Ref<IRaidSettingsTemplate> RaidSettingsTemplate() override { return m_containers.Get<IRaidSettingsTemplate>(); }
    Ref<IAvatarPortraitTemplates> AvatarPortraitTemplates() override
    {
        return m_containers.Get<IAvatarPortraitTemplates>();
    }
    Ref<IGuildPortraitTemplates> GuildPortraitTemplates() override
    {
        return m_containers.Get<IGuildPortraitTemplates>();
    }
    // The plural is only in the method's name: the interface is for a single settings template,
    // which is handed over through Set.
    Ref<IGuildSettingsTemplate> GuildSettingsTemplates() override { return m_containers.Get<IGuildSettingsTemplate>(); }
    Ref<IEmoteAssetTemplates> EmoteAssetTemplates() override { return m_containers.Get<IEmoteAssetTemplates>(); }
    Ref<IClientRelicSpawnTemplates> ClientRelicSpawnTemplates() override
    {
        return m_containers.Get<IClientRelicSpawnTemplates>();
    }
    Ref<ICharacterModItemRestrictionTemplates> ModItemRestrictionTemplates() override
    {
        return m_containers.Get<ICharacterModItemRestrictionTemplates>();
    }
    Ref<IRelicUnlockerItemTemplates> RelicUnlockerItemTemplates() override
    {
        return m_containers.Get<IRelicUnlockerItemTemplates>();
    }
    // Filled from VivurCombatStationTemplate messages.
    Ref<ICombinerCombatStationTemplates> CombinerCombatStationTemplates() override
    {
        return m_containers.Get<ICombinerCombatStationTemplates>();
    }
    Ref<IMenuTabIconTemplates> MenuTabIconTemplates() override { return m_containers.Get<IMenuTabIconTemplates>(); }
    Ref<ITelemetryTemplate> TelemetryTemplate() override { return m_containers.Get<ITelemetryTemplate>(); }
    Ref<ICharacterUltimateAbilityTemplates> UltimateAbilityTemplates() override
    {
        return m_containers.Get<ICharacterUltimateAbilityTemplates>();
    }
    Ref<IClientArMomentTemplates> ClientArMomentTemplates() override
    {
        return m_containers.Get<IClientArMomentTemplates>();
    }
    Ref<ILocalPushNotificationTemplates> LocalPushNotificationTemplates() override
    {
        return m_containers.Get<ILocalPushNotificationTemplates>();
    }
    Ref<IXpAcceleratorTemplates> XpAcceleratorTemplates() override
    {
        return m_containers.Get<IXpAcceleratorTemplates>();
    }
    // Holds the beacons and also their settings, which arrive as a separate kind of template.
    Ref<IBeaconTemplates> BeaconTemplates() override { return m_containers.Get<IBeaconTemplates>(); }
    Ref<IRaidTemplates> RaidTemplates() override { return m_containers.Get<IRaidTemplates>(); }
    Ref<ICostTemplates> CostTemplates() override { return m_containers.Get<ICostTemplates>(); }

private:
    // Serves both as the event handler and as a direct call from Initialize.
    void OnDataStoreUpdated(std::shared_ptr<GMTCache> record);
    // Applies and caches the templates of one page; signals and saving are left to the callers.
    void HandleGMTs(const Response& response);
    void CompleteDownload(const Response& response);
    // Sends at most one new request for each batch id that is forgotten.
    void RestartDownload();
    // The way to reach the record for writing. It creates the record if needed, so the data store
    // must be set.
    GMTCache& Cache();

    bool m_isValid = false;
    Ref<SignalBus> m_signalBus;
    Ref<IRPCManager> m_rpcManager;
    Ref<GMTDataStore> m_gmtDataStore;
    // Held by value, so the containers keep their addresses for the life of the service. The
    // update signals carry these addresses.
    TemplateContainers m_containers;
};

} // namespace Tavro
