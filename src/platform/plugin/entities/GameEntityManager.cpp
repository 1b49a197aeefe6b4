/*
 * Turns the native plugin's marks into batches of entity events. Translate stores a parsed version
 * of an entity, the Mark methods note ids by kind of change, and EndScene looks the ids up in the
 * store, groups the changes by message type and sends one batch per type to its listeners. Since
 * versions are looked up only at the end, listeners get the latest one stored by then. BeginScene
 * empties the change sets, which EndScene leaves filled.
 */
#include "platform/plugin/entities/GameEntityManager.h"

#include "platform/plugin/AsyncTaskQueue.h"
#include "platform/plugin/LogApi.h"

namespace Veltrix::Quarnix {

GameEntityManager::GameEntityManager(GameEntityParser parser)
    : m_parser(std::move(parser))
{
}

void GameEntityManager::ListenToAny(const Protocol::MessageType& type, AnyListener listener)
{
    m_typedListeners[&type].push_back(std::move(listener));
}

void GameEntityManager::BeginScene()
{
    for (IdSet* set : {&m_visibleEntities, &m_hiddenEntities, &m_updatedEntities, &m_deletedEntities})
        set->clear();
}

void GameEntityManager::EndScene()
{
    UpdatesByType updates;
    Collect(m_visibleEntities, GameEventType::Visible, updates);
    Collect(m_updatedEntities, GameEventType::Updated, updates);
    Collect(m_hiddenEntities, GameEventType::Hidden, updates);
    Collect(m_deletedEntities, GameEventType::Deleted, updates);
    for (const auto& [type, listeners] : m_typedListeners) {
        if (const auto found = updates.find(type); found != updates.end())
            Dispatch(std::move(found->second), listeners);
    }
}

void GameEntityManager::Translate(const std::string& guid, uint64_t serverTimestamp,
                                  const std::optional<Bytes>& payload)
{
    // Creates the store entry even if the parser then throws; Collect skips such an entry because
    // it has no server version.
    std::optional<ServerEntry>& server = m_entityStore[guid].Server;
    LogApi::Guarded([&] {
        auto entity = std::make_shared<const Protocol::AnyMessage>(m_parser(guid, payload));
        // Only a strictly newer version replaces the stored one: over 5, a second 5 is dropped and
        // a 6 is kept. A deleted entity takes none until Dispose removes its entry.
        if (!server || (!server->Deleted && server->ServerTimestamp < serverTimestamp))
            server = ServerEntry{std::move(entity), serverTimestamp};
    });
}

// clang-format off
void GameEntityManager::Dispose(const std::string& guid) { m_entityStore.erase(guid); }
void GameEntityManager::MarkVisible(const std::string& guid) { Mark(m_visibleEntities, guid); }
void GameEntityManager::MarkUpdated(const std::string& guid) { Mark(m_updatedEntities, guid); }
void GameEntityManager::MarkHidden(const std::string& guid) { Mark(m_hiddenEntities, guid); }
void GameEntityManager::MarkInView(const std::string& guid) { m_entitiesInView[guid] = {}; }
// clang-format on

void GameEntityManager::MarkDeleted(const std::string& guid)
{
    ServerEntry* server = ServerVersionOf(guid);
    if (!server)
        return;
    server->Deleted = true;
    server->ServerTimestamp = UINT64_MAX;
    m_deletedEntities[guid] = {};
}

GameEntityManager::ServerEntry* GameEntityManager::ServerVersionOf(const std::string& guid)
{
    const auto found = m_entityStore.find(guid);
    return found != m_entityStore.end() && found->second.Server ? &*found->second.Server : nullptr;
}

void GameEntityManager::Mark(IdSet& set, const std::string& guid)
{
    if (!m_entityStore.contains(guid))
        LogApi::LogError("Game entity doesn't exist");
    // An unknown id is added all the same: a Translate later in the scene can still supply it, and
    // otherwise Collect skips it.
    set[guid] = {};
}

void GameEntityManager::Collect(const IdSet& set, GameEventType kind, UpdatesByType& updates)
{
    for (const auto& [guid, nothing] : set) {
        const ServerEntry* server = ServerVersionOf(guid);
        // An entity updated and then deleted in one scene yields just a Deleted event, and one
        // disposed of before the scene's end yields none.
        if (!server || (server->Deleted && kind != GameEventType::Deleted) || !*server->Entity)
            continue;
        const Protocol::MessageType* type = server->Entity->Type();
        if (m_typedListeners.contains(type))
            updates[type].push_back({guid, kind, server->Entity});
        else
            LogApi::LogWarning("No factory found to entity type {0}", type->FullName);
    }
}

void GameEntityManager::Dispatch(AnyUpdates updates, std::span<const AnyListener> listeners)
{
    for (const auto& update : updates) {
        if (update.Guid.empty())
            LogApi::LogWarning("Dispatch: entity Guid is null");
        else
            LogApi::LogInfo("API entity event: {0}, {1}", update.Guid, update.UpdateType);
    }
    const auto shared = std::make_shared<const AnyUpdates>(std::move(updates));
    // Each listener runs in a task and a guard of its own, so one that throws does not stop the
    // rest; all read the same immutable batch.
    for (const AnyListener& listener : listeners)
        AsyncTaskQueue::RunOnMain(Unowned([listener, shared] { LogApi::Guarded([&] { listener(*shared); }); }));
}

} // namespace Veltrix::Quarnix
