/*
 * Receives the native plugin's game events and passes them to the current GameEntityManager.
 * ProcessEvents hands three callbacks to the native side: OnGameEvent reads the parameters
 * according to the kind of event and calls the matching manager method, while Allocate and
 * Deallocate serve requests for arrays. The manager is kept as process-wide state, since the
 * callbacks take no context of their own.
 */
#include "platform/plugin/entities/GameEventHandler.h"

#include "engine/base/ProcessWide.h"
#include "platform/plugin/LogApi.h"
#include "platform/plugin/entities/GameEntityManager.h"
#include "platform/plugin/native/Bindings.h"

namespace Veltrix::Quarnix {

namespace {

ProcessWide<Ref<GameEntityManager>> s_gameManager;

std::string IdOf(const void* eventParams)
{
    const char* guid = PluginUtils::RecoverPluginEventParams<GameEntityParams>(eventParams).guid;
    // A string cannot be built from a null pointer, so a missing guid becomes an empty id.
    return guid ? guid : "";
}

void Translate(GameEntityManager& manager, const void* eventParams)
{
    const auto params = PluginUtils::RecoverPluginEventParams<GameEntityTranslateParams>(eventParams);
    std::optional<Bytes> payload;
    // A handle of 0 leaves the payload without a value, and the manager's parser is given it that
    // way.
    if (params.entityData != 0)
        payload = PluginUtils::RecoverArrayFromHandle(params.entityData);
    manager.Translate(IdOf(eventParams), params.serverTimestamp, payload);
}

void Route(GameEntityManager& manager, GameEvent event, const void* eventParams)
{
    using enum GameEvent;
    // clang-format off
    switch (event) {
    case SCENE_BEGIN:           return manager.BeginScene();
    case SCENE_END:             return manager.EndScene();
    case GAME_ENTITY_TRANSLATE: return Translate(manager, eventParams);
    case GAME_ENTITY_DISPOSE:   return manager.Dispose(IdOf(eventParams));
    case GAME_ENTITY_VISIBLE:   return manager.MarkVisible(IdOf(eventParams));
    case GAME_ENTITY_UPDATE:    return manager.MarkUpdated(IdOf(eventParams));
    case GAME_ENTITY_HIDDEN:    return manager.MarkHidden(IdOf(eventParams));
    case GAME_ENTITY_DELETE:    return manager.MarkDeleted(IdOf(eventParams));
    case GAME_ENTITY_IN_VIEW:   return manager.MarkInView(IdOf(eventParams));
    default:                    return;
    }
    // clang-format on
}

// The native side calls these three, so nothing may be thrown out of them.

void OnGameEvent(GameEvent event, const void* eventParams)
{
    LogApi::Guarded([&] { Route(**s_gameManager, event, eventParams); });
}

void Allocate(int32_t requestedSize, void** rawPointer, Handle* handle)
{
    LogApi::Guarded([&] { PluginUtils::ArrayAllocator(requestedSize, rawPointer, handle); });
}

void Deallocate(Handle handle)
{
    LogApi::Guarded([&] { PluginUtils::RecoverFromHandle(handle); });
}

} // namespace

void GameEventHandler::SetGameEntityManager(const Ref<GameEntityManager>& manager)
{
    if (manager == *s_gameManager)
        return;
    // Reached only on a change of manager; setting the same one again leaves the native cache as
    // it is.
    PluginBindings::ClearCache();
    *s_gameManager = manager;
}

int32_t GameEventHandler::ProcessEvents()
{
    // OnGameEvent dereferences the manager unchecked, so the callbacks are handed over only while
    // one is set.
    return *s_gameManager ? GameBindings::ProcessEvents(OnGameEvent, Allocate, Deallocate) : 0;
}

} // namespace Veltrix::Quarnix
