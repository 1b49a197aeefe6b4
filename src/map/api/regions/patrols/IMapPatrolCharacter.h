#pragma once

#include "engine/object/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tavro {

class IMapCharacterData;
class MapPatrolCharacterObject;
struct MapEnemyPathInfo;

/// An enemy that walks the map along a path: a roaming patrol or a vivur.
class IMapPatrolCharacter : public virtual Object {
public:
    virtual int PathLength() const = 0;
    virtual const std::shared_ptr<IMapCharacterData>& MapCharacterData() const = 0;
    virtual int64_t PatrolId() const = 0;
    virtual const Ref<Tavro::MapPatrolCharacterObject>& MapPatrolCharacterObject() const = 0;
    virtual bool PatrolHasExpired() const = 0;
    virtual bool IsInteractable() const = 0;
    /// Empty without a current stop.
    virtual std::string CurrentRegionId() const = 0;
    virtual void RemovePathNode(const MapEnemyPathInfo& info) = 0;
    virtual void AddPathNode(const MapEnemyPathInfo& info) = 0;
};

} // namespace Tavro
