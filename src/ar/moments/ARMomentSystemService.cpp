/*
 * Turns the AR moment templates of the game master's signal into definitions, and starts a chosen
 * moment by changing the game state. A template signal empties and refills the definition map,
 * from which GetDefinitions and TryGetDefinition read. A start stores the active definition first
 * and only then sets the ARMoment state, so that code run by the state change already finds the
 * moment to play.
 */
#include "ar/moments/ARMomentSystemService.h"

#include "ar/api/ARSignals.h"
#include "core/api/state/IGameStateManager.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/armoment/ArMoment.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

using Protos::ArMoment::ArMoment;

namespace {

constexpr std::string_view PREFIX = "AR_MOMENT_";

} // namespace

ARMomentDefinition ARMomentDefinition::FromTemplate(const ClientArMomentTemplate& moment)
{
    std::string name = EnumName(moment.TemplateId);
    // A name without the prefix stays as it is; AR_MOMENT_TEST becomes TEST.
    if (const size_t at = name.find(PREFIX); at != std::string::npos)
        name.erase(at, PREFIX.size());
    return {.Template = moment, .PrettyName = name, .IsTestDefinition = moment.TemplateId == ArMoment::AR_MOMENT_TEST};
}

ARMomentDefinition ARMomentDefinition::CreateTestDefinition()
{
    return {
        .Template = {.TemplateId = ArMoment::AR_MOMENT_TEST}, .PrettyName = "TEST_TEMPLATE", .IsTestDefinition = true};
}

void ARMomentSystemService::Describe(TypeBuilder<ARMomentSystemService>& type)
{
    type.Inject(&ARMomentSystemService::m_gameStateManager);
}

void ARMomentSystemService::OnSignalFired(const GameMasterTemplateDidUpdateSignal<IClientArMomentTemplates>& signal)
{
    // Set even when the signal brings no template: GetDefinitions then gives an empty list, not
    // nullopt.
    m_initialized = true;
    m_definitions.clear();
    if (!signal.Template)
        return;
    // Keyed by the moment, not by the template's text id, so of two templates for one moment the
    // later replaces the earlier.
    for (const auto& [id, moment] : signal.Template->Templates())
        m_definitions[moment.TemplateId] = ARMomentDefinition::FromTemplate(moment);
}

// Nullopt means that it is too early to ask; an empty list means that no moment is on offer.
std::optional<std::vector<ARMomentDefinition>> ARMomentSystemService::GetDefinitions() const
{
    if (!m_initialized) {
        LogWarning(
            "[ARMomentSystemService] Cannot get definitions because client templates have not been updated yet.");
        return std::nullopt;
    }
    std::vector<ARMomentDefinition> offered;
    for (const auto& [moment, definition] : m_definitions) {
        if (definition.Template.Enabled || definition.IsTestDefinition)
            offered.push_back(definition);
    }
    return offered;
}

// Finds disabled moments too, unlike GetDefinitions. The pointer reaches into m_definitions, so
// the next template signal ends its life.
const ARMomentDefinition* ARMomentSystemService::TryGetDefinition(ArMoment moment) const
{
    const auto found = m_definitions.find(moment);
    return found == m_definitions.end() ? nullptr : &found->second;
}

void ARMomentSystemService::InitializeARMoment(const ARMomentDefinition& definition)
{
    LogInfo("Selected \"{}\". Changing scene for ARMoment...", definition.PrettyName);
    m_activeDefinition = definition;
    m_gameStateManager->SetState(GameState::ARMoment);
}

bool ARMomentSystemService::TryInitializeARMoment(ArMoment moment)
{
    const ARMomentDefinition* definition = TryGetDefinition(moment);
    if (!definition) {
        LogWarning("Failed initializing AR Moment: No definition found for {}", EnumName(moment));
        return false;
    }
    // Hands on a copy, which does not depend on the map entry while the state changes.
    InitializeARMoment(ARMomentDefinition(*definition));
    return true;
}

void ARMomentSystemInstaller::Describe(TypeBuilder<ARMomentSystemInstaller>& type)
{
    type.NoMembers();
}

void ARMomentSystemInstaller::InstallBindings(Container& container)
{
    // Made at once: a service made on first request could miss a template signal fired before it.
    container.Bind<ARMomentSystemService>().WithInterfaces().AsOwnClass().Eager();
    container.Bind<ARSignals::AnySessionDidInitialize>();
    container.Bind<ARSignals::ObjectDidPlace>();
    DeclareSignals<ARMomentInitializedSignal, ARMomentDidStartSignal>(container);
}

} // namespace Tavro
