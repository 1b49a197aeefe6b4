/*
 * Wires the template service into the dependency container. The data store goes to the service
 * alone, the service is bound under its interfaces, and then template interfaces are bound through
 * the service's getters, each together with the signal that announces its changes. Consumers can
 * therefore ask for a single template interface without knowing the service. The signal for a
 * whole finished download is declared last.
 */
#include "startup/templates/GameMasterTemplatesInstaller.h"

#include "signals/SignalBusInstaller.h"
#include "signals/TemplateSignals.h"
#include "startup/templates/GMTDataStore.h"
#include "startup/templates/VXGameMasterTemplateService.h"

namespace Tavro {

namespace {

// Interface is deduced from the getter's return type, so one argument settles both the binding and
// the signal and the two cannot drift apart. The getter has to be a non-const member of
// IGameMasterTemplateService that returns a Ref.
template <class Interface>
void BindTemplates(Container& container, Ref<Interface> (IGameMasterTemplateService::*getter)())
{
    // The interface is resolved by calling the getter, so the service stays the one source of the
    // container.
    container.Bind<Interface>().FromGetter(getter);
    DeclareSignal<GameMasterTemplateDidUpdateSignal<Interface>>(container);
}

} // namespace

// InstallBindings binds whatever this field holds, so it has to be filled before the bindings are
// installed.
void GameMasterTemplatesInstaller::Describe(TypeBuilder<GameMasterTemplatesInstaller>& type)
{
    type.Field<&GameMasterTemplatesInstaller::m_gmtDataStore>();
}

void GameMasterTemplatesInstaller::InstallBindings(Container& container)
{
    // Restricted to the service, which keeps other classes from changing the cache behind its
    // back.
    container.BindInstance(m_gmtDataStore).OnlyFor<VXGameMasterTemplateService>();
    // WithInterfaces is what makes IGameMasterTemplateService available to the getters below.
    // Eager creates the service even when nobody asks for it, so that cached templates are loaded
    // at the start.
    container.Bind<VXGameMasterTemplateService>().WithInterfaces().Eager();

    using Service = IGameMasterTemplateService;
    // For example, PlayerTemplates returns Ref<IPlayerGameMasterTemplates>, so this line binds
    // that interface and declares GameMasterTemplateDidUpdateSignal<IPlayerGameMasterTemplates>.
    BindTemplates(container, &Service::PlayerTemplates);
    BindTemplates(container, &Service::TinkrelTemplates);
    BindTemplates(container, &Service::AssetTemplates);
    BindTemplates(container, &Service::CombatTemplates);
    BindTemplates(container, &Service::CharacterLoadoutTemplates);
    BindTemplates(container, &Service::CharacterLoadoutCombatCardSlotTemplates);
    BindTemplates(container, &Service::ItemTemplates);
    BindTemplates(container, &Service::FortificationHealthTemplates);
    BindTemplates(container, &Service::ContactGameMasterTemplates);
    BindTemplates(container, &Service::CharacterModItemSlotTemplates);
    BindTemplates(container, &Service::CharacterModItemTemplates);
    BindTemplates(container, &Service::VivurCombatCharacterTemplates);
    BindTemplates(container, &Service::MapSettingsTemplate);
    BindTemplates(container, &Service::RaidSettingsTemplate);
    BindTemplates(container, &Service::AvatarPortraitTemplates);
    BindTemplates(container, &Service::GuildPortraitTemplates);
    BindTemplates(container, &Service::GuildSettingsTemplates);
    BindTemplates(container, &Service::EmoteAssetTemplates);
    BindTemplates(container, &Service::ClientRelicSpawnTemplates);
    BindTemplates(container, &Service::ModItemRestrictionTemplates);
    BindTemplates(container, &Service::RelicUnlockerItemTemplates);
    BindTemplates(container, &Service::MenuTabIconTemplates);
    BindTemplates(container, &Service::TelemetryTemplate);
    BindTemplates(container, &Service::UltimateAbilityTemplates);
    BindTemplates(container, &Service::ClientArMomentTemplates);
    BindTemplates(container, &Service::LocalPushNotificationTemplates);
    BindTemplates(container, &Service::XpAcceleratorTemplates);
    BindTemplates(container, &Service::BeaconTemplates);
    BindTemplates(container, &Service::RaidTemplates);
    BindTemplates(container, &Service::CostTemplates);
    // Belongs to no single container, so it is declared outside BindTemplates. The service fires
    // it when the last page of a download has been handled.
    DeclareSignal<GameMasterTemplatesDidUpdateSignal>(container);
}

} // namespace Tavro
