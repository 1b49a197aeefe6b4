#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Animator;
class Renderer;
} // namespace Engine

namespace Tavro {

class FTUESelectionHandler;
class GeodeVisuals;
class MapUnknownAnimationController;
class SceneNodeActiveStateChanger;

/// The tutorial map's scripted enemy: hidden under the unrevealed look until the story reveals it.
class GimmickedNocturi final : public Component {
public:
    static void Describe(TypeBuilder<GimmickedNocturi>& type);

    void Spawn();
    void Reveal();
    void ToggleParticles(bool isActive);

    const Ref<FTUESelectionHandler>& SelectionHandler() const { return m_ftueSelectionHandler; }
    const Ref<Engine::Animator>& Animator() const { return m_animator; }

private:
    Ref<SceneObject> m_highlight;
    Ref<Engine::Animator> m_highlightAnimator;
    Ref<FTUESelectionHandler> m_ftueSelectionHandler;
    Ref<Engine::Animator> m_animator;
    std::string m_shouldSpawnAnimName = "ShouldSpawn";
    Ref<MapUnknownAnimationController> m_mapUnknownAnimationController;
};

/// A scripted geode of the tutorial map, shown and collected by the scene's own timelines.
class GimmickedGeode final : public Component {
public:
    static void Describe(TypeBuilder<GimmickedGeode>& type);

    void Spawn();
    void Reveal();
    void Collect();
    void ToggleSelectionHighlight(bool isActive);

    Event<> OnSelected;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnGeodeSelected(Vector3 position);

    Ref<SceneObject> m_highlight;
    Ref<GeodeVisuals> m_geodeVisuals;
};

/// A scripted signal post of the tutorial map: one named look for each state of its region and rewards.
class GimmickedPoi final : public Component {
public:
    static void Describe(TypeBuilder<GimmickedPoi>& type);

    void Cover();
    void Visit();
    void Reveal();
    void Claimed();
    void Claim();
    void GiveRewards();
    void CollectRewards();
    void ToggleParticles(bool isActive);

    Engine::Transform& Transform() const { return GetTransform(); }

private:
    void SetState(const std::string& state);

    Ref<FTUESelectionHandler> m_ftueSelectionHandler;
    Ref<SceneNodeActiveStateChanger> m_poiStateChanger;
    Ref<SceneObject> m_highlight;
    std::string m_regionStateCovered = "Covered";
    std::string m_regionStateVisited = "Visited";
    std::string m_regionStateRevealed = "Revealed";
    std::string m_regionStateClaimed = "Claimed";
    std::string m_regionStateClaimedInRange = "ClaimedInRange";
    std::string m_rewardsStateAvailabile = "RewardsAvailable";
    std::string m_rewardsStateUnavailabile = "RewardsUnavailable";
};

/// A region cell of the tutorial map, painted once with a fixed state mask.
class FTUEVoronoiTile final : public Component {
public:
    static void Describe(TypeBuilder<FTUEVoronoiTile>& type);

protected:
    void OnAwake() override;

private:
    Ref<Engine::Renderer> m_renderer;
    Vector4 m_maskValue{1, 1, 1, 0};
    std::string m_stateMaskParamName = "_StateMask";
};

} // namespace Tavro
