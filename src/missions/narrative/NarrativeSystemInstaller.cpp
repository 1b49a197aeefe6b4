/*
 * Registers the narrative classes with the container and declares the signals they exchange.
 * InstallBindings draws on four described fields: the settings, the history data store, the
 * template of the command manager and the starting size of the dispatcher pool. Several bindings
 * name the classes they are meant for, so a new user of one of those has to be added to its list.
 */
#include "missions/narrative/NarrativeSystemInstaller.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/MissionResults.h"
#include "missions/api/MissionSignals.h"
#include "missions/narrative/ContactDataFactory.h"
#include "missions/narrative/NarrativeInkLoader.h"
#include "missions/narrative/NarrativeManager.h"
#include "missions/narrative/NarrativeSettings.h"
#include "missions/narrative/NarrativeStoryCommandManager.h"
#include "missions/narrative/NarrativeStoryHistoryManager.h"
#include "missions/narrative/NarrativeStoryManager.h"
#include "missions/narrative/NarrativeStoryMessageComposer.h"
#include "missions/narrative/VXNarrativeService.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void NarrativeSystemInstaller::Describe(TypeBuilder<NarrativeSystemInstaller>& type)
{
    using Self = NarrativeSystemInstaller;
    // The pool size may be left out, in which case the member's default of 1 applies.
    type.Field<&Self::m_narrativeSettings>()
        .Field<&Self::m_dispatcherPoolInitialSize>(Optional)
        .Field<&Self::m_dataStore>()
        .Field<&Self::m_commandManagerTemplate>();
}

void NarrativeSystemInstaller::InstallBindings(Container& container)
{
    container.Bind<NarrativePollRunner>().WithInterfaces().OnlyFor<NarrativeManager>().Eager();
    container.Bind<NarrativeInkLoader>().WithInterfaces().Eager();
    container.Bind<NarrativeStoryManager>().WithInterfaces().Eager();
    // The service is offered to these three classes alone; others are expected to go through the
    // managers.
    container.Bind<VXNarrativeService>()
        .WithInterfaces()
        .OnlyFor<NarrativeManager, NarrativeStoryManager, NarrativePollRunner>()
        .Eager();
    container.Bind<NarrativeManager>().WithInterfaces().Eager();
    container.BindInstance(m_narrativeSettings).WithInterfaces().AsOwnClass().Eager().Queued();
    // Bound under its own class only, while the settings above can also be requested through their
    // interfaces.
    container.BindInstance(m_dataStore).AsOwnClass().Eager();
    container.Bind<NarrativeStoryHistoryManager>().WithInterfaces().Eager();
    container.Bind<ContactDataDetails::FactoryImpl>().As<ContactDataFactory>();
    BindPool<NarrativeStoryDispatcher::Pool>(container, {.initialSize = m_dispatcherPoolInitialSize})
        .OnlyFor<NarrativeStoryManager>();
    // A copy of the template is bound, and only under its interface, which is the type the message
    // composer asks for.
    container.BindCopyOf(m_commandManagerTemplate, GetTransform()).As<INarrativeStoryCommandManager>();
    // Transient gives each user a handler of its own. The handler keeps a pointer to the story it
    // last executed for, and a shared instance would mix the stories of different users.
    container.Bind<NarrativeCommandHandler>().WithInterfaces().Transient();
    container.Bind<NarrativeStoryMessageComposer>().WithInterfaces().Eager();

    // Some of these signals link classes that do not know each other: the mission modal fires
    // MissionDidFinishCollectingRewardsSignal and the story manager listens for it.
    DeclareSignals<ContactThreadDidUpdateSignal, ContactThreadDidEndSignal, ChatTypingStatusDidChangeSignal,
                   ChatDidSendMessageSignal, ChatDidProvideChoicesSignal, SkipNarrativeStorySignal,
                   StartNarrativeMissionSignal, PositionNarrativeSignal, MissionDidTurnInSignal,
                   MissionDidFinishCollectingRewardsSignal, ThreadWasSeenSignal, NewThreadNotificationSignal,
                   NewMissionCompleteNotificationSignal, NarrativeActionWasTakenSignal, NarrativeClearMessagesSignal,
                   NarrativeDidBeginAwaitingActionSignal, NarrativeAnimationCommandExecutedSignal,
                   NarrativeMissionsDidUpdateSignal, NarrativeThreadsDidUpdateSignal,
                   ContactThreadSpeakerDidChangeSignal, NarrativeStoryDidSkipSignal, NarrativeStoryDidTakeActionSignal>(
        container);
}

} // namespace Tavro
