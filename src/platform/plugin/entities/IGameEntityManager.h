/*
 * Turns untyped entity updates into typed ones. ListenTo wraps the typed listener in an untyped
 * one and registers it under T::TYPE through ListenToAny, which the implementing class supplies;
 * each batch is then converted, in its own order, before the typed listener sees it.
 */
#pragma once

#include "engine/object/Callback.h"
#include "platform/plugin/Quarnix.h"
#include "protocol/runtime/AnyMessage.h"

#include <optional>

namespace Veltrix::Quarnix {

enum class GameEventType { Unknown, Visible, Updated, Deleted, Hidden };

template <class T>
struct GameEntityUpdate {
    std::string Guid;
    GameEventType UpdateType = GameEventType::Unknown;
    std::shared_ptr<const T> Entity;
};

template <class T>
using GameEntityUpdateListener = Callback<void(const std::vector<GameEntityUpdate<T>>&)>;

/// Decodes an entity from its id and its payload, which the server may have left out.
using GameEntityParser = Callback<Protocol::AnyMessage(const std::string& guid, const std::optional<Bytes>& payload)>;

/// Reports changes to the game entities around the player.
class IGameEntityManager : public virtual Object {
public:
    template <Protocol::Message T>
    void ListenTo(GameEntityUpdateListener<T> listener)
    {
        ListenToAny(T::TYPE, Unowned([listener](const AnyUpdates& updates) {
                        std::vector<GameEntityUpdate<T>> typed;
                        // Every update must carry an entity, whatever its type, since it is
                        // dereferenced here. The new pointer aims at the T inside the message but
                        // shares ownership of the whole message, so a listener may keep Entity
                        // after the batch is gone.
                        for (const auto& [guid, updateType, entity] : updates)
                            typed.push_back({guid, updateType, {entity, &entity->template As<T>()}});
                        listener(typed);
                    }));
    }

protected:
    using AnyUpdates = std::vector<GameEntityUpdate<Protocol::AnyMessage>>;
    using AnyListener = Callback<void(const AnyUpdates&)>;

    virtual void ListenToAny(const Protocol::MessageType& type, AnyListener listener) = 0;
};

} // namespace Veltrix::Quarnix
