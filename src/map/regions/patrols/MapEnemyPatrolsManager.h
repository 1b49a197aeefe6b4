#pragma once

#include "map/regions/patrols/MapPatrolManager.h"

namespace Tavro {

class GameOptions;

/// Makes a roaming patrol, with its path, from an enemy's record.
class MapEnemyPatrolDataFactory
    : public IFactory<std::unique_ptr<MapEnemyPatrolCharacter>(std::shared_ptr<IMapCharacterData>)> {};

class MapEnemyPatrolDataFactoryImpl final : public MapEnemyPatrolDataFactory {
public:
    static void Describe(TypeBuilder<MapEnemyPatrolDataFactoryImpl>& type);

    std::unique_ptr<MapEnemyPatrolCharacter> Create(std::shared_ptr<IMapCharacterData> data) override;

private:
    Ref<IVoronoiTileManager> m_tileManager;
    Ref<SignalBus> m_signalBus;
};

/// The roaming enemy patrols of the map. Their walking models are loaded only while the local option to show
/// patrols is on; otherwise they exist as data, for the fights and the regions.
class MapEnemyPatrolsManager final : public MapPatrolManager<MapEnemyPatrolCharacter, MapEnemyPatrolDataFactory>,
                                     public ISignalListener<PatrolStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<MapEnemyPatrolsManager>& type);

    using MapPatrolManager::OnSignalFired;
    void OnSignalFired(const PatrolStateDidChangeSignal& signal) override;

protected:
    bool ProtoIsValid(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto) const override;
    int64_t GetPatrolTypeId(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto) const override;
    bool TryGetPathInfo(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto,
                        std::optional<MapEnemyPathInfo>& info) const override;
    Protos::Common::Character
    GetPatrolCharacter(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto) const override;
    std::shared_ptr<IMapCharacterData>
    GetMapCharacterData(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto) const override;

private:
    Ref<GameOptions> m_options;
};

} // namespace Tavro
