/*
 * Declares the store of entity versions and the per-scene change sets behind the entity events.
 * GameEventHandler drives the public methods: BeginScene, then translations and marks, then
 * EndScene, which reads both.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "platform/plugin/entities/IGameEntityManager.h"

#include <unordered_map>
#include <variant>

namespace Veltrix::Quarnix {

/// Keeps the latest version of each entity, collects the changes of one native scene, and delivers them at its
/// end. Main thread only.
class GameEntityManager final : public IGameEntityManager {
public:
    explicit GameEntityManager(GameEntityParser parser);

    void BeginScene();
    void EndScene();
    void Translate(const std::string& guid, uint64_t serverTimestamp, const std::optional<Bytes>& payload);
    void Dispose(const std::string& guid);
    void MarkVisible(const std::string& guid);
    void MarkUpdated(const std::string& guid);
    void MarkHidden(const std::string& guid);
    void MarkDeleted(const std::string& guid);
    void MarkInView(const std::string& guid);

private:
    // One parsed version. Events share the immutable Entity, so a later version does not alter
    // what a listener was given.
    struct ServerEntry {
        std::shared_ptr<const Protocol::AnyMessage> Entity;
        uint64_t ServerTimestamp = 0;
        bool Deleted = false;
    };

    struct EntityEntry {
        // Empty until a parse for this id succeeds.
        std::optional<ServerEntry> Server;
    };

    using IdSet = OrderedMap<std::string, std::monostate>;
    using UpdatesByType = std::unordered_map<const Protocol::MessageType*, AnyUpdates>;

    void ListenToAny(const Protocol::MessageType& type, AnyListener listener) override;
    // Null for an unknown id or an entry without a version; the pointer is good until that entry
    // is disposed of.
    ServerEntry* ServerVersionOf(const std::string& guid);
    void Mark(IdSet& set, const std::string& guid);
    void Collect(const IdSet& set, GameEventType kind, UpdatesByType& updates);
    static void Dispatch(AnyUpdates updates, std::span<const AnyListener> listeners);

    GameEntityParser m_parser;
    IdSet m_visibleEntities;
    IdSet m_hiddenEntities;
    IdSet m_updatedEntities;
    IdSet m_deletedEntities;
    IdSet m_entitiesInView;
    std::unordered_map<std::string, EntityEntry> m_entityStore;
    // Keyed by the address of the type object, so that object must outlive the manager and be the
    // very one that Entity->Type() gives.
    OrderedMap<const Protocol::MessageType*, std::vector<AnyListener>> m_typedListeners;
};

} // namespace Veltrix::Quarnix
