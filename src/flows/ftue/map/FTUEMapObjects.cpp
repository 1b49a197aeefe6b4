/*
 * Stages the props of the tutorial map by turning each scripted step into a switch of models, an
 * animator parameter or a named state. The enemy, the geode and the signal post keep no progress
 * of their own, so the look at any moment is simply the result of the calls made so far. Methods
 * listed in a type's description are reachable by reflection as well as from code. The region cell
 * differs: it writes its material once on waking and then does nothing more.
 */
#include "flows/ftue/map/FTUEMapObjects.h"

#include "core/scenes/SceneNodeActiveStateChanger.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Renderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "map/regions/geodes/MapRegionGeode.h"
#include "map/regions/spawner/MapUnknownAnimationController.h"
#include "robots/selection/SelectableObject.h"

namespace Tavro {

namespace {

// Highlights are optional in the scene, so a missing object is skipped here rather than checked by
// each caller.
void SetActive(const Ref<SceneObject>& object, bool isActive)
{
    if (object)
        object->SetActive(isActive);
}

} // namespace

void GimmickedNocturi::Describe(TypeBuilder<GimmickedNocturi>& type)
{
    using Self = GimmickedNocturi;
    type.Field<&Self::m_highlight>(Optional)
        .Field<&Self::m_highlightAnimator>(Optional)
        .Field<&Self::m_ftueSelectionHandler>("FTUESelectionHandler", Optional)
        .Field<&Self::m_animator>(Optional)
        .Field<&Self::m_shouldSpawnAnimName>(Optional)
        .Field<&Self::m_mapUnknownAnimationController>(Optional)
        .Method<&Self::Spawn>()
        .Method<&Self::Reveal>();
}

// Puts the enemy under its unrevealed look; Reveal makes the same two calls with the opposite
// values. Without a controller this does nothing.
void GimmickedNocturi::Spawn()
{
    if (!m_mapUnknownAnimationController)
        return;
    m_mapUnknownAnimationController->SetEnabled(true);
    m_mapUnknownAnimationController->EnableAnimation(true, true);
}

void GimmickedNocturi::Reveal()
{
    // The animator is handled before the controller check, so an enemy without a controller still
    // gets its reveal parameter. It is a bool, not a trigger, so it stays set, and Spawn leaves it
    // alone.
    if (m_animator)
        m_animator->SetBool(m_shouldSpawnAnimName, true);
    if (!m_mapUnknownAnimationController)
        return;
    m_mapUnknownAnimationController->SetEnabled(false);
    m_mapUnknownAnimationController->EnableAnimation(false, false);
}

void GimmickedNocturi::ToggleParticles(bool isActive)
{
    SetActive(m_highlight, isActive);
    // Only switching on sends the trigger, and it comes after the activation, so a highlight
    // object is already on when its animator receives it.
    if (isActive && m_highlightAnimator)
        m_highlightAnimator->SetTrigger("Tap");
}

void GimmickedGeode::Describe(TypeBuilder<GimmickedGeode>& type)
{
    using Self = GimmickedGeode;
    type.Field<&Self::m_highlight>(Optional)
        .Field<&Self::m_geodeVisuals>()
        .Method<&Self::Spawn>()
        .Method<&Self::Reveal>()
        .Method<&Self::Collect>();
}

void GimmickedGeode::OnStart()
{
    // The visuals are a required field and are used unchecked here. The same object and method
    // pair is removed in OnDestroy, so both places must change together.
    m_geodeVisuals->OnSelected() += {this, &GimmickedGeode::OnGeodeSelected};
}

void GimmickedGeode::OnDestroy()
{
    if (m_geodeVisuals)
        m_geodeVisuals->OnSelected() -= {this, &GimmickedGeode::OnGeodeSelected};
}

// Listeners of this component's own event learn only that a tap happened; the position is dropped.
void GimmickedGeode::OnGeodeSelected(Vector3 /*position*/)
{
    OnSelected();
}

void GimmickedGeode::Spawn()
{
    m_geodeVisuals->SetHiddenModelActive(true);
    m_geodeVisuals->SetRevealedModelActive(false);
}

void GimmickedGeode::Reveal()
{
    m_geodeVisuals->SetHiddenModelActive(false);
    m_geodeVisuals->SetRevealedModelActive(true);
}

// Hides only the revealed model, so it relies on Reveal having already hidden the other one.
// Called straight after Spawn, it would leave the hidden model showing.
void GimmickedGeode::Collect()
{
    m_geodeVisuals->SetRevealedModelActive(false);
    SetActive(m_highlight, false);
}

void GimmickedGeode::ToggleSelectionHighlight(bool isActive)
{
    SetActive(m_highlight, isActive);
}

void GimmickedPoi::Describe(TypeBuilder<GimmickedPoi>& type)
{
    using Self = GimmickedPoi;
    // Optional state names keep the defaults from their declarations when the scene gives none,
    // but the state changer itself must be assigned.
    type.Field<&Self::m_ftueSelectionHandler>("FTUESelectionHandler", Optional)
        .Field<&Self::m_poiStateChanger>()
        .Field<&Self::m_highlight>(Optional)
        .Field<&Self::m_regionStateCovered>(Optional)
        .Field<&Self::m_regionStateVisited>(Optional)
        .Field<&Self::m_regionStateRevealed>(Optional)
        .Field<&Self::m_regionStateClaimed>(Optional)
        .Field<&Self::m_regionStateClaimedInRange>(Optional)
        .Field<&Self::m_rewardsStateAvailabile>(Optional)
        .Field<&Self::m_rewardsStateUnavailabile>(Optional)
        .Method<&Self::Cover>()
        .Method<&Self::Visit>()
        .Method<&Self::Reveal>()
        .Method<&Self::Claimed>()
        .Method<&Self::Claim>()
        .Method<&Self::GiveRewards>()
        .Method<&Self::CollectRewards>();
}

// Region states and reward states go through the same changer, so GiveRewards and CollectRewards
// act on the object that Cover, Visit and the others also set.
void GimmickedPoi::SetState(const std::string& state)
{
    m_poiStateChanger->SetState(state);
}

void GimmickedPoi::Cover()
{
    SetState(m_regionStateCovered);
}

void GimmickedPoi::Visit()
{
    SetState(m_regionStateVisited);
}

void GimmickedPoi::Reveal()
{
    SetState(m_regionStateRevealed);
}

void GimmickedPoi::Claimed()
{
    SetState(m_regionStateClaimed);
}

// Differs from Claimed in the state it picks: by default this one sends "ClaimedInRange", and
// Claimed sends "Claimed".
void GimmickedPoi::Claim()
{
    SetState(m_regionStateClaimedInRange);
}

void GimmickedPoi::GiveRewards()
{
    SetState(m_rewardsStateAvailabile);
}

void GimmickedPoi::CollectRewards()
{
    SetState(m_rewardsStateUnavailabile);
}

void GimmickedPoi::ToggleParticles(bool isActive)
{
    SetActive(m_highlight, isActive);
}

void FTUEVoronoiTile::Describe(TypeBuilder<FTUEVoronoiTile>& type)
{
    type.Field<&FTUEVoronoiTile::m_renderer>()
        .Field<&FTUEVoronoiTile::m_maskValue>(Optional)
        .Field<&FTUEVoronoiTile::m_stateMaskParamName>(Optional);
}

// The mask is read only here, so a later change to the field would not reach the material. With
// the defaults, "_StateMask" becomes (1, 1, 1, 0).
void FTUEVoronoiTile::OnAwake()
{
    if (const Ref<Material> material = m_renderer->OwnMaterial())
        material->SetVector(m_stateMaskParamName, m_maskValue);
}

} // namespace Tavro
