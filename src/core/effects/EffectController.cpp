/*
 * Spawns effects at named points of a model. Waking turns the authored list of bindings into a
 * lookup by name, so a call before that finds no names and gets the default point. The play and
 * spawn calls all end in the SpawnEffect that takes a location, which hands the work to the
 * injected factory or, without one, makes a plain copy itself.
 */
#include "core/effects/EffectController.h"

#include "core/effects/EffectFactory.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/tarrow/editor/Attributes.h"
#include "foundation/tarrow/effects/Effect.h"

namespace Tavro {

namespace {

// Used for the duplicate message in OnAwake, where a location may have no reference transform;
// that one reads "none".
std::string NameOf(const SpawnLocation& location)
{
    const Ref<Transform>& reference = location.GetSpawnReferenceTransform();
    return reference ? reference->ObjectName() : "none";
}

// Compares the parent, the reference and the whole offset, with no tolerance. Two locations that
// differ only in their rotation offset therefore count as different.
bool IsSameLocation(const SpawnLocation& a, const SpawnLocation& b)
{
    return a.Parent == b.Parent && a.Reference == b.Reference
           && a.Offset.SpawnPositionOffset == b.Offset.SpawnPositionOffset
           && a.Offset.OffsetSpace == b.Offset.OffsetSpace
           && a.Offset.SpawnRotationOffset == b.Offset.SpawnRotationOffset;
}

} // namespace

void EffectSpawnLocationBinding::Describe(TypeBuilder<EffectSpawnLocationBinding>& type)
{
    type.Field<&EffectSpawnLocationBinding::ID>().Field<&EffectSpawnLocationBinding::Location>();
}

Tarrow::MemberAttributes EffectSpawnLocationBinding::Attributes()
{
    // Ties the ID to the names of EffectSpawnpointEnum, so that authors pick a name rather than
    // type one.
    return Tarrow::MemberAttributes().Add("ID", EnumAssetAttribute(TypeOf<EffectSpawnpointEnum>()));
}

void EffectController::Describe(TypeBuilder<EffectController>& type)
{
    // The factory is optional: without it the controller still works, through the fallback at the
    // end of SpawnEffect.
    type.Field<&EffectController::m_defaultSpawnLocation>().Field<&EffectController::m_spawnLocations>().Inject(
        &EffectController::m_effectFactory, Optional);
    // Asked for by id, as a Transform alone would not say which one is meant. The id is the one
    // that EffectFactory uses, so both share the same parent.
    type.Inject(&EffectController::m_globalEffectParentTransform, InjectId{EffectFactory::GlobalEffectParentID},
                Optional);
}

void EffectController::OnAwake()
{
    // Only the default point takes the common parent, and only if the author gave it none. Named
    // points keep what was authored, even an empty parent; EffectFactory fills that in when it
    // creates the effect.
    if (!m_defaultSpawnLocation.Parent)
        m_defaultSpawnLocation.Parent = m_globalEffectParentTransform;
    for (const auto& [id, location] : m_spawnLocations) {
        // try_emplace leaves an existing entry alone, so the first binding of a name wins. With
        // two bindings of one ID, the second is only reported and never used.
        const auto [entry, isNew] = m_spawnOverrideLookup.try_emplace(id, location);
        if (isNew)
            continue;
        // The two values are named only when the second binding points somewhere else than the first.
        if (IsSameLocation(entry->second, location)) {
            LogError("Encountered duplicate spawn location {} on {}. Ensure each location has a unique ID.", id,
                     ObjectName());
        } else {
            LogError("Encountered duplicate spawn location {} on {}. Ensure each location has a unique ID.\n"
                     "Existing value: {}, and new value: {}",
                     id, ObjectName(), NameOf(entry->second), NameOf(location));
        }
    }
}

// The reference points into the lookup or at the default member, so it must not outlive the
// controller.
const SpawnLocation& EffectController::GetSpawnLocation(std::string_view spawnpointID) const
{
    const auto found = m_spawnOverrideLookup.find(spawnpointID);
    return found == m_spawnOverrideLookup.end() ? m_defaultSpawnLocation : found->second;
}

EffectController::EffectRef EffectController::PlayEffect(const EffectRef& effectPrefab, std::string_view spawnpointID)
{
    return SpawnEffect(effectPrefab, spawnpointID);
}

void EffectController::PlayEffects(std::span<const EffectRef> effectPrefabs, std::string_view spawnpointID)
{
    // Empty entries in the list do no harm, as SpawnEffect returns null for them and the loop goes
    // on.
    for (const EffectRef& effectPrefab : effectPrefabs)
        PlayEffect(effectPrefab, spawnpointID);
}

EffectController::EffectRef EffectController::SpawnEffect(const EffectRef& effectPrefab, std::string_view spawnpointID)
{
    return SpawnEffect(effectPrefab, GetSpawnLocation(spawnpointID));
}

EffectController::EffectRef EffectController::SpawnEffect(const EffectRef& effectPrefab, const SpawnLocation& location)
{
    if (!effectPrefab)
        return nullptr;
    // The factory comes first because its copies are injected by the container; the fallback below
    // makes copies that are not.
    if (m_effectFactory)
        return m_effectFactory->Create(effectPrefab, location);

    LogWarning("No EffectFactory was found when spawning effect {}. Ensure the object is getting injected",
               effectPrefab->ObjectName());
    // Uses the location's parent as it is. Unlike the factory, this path has no common parent to
    // fall back on for a named point without one.
    return Instantiate(effectPrefab,
                       Placement{location.Parent, location.GetSpawnPosition(), location.GetSpawnRotation()});
}

} // namespace Tavro
