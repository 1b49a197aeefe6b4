#pragma once

#include "core/api/editor/EnumAsset.h"
#include "core/api/effects/IEffectPlayer.h"
#include "core/api/effects/SpawnLocation.h"

#include <map>
#include <span>

namespace Tarrow {
class Effect;
class MemberAttributes;
} // namespace Tarrow

namespace Tavro {

class EffectFactory;

/// The names of the points of a model where effects spawn, as authoring tools offer them.
class EffectSpawnpointEnum final : public EnumAsset {
public:
    static void Describe(TypeBuilder<EffectSpawnpointEnum>& type) { type.NoMembers(); }
};

/// Gives a spawn point its name.
struct EffectSpawnLocationBinding {
    static void Describe(TypeBuilder<EffectSpawnLocationBinding>& type);
    static Tarrow::MemberAttributes Attributes();

    std::string ID;
    SpawnLocation Location;
};

/// Plays effects at the named points of a model. A name that it does not have means the default point.
class EffectController final : public Component, public IEffectPlayer {
public:
    using EffectRef = IEffectPlayer::EffectRef;

    static void Describe(TypeBuilder<EffectController>& type);

    EffectRef PlayEffect(const EffectRef& effectPrefab, std::string_view spawnpointID = {}) override;
    void PlayEffects(std::span<const EffectRef> effectPrefabs, std::string_view spawnpointID);
    EffectRef SpawnEffect(const EffectRef& effectPrefab, std::string_view spawnpointID);
    EffectRef SpawnEffect(const EffectRef& effectPrefab, const SpawnLocation& location);
    const SpawnLocation& GetSpawnLocation(std::string_view spawnpointID) const;

private:
    void OnAwake() override;

    SpawnLocation m_defaultSpawnLocation;
    std::vector<EffectSpawnLocationBinding> m_spawnLocations;
    Ref<Transform> m_globalEffectParentTransform;
    Ref<EffectFactory> m_effectFactory;
    std::map<std::string, SpawnLocation, std::less<>> m_spawnOverrideLookup;
};

} // namespace Tavro
