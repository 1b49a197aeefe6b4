/*
 * Gathers the server's entities and replays them to the client as game events. Entities pass
 * through two lists: Receive fills the first, Commit moves it on to the second, and Report drains
 * that one, so what arrives after a Commit waits for the next. The map of known entities, kept up
 * to date while reporting, decides which event a change becomes.
 */
#include "sandbox/plugin/EntityScene.h"

namespace Sandbox::Plugin {

using enum GameEvent;
using State = Wire::Entity::Types::State;

namespace {

void Raise(GameEventDelegate onEvent, GameEvent event, const std::string& id)
{
    const GameEntityParams params{id.c_str()};
    onEvent(event, &params);
}

} // namespace

void EntityScene::Receive(std::vector<Wire::Entity> entities)
{
    const std::lock_guard lock(m_mutex);
    std::ranges::move(entities, std::back_inserter(m_received));
}

void EntityScene::Commit()
{
    const std::lock_guard lock(m_mutex);
    std::ranges::move(std::exchange(m_received, {}), std::back_inserter(m_committed));
}

void EntityScene::Report(GameEventDelegate onEvent, ByteAllocatorDelegate allocate)
{
    // Disposals after a clear go out ahead of the scene, and the emptied map makes each entity in
    // that scene count as new.
    if (std::exchange(m_isCleared, false)) {
        for (const auto& [id, isVisible] : std::exchange(m_isVisible, {}))
            Raise(onEvent, GAME_ENTITY_DISPOSE, id);
    }
    if (m_committed.empty())
        return;

    // Of several changes to one entity, only the last counts.
    std::map<std::string, Wire::Entity> changes;
    for (Wire::Entity& entity : std::exchange(m_committed, {}))
        changes[entity.Id] = entity;

    onEvent(SCENE_BEGIN, nullptr);
    for (const auto& [id, entity] : changes)
        ReportChange(entity, onEvent, allocate);
    onEvent(SCENE_END, nullptr);

    // A deleted entity is forgotten after SCENE_END, so its GAME_ENTITY_DELETE comes before its
    // disposal. For an id the client never knew, erase gives 0 and nothing is raised.
    for (const auto& [id, entity] : changes) {
        if (entity.State == State::DELETED && m_isVisible.erase(id))
            Raise(onEvent, GAME_ENTITY_DISPOSE, id);
    }
}

void EntityScene::ReportChange(const Wire::Entity& entity, GameEventDelegate onEvent, ByteAllocatorDelegate allocate)
{
    if (entity.State != State::VISIBLE) {
        const auto known = m_isVisible.find(entity.Id);
        if (known == m_isVisible.end())
            return;
        known->second = false;
        return Raise(onEvent, entity.State == State::HIDDEN ? GAME_ENTITY_HIDDEN : GAME_ENTITY_DELETE, entity.Id);
    }

    GameEntityTranslateParams params{entity.Id.c_str(), entity.Timestamp, 0};
    void* bytes = nullptr;
    allocate(static_cast<int32_t>(entity.Payload.size()), &bytes, &params.entityData);
    if (bytes)
        std::ranges::copy(entity.Payload, static_cast<uint8_t*>(bytes));
    onEvent(GAME_ENTITY_TRANSLATE, &params);
    // An unknown id starts as false: visible, visible, hidden, visible gives VISIBLE, UPDATE,
    // HIDDEN, VISIBLE.
    Raise(onEvent, std::exchange(m_isVisible[entity.Id], true) ? GAME_ENTITY_UPDATE : GAME_ENTITY_VISIBLE, entity.Id);
}

} // namespace Sandbox::Plugin
